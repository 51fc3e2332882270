#pragma once

#include <string>
#include <vector>

#include "replay/command.h"

namespace trm {

class HeadlessGame;

struct Verdict {
    bool holds = false;
    /// How things really stand, for a message.
    std::string found;
};

/// What a script found in the save when it began, for expectations that speak of what has come since.
struct Outset {
    /// The seals' flags by stage number; empty while the save has none.
    std::vector<std::vector<int>> seals;

    static Outset of(const HeadlessGame& game);
};

/// Judges what follows the word "expect" or "until", like "visible door_mc". Throws std::runtime_error when that makes
/// no sense.
Verdict judge(const HeadlessGame& game, const Command& expectation, const Outset& outset = {});

}  // namespace trm
