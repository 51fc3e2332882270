#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "replay/command.h"
#include "replay/expectations.h"
#include "replay/player.h"
#include "replay/sheet_recorder.h"

namespace trm {

/// A script's text: from the file, or from standard input for "-". Throws std::runtime_error when it cannot be read.
std::string readScript(const std::filesystem::path& file);
/// The words of its line "# options: ...", if it has one.
std::vector<std::string> optionsOf(std::string_view script);

/// Carries out the commands that docs/replay.md lists.
class ScriptRunner {
public:
    explicit ScriptRunner(Player& player);

    /// The first command that fails throws std::runtime_error: "NAME:LINE: command: why (frame N)". A file that the
    /// script plays is found beside the file `name`.
    void run(std::string_view script, const std::string& name = "script");

    SheetRecorder& sheet() { return sheet_; }

private:
    void perform(const Command& command);
    void expect(const Command& expectation);
    void until(const Command& expectation);
    void play(const std::string& file);
    /// Until the stage has started, and one frame more.
    void awaitStage(int stageNo);
    void monkey(const Command& command);
    void sheet(const Command& command);
    void shot(const std::string& file);
    void memory(const Command& command) const;
    void look() const;

    Player& player_;
    HeadlessGame& game_;
    SheetRecorder sheet_;
    /// Of the script that runs now.
    std::filesystem::path folder_;
    Outset outset_;
};

}  // namespace trm
