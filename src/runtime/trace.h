#pragma once

#include <sstream>
#include <string>

#include "runtime/signal.h"

namespace trm {

/// The diagnostic trace. It goes nowhere unless somebody listens.
inline Signal<const std::string&>& traceLines() {
    static Signal<const std::string&> lines;
    return lines;
}

/// Writes its arguments, one after the other, as one line of the trace.
template <class... Pieces>
void trace(const Pieces&... pieces) {
    if (!traceLines().hasListeners()) return;
    std::ostringstream line;
    (line << ... << pieces);
    traceLines()(line.str());
}

}  // namespace trm
