#pragma once

#include <string>
#include <vector>

namespace trm {

class Yaml;

enum class Verb {
    stop,
    play,
    gotoAndStop,
    gotoAndPlay,
    random,
    visible,
    alpha,
    input,
    children,
    hit,
    remove,
    sound,
    call
};

/// One step of a frame script.
struct Action {
    Verb verb = Verb::stop;
    /// A dotted path from the clip, or from its holder when `sibling`; empty for the clip itself.
    std::string target;
    bool sibling = false;
    /// A label, a path, a sound or a callback.
    std::string word;
    /// A frame, an alpha, a callback's argument, or 0 and 1 for off and on.
    double number = 0;
    /// Done only while the clip has this flag.
    std::string flag;
    /// Done once until frame 1 comes again.
    bool once = false;
    std::string where;
};

using Script = std::vector<Action>;

/// Reads a line like "stop; _in.play 2; call call_endWalk". docs/content.md lists the actions.
Script readScript(const Yaml& line);

}  // namespace trm
