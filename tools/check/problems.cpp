/*
 * Gathers fault lines in order of arrival, each text once; attempt adds the message of a
 * runtime_error and lets other exceptions through.
 */
#include <algorithm>
#include <stdexcept>

#include "check/checks.h"

namespace trm {

bool Problems::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        addLine(error.what());
        return false;
    }
}

void Problems::addLine(const std::string& line) {
    if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(line);
}

}  // namespace trm
