#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/seeded_random.h"
#include "replay/headless_game.h"

namespace trm {

struct States;

/// The player's progress as numbers that only ever grow: the flags of the save, its counts, and the opening's mark.
/// Each is named after its field, with its indexes: "collectionReleaseFlgs[3][1]".
using Progress = std::map<std::string, int>;

Progress progressOf(const States& states);
/// What the save file in that folder holds, read by a connection of its own. Empty before the first save.
Progress savedProgress(const std::filesystem::path& data);
/// "NAME was 1 and is 0" for each number that `later` holds lower than `earlier`, or lacks.
std::vector<std::string> losses(const Progress& earlier, const Progress& later);

struct SoakOptions {
    std::int64_t frames = 100'000;
    std::uint32_t seed = 1;
    /// The folder of the save; a new one otherwise.
    std::filesystem::path data;
    /// The stages whose plays it enters; every one when empty.
    std::vector<int> stages;
    /// How long random play that keeps to the stage may take, after a bout of play, to bring the play to an ending.
    int endingPatience = 30'000;
    /// How long an ending may take to show its result.
    int resultPatience = 3'000;
};

/// What a soak did and found. Every finding names the frame at which it was seen.
struct SoakReport {
    std::int64_t frames = 0;
    std::vector<std::string> findings;

    std::map<int, int> plays;
    std::map<int, int> clears;
    std::map<int, int> gameOvers;
    /// Plays that were left, by random play or by the soak, before they ended.
    int leftUnended = 0;
    std::set<std::string> scenes;
    std::set<std::string> popUps;
    int restarts = 0;
    int shortAbsences = 0;
    int longAbsences = 0;
    int sceneChanges = 0;
    int seals = 0;
    /// The memory in use right after each restart, in bytes.
    std::vector<std::int64_t> heapAfterRestarts;

    std::string summary() const;
};

/// Random play over the whole game for a number of frames: every stage, the menus and the pop-ups, with absences
/// short and long, restarts on the same save and changes of scene at any moment. It checks as it goes that no
/// progress is lost, that every play it leaves unended can still end, and that every ending shows its result.
///
/// A soak repeats exactly from its seed, so that a finding can be played again, and looked at, with a shorter one.
class Soak {
public:
    explicit Soak(SoakOptions options);
    ~Soak();

    SoakReport run();

    /// What run() does after a bout of play on a stage: random play that spares the header until the play on the
    /// screen ends, unless it has ended or is not of that stage. A play that the bout was already leaving is not
    /// the one to end; the scene that it was leaving for is.
    void bringToEnding(int stageNo);
    HeadlessGame& game() { return game_; }
    const SoakReport& report() const { return report_; }

private:
    struct Watch;

    void episode();
    void playStage();
    void roam();
    void beAway(bool long_);
    void restart();
    void changeScene();
    void checkProgress(const std::string& when);
    void find(const std::string& finding);

    int between(int low, int high);
    int anyStage();

    SoakOptions options_;
    HeadlessGame game_;
    /// Chooses the episodes. The monkeys have numbers of their own.
    SeededRandom random_;
    SoakReport report_;
    std::unique_ptr<Watch> watch_;
    /// The highest of every number that the save has held.
    Progress held_;
};

}  // namespace trm
