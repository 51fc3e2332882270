#pragma once

#include <string>
#include <string_view>

#include "replay/command.h"
#include "replay/player.h"
#include "replay/sheet_recorder.h"

namespace trm {

/// Carries out the commands that docs/replay.md lists.
class ScriptRunner {
public:
    explicit ScriptRunner(Player& player) : player_(player), game_(player.game()), sheet_(player.game()) {}

    /// The first command that fails throws std::runtime_error: "NAME:LINE: command: why (frame N)".
    void run(std::string_view script, const std::string& name = "script");

    SheetRecorder& sheet() { return sheet_; }

private:
    void perform(const Command& command);
    void expect(const Command& expectation);
    void until(const Command& expectation);
    void monkey(const Command& command);
    void sheet(const Command& command);
    void shot(const std::string& file);
    void memory(const Command& command) const;
    void look() const;

    Player& player_;
    HeadlessGame& game_;
    SheetRecorder sheet_;
};

}  // namespace trm
