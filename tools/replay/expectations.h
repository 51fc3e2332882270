#pragma once

#include <string>

#include "replay/command.h"

namespace trm {

class HeadlessGame;

struct Verdict {
    bool holds = false;
    /// How things really stand, for a message.
    std::string found;
};

/// Judges what follows the word "expect" or "until", like "visible door_mc". Throws std::runtime_error when that makes
/// no sense.
Verdict judge(const HeadlessGame& game, const Command& expectation);

}  // namespace trm
