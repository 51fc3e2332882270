/*
 * Plays random episodes on a headless game until a budget of frames is spent, and gathers what
 * goes wrong as lines of text. Two kinds of check run side by side. Watch hangs on the game's
 * frame signal and follows plays, endings and screens whichever episode is running, while
 * checkProgress and restart compare the save's numbers, flattened to names and integers, with
 * earlier ones and with the game's own. Both write to one report, whose frame count also drives
 * the main loop and the time limits. bringToEnding relies on Watch's serial numbers to know
 * whether the play it began with has ended.
 */
#include "replay/soak.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "data/pro.h"
#include "data/states_manager.h"
#include "framework/pop_up.h"
#include "play/game_scene.h"
#include "replay/monkey.h"
#include "replay/player.h"
#include "replay/saved_file.h"
#include "shell/scene_controller.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizers' allocator, which keeps glibc's out of the way.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace trm {
namespace {

/// The numbers of the save that may only grow. The rest (the selected stage and page, the answers to the review
/// questions) may go either way.
constexpr std::string_view kGrowing[] = {
    "op",
    "situationClearNum",
    "situationReleaseFlgs",
    "situationReleaseDisplayedFlgs",
    "situationGameOverCnt",
    "situationClearFlgs",
    "situationClearDisplayedFlgs",
    "situationHintReleaseFlg",
    "collectionReleaseFlgs",
    "collectionHintReleaseFlgs",
};

// Goes down through nested lists until it meets plain numbers, and adds an index to the name at
// each level. A list "f" of [[0, 1], [2]] becomes f[0][0]=0, f[0][1]=1 and f[1][0]=2. An empty
// list adds nothing.
void flatten(const SaveValue& value, const std::string& name, Progress& progress) {
    if (!value.isList()) {
        progress[name] = value.toInt();
        return;
    }
    const SaveValue::List elements = value.elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        flatten(elements[i], name + "[" + std::to_string(i) + "]", progress);
}

std::int64_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    // glibc counts blocks that it maps directly, as it does large ones, in hblkhd and not in
    // uordblks, so the sum of both is needed.
    const struct mallinfo2 info = mallinfo2();
    return std::int64_t(info.uordblks + info.hblkhd);
#endif
}

std::int64_t peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process, so it
    // doesn't fall after a restart.
    return usage.ru_maxrss / 1024;
}

int countOf(const std::map<int, int>& counts, int stageNo) {
    const auto found = counts.find(stageNo);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

Progress progressOf(const States& states) {
    Progress progress;
    // The names given here must match those in kGrowing, since losses() pairs numbers by name: a
    // name spelled differently on one side would read as lost as soon as its number is not zero.
    const auto add = [&](std::string_view key, const SaveValue& value) { flatten(value, std::string(key), progress); };
    add("op", states.op);
    add("situationClearNum", states.situationClearNum);
    add("situationReleaseFlgs", states.situationReleaseFlgs);
    add("situationReleaseDisplayedFlgs", states.situationReleaseDisplayedFlgs);
    add("situationGameOverCnt", states.situationGameOverCnt);
    add("situationClearFlgs", states.situationClearFlgs);
    add("situationClearDisplayedFlgs", states.situationClearDisplayedFlgs);
    add("situationHintReleaseFlg", states.situationHintReleaseFlg);
    add("collectionReleaseFlgs", states.collectionReleaseFlgs);
    add("collectionHintReleaseFlgs", states.collectionHintReleaseFlgs);
    return progress;
}

Progress savedProgress(const std::filesystem::path& data) {
    Progress progress;
    for (const auto& [key, value] : savedRecord(data)) {
        if (std::ranges::find(kGrowing, key) != std::end(kGrowing)) flatten(value, key, progress);
    }
    return progress;
}

// Walks the earlier numbers only, so names that are new in the later set are no loss. From {a:1,
// b:0, c:2} to {a:0, c:3} there is one line, "a was 1 and is 0": b is missing, but it was zero,
// and c has grown.
std::vector<std::string> losses(const Progress& earlier, const Progress& later) {
    std::vector<std::string> lost;
    for (const auto& [name, value] : earlier) {
        const auto found = later.find(name);
        if (found == later.end() && value != 0) {
            lost.push_back(name + " was " + std::to_string(value) + " and is gone");
        } else if (found != later.end() && found->second < value) {
            lost.push_back(name + " was " + std::to_string(value) + " and is " + std::to_string(found->second));
        }
    }
    return lost;
}

std::string SoakReport::summary() const {
    std::ostringstream out;
    out << "frames=" << frames << " findings=" << findings.size() << " peak_mb=" << peakMegabytes() << '\n';
    out << "plays (stage: plays/clears/game overs):";
    // Only stages that were entered are listed. One played three times, cleared once and never
    // lost reads 3/1/0, the zero coming from countOf() for a stage that the map lacks.
    for (const auto& [stage, count] : plays) {
        out << ' ' << stage << ':' << count << '/' << countOf(clears, stage) << '/' << countOf(gameOvers, stage);
    }
    out << "\nleft unended=" << leftUnended << " restarts=" << restarts << " short absences=" << shortAbsences
        << " long absences=" << longAbsences << " scene changes=" << sceneChanges << " seals=" << seals << '\n';
    const auto list = [&](const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += " " + name;
        return text;
    };
    out << "scenes:" << list(scenes) << "\npop-ups:" << list(popUps) << '\n';
    out << "heap after restarts (MB):";
    for (const std::int64_t bytes : heapAfterRestarts) out << ' ' << bytes / (1 << 20);
    out << '\n';
    for (const std::string& finding : findings) out << "FINDING " << finding << '\n';
    return out.str();
}

/// Looks at every frame: which play is on, whether it has ended and shown its result, and what is on the screen.
struct Soak::Watch {
    // The slot keeps a pointer to this object, so a Watch must stay at one address; Soak holds it
    // through a unique_ptr.
    Watch(Soak& soak) : soak(soak), sight(soak.game_), counting(soak.game_.frameEnded.connect([this] { look(); })) {}

    void look() {
        SoakReport& report = soak.report_;
        // The one place where frames are counted, so waits, absences and restarts use up the
        // budget as play does.
        ++report.frames;
        const SceneController& controller = soak.game_.services().sceneController;
        if (const auto scene = controller.getStartClass()) report.scenes.emplace(nameOf(*scene));
        // Looked for on every fourth frame, so a pop-up that is in front for less than that may be
        // missed.
        if (report.frames % 4 == 0) {
            if (const PopUp* front = sight.popUp()) report.popUps.insert(front->name());
        }

        GameScene* screen = sight.playScreen();
        // A play is told by its scene object, not by its stage, so a retry that brings a new scene
        // counts as a new play. While no play is on the display the last one is kept.
        if (screen && screen != play.get()) {
            if (!ended) ++report.leftUnended;
            play = screen;
            ++serial;
            ended = false;
            resultLate = false;
            ++report.plays[screen->stageNo()];
        }
        if (!play) return;
        const PlayRecord& record = play->record();
        // The flag stays set until another play begins, so each play is counted once, as a clear
        // or, failing that, as a game over.
        if (!ended && record.ended()) {
            ended = true;
            // Unlike the flag, this survives the start of the next play, so bringToEnding() can
            // still see that its own play ended when a retry follows at once.
            endedSerial = serial;
            endedAt = report.frames;
            ++(record.cleared() ? report.clears : report.gameOvers)[play->stageNo()];
        }
        // With a patience of 3000, a play that ended at frame 5000 and has shown nothing is
        // reported at frame 8001, and only once, because resultLate is then set.
        if (ended && !resultLate && !play->resultShown() && report.frames - endedAt > soak.options_.resultPatience) {
            resultLate = true;
            soak.find("stage " + std::to_string(play->stageNo()) + " ended, and showed no result in " +
                      std::to_string(soak.options_.resultPatience) + " frames");
        }
    }

    Soak& soak;
    Sight sight;
    Ref<GameScene> play;
    /// Counts the plays, so that a play can be told from the next one of the same stage.
    int serial = 0;
    /// The last play that has ended.
    int endedSerial = 0;
    // Starts as true so that the first play to appear doesn't count an earlier one as left
    // unended.
    bool ended = true;
    bool resultLate = false;
    std::int64_t endedAt = 0;
    Connection counting;
};

Soak::Soak(SoakOptions options)
    : options_(std::move(options)),
      game_(GameOptions{.data = options_.data, .seed = options_.seed}),
      random_(options_.seed),
      watch_(std::make_unique<Watch>(*this)) {
    // Valid stages run from 0 to SITUATION_NUM() - 1. The number comes from the game, so the check
    // has to wait until the game is built.
    for (const int stageNo : options_.stages) {
        if (stageNo < 0 || stageNo >= game_.services().pro.SITUATION_NUM())
            throw std::invalid_argument("there is no stage " + std::to_string(stageNo));
    }
}

Soak::~Soak() = default;

int Soak::between(int low, int high) {
    return random_.between(low, high);
}

int Soak::anyStage() {
    const std::vector<int>& stages = options_.stages;
    if (stages.empty()) return between(0, game_.services().pro.SITUATION_NUM() - 1);
    // A stage that is listed twice has two places from which it can be drawn.
    return stages[std::size_t(between(0, int(stages.size()) - 1))];
}

void Soak::find(const std::string& finding) {
    report_.findings.push_back(finding + " (seed " + std::to_string(options_.seed) + ", frame " +
                               std::to_string(report_.frames) + ")");
}

SoakReport Soak::run() {
    // The budget is looked at between episodes only, so the last episode may run past it.
    while (report_.frames < options_.frames) {
        try {
            episode();
        } catch (const std::exception& error) {
            find(std::string("the soak could not go on: ") + error.what());
            // A fresh launch on the same save lets it go on.
            restart();
        }
    }
    checkProgress("at the end");
    // Counted afresh from the save, as the numbers under this name that are not zero.
    report_.seals = 0;
    for (const auto& [name, value] : savedProgress(game_.options().data)) {
        if (name.starts_with("collectionReleaseFlgs")) report_.seals += value != 0;
    }
    return report_;
}

void Soak::episode() {
    // Out of 100 rolls, 40 play a stage, 30 roam, 10 are short absences, 5 long ones, 7 restarts
    // and 8 changes of scene. A roll of 82, for one, is a long absence.
    const int roll = between(0, 99);
    if (roll < 40) {
        playStage();
    } else if (roll < 70) {
        roam();
    } else if (roll < 80) {
        beAway(false);
    } else if (roll < 85) {
        beAway(true);
    } else if (roll < 92) {
        restart();
    } else {
        changeScene();
    }
    checkProgress("after an episode");
}

void Soak::playStage() {
    const int stageNo = anyStage();
    game_.enterStage(stageNo);
    Player player(game_);
    Monkey(player).play(between(200, 3000), true);
    // Left in the middle of whatever it is doing.
    if (between(0, 4) == 0) {
        // One bout in five stops here, half of these with a restart and half with an absence,
        // which is as often long as short.
        between(0, 1) == 0 ? restart() : beAway(between(0, 1) == 0);
        return;
    }
    bringToEnding(stageNo);
}

void Soak::roam() {
    const SceneId scenes[] = {SceneId::TitleScene, SceneId::SelectScene, SceneId::CollectionScene};
    game_.enterScene(scenes[between(0, 2)]);
    Player player(game_);
    Monkey(player).play(between(300, 3000));
}

void Soak::beAway(bool long_) {
    game_.suspend();
    game_.frames(between(0, 20));
    if (long_) {
        ++report_.longAbsences;
        game_.resume(between(900, 20'000));
    } else {
        ++report_.shortAbsences;
        game_.resume(between(1, 899));
    }
    game_.frames(between(1, 60));
}

void Soak::restart() {
    // Read before the relaunch, to be compared with what the new game has loaded from the same
    // save.
    const Progress before = savedProgress(game_.options().data);
    game_.restart();
    ++report_.restarts;
    const SceneController& controller = game_.services().sceneController;
    game_.waitUntil([&] { return controller.getStartScene() != nullptr; }, "the first scene after a restart");
    for (const std::string& loss : losses(before, progressOf(game_.services().stm.states()))) {
        find("a restart lost " + loss);
    }
    // A game that is gone must leave nothing behind, not even what is still pointed at.
    const std::vector<std::int64_t>& heaps = report_.heapAfterRestarts;
    const std::int64_t heap = heapInUse();
    // The first two restarts only set the measure. After them the limit is one and a half times
    // the smallest figure plus 16 MB: with a smallest of 40 MB, anything above 76 MB is reported.
    if (heaps.size() >= 2 && heap > *std::ranges::min_element(heaps) * 3 / 2 + (std::int64_t(16) << 20)) {
        find("the memory in use after a restart grew from " + std::to_string(heaps.front() >> 20) + " to " +
             std::to_string(heap >> 20) + " MB");
    }
    report_.heapAfterRestarts.push_back(heap);
}

void Soak::changeScene() {
    ++report_.sceneChanges;
    SceneController& controller = game_.services().sceneController;
    const SceneId scenes[] = {SceneId::TitleScene, SceneId::SelectScene, SceneId::CollectionScene};
    // A request in the middle of a change begins the change again.
    if (between(0, 1) == 0 && controller.getStartScene()) {
        controller.toScene(scenes[between(0, 2)]);
        // With 0 frames the next request follows at once; with more, it can fall at a later point
        // of the change.
        game_.frames(between(0, 12));
    }
    if (between(0, 2) == 0) {
        game_.enterStage(anyStage());
    } else {
        game_.enterScene(scenes[between(0, 2)]);
    }
}

/// Random play that spares the header, so that the play can neither be left nor paused, until the play ends. What no
/// such play ends in all that time is taken for a play that cannot end.
void Soak::bringToEnding(int stageNo) {
    // A bout that ends on a retry, or on the way to stage select, leaves a play that is no longer to be ended.
    const SceneController& controller = game_.services().sceneController;
    game_.waitUntil([&] { return controller.getStartScene() != nullptr; }, "the end of a change of scene");
    const GameScene* play = Sight(game_).playScreen();
    if (!play || play->stageNo() != stageNo || watch_->ended) return;
    // The serial is compared rather than the stage, because a retry of the same stage is another
    // play.
    const int serial = watch_->serial;
    const auto over = [&] { return watch_->endedSerial == serial; };
    const auto left = [&] { return watch_->serial != serial || !watch_->play; };
    const std::int64_t start = report_.frames;
    Player player(game_);
    Monkey monkey(player);
    monkey.spareHeader();
    while (!over() && !left() && report_.frames - start < options_.endingPatience) {
        // Some plays end only for a player who keeps still for a while.
        between(0, 30) == 0 ? game_.frames(between(50, 600)) : monkey.play(10, true);
    }
    // Killed within a few frames of the ending: what it earned is saved by then.
    if (over() && between(0, 3) == 0) restart();
    // Watch belongs to the soak and not to the running game, so over() still holds after the
    // restart above.
    if (over()) return;
    find("stage " + std::to_string(stageNo) +
         (left() ? " was left without an ending by play that spared the header"
                 : " did not end in " + std::to_string(options_.endingPatience) + " frames of play that kept to it"));
}

void Soak::checkProgress(const std::string& when) {
    const Progress saved = savedProgress(game_.options().data);
    for (const std::string& loss : losses(held_, saved)) find(when + ", the save lost what it held: " + loss);
    // Compares the save with the game's live state, so whatever an episode earned must be on disk
    // by the time it ends.
    for (const std::string& loss : losses(progressOf(game_.services().stm.states()), saved)) {
        find(when + ", the save lacks what the game holds: " + loss);
    }
    // Keeps the higher number. If 3 was held and the save now has 2, 3 stays, and the loss is
    // reported at each check until the save reaches 3 again.
    for (const auto& [name, value] : saved) held_[name] = std::max(held_[name], value);
}

}  // namespace trm
