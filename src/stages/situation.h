#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/frame_counter.h"
#include "play/if_situation.h"
#include "play/situation_util.h"
#include "stages/actor.h"

namespace trm {

class SoundMaster_capsule;

/// What a stage is made from.
struct StageContext {
    int stageNo;
    Services& services;
    SituationUtil& situationUtil;
};

/// How many bad endings and clears a stage can have. Their slots are the stage's own numbering, not the seals'.
struct EndingSlots {
    int gameover = 4;
    int clear = 1;
};

/// All that the stages share: the life cycle, the guards on taps and drops, items, endings and seals.
/// A stage adds its actors and, in setUp(), its rules. docs/stages.md walks through one.
class Situation : public IFSituation {
public:
    /// Builds the clip `stage` of the stage's content folder.
    explicit Situation(const StageContext& context, EndingSlots slots = {});

    void _start() final;
    void play_loop() override;
    void _remove() override;
    bool useItem(int itemNo, int x, int y) final;

    void playSE(SOUND_ID sound);

protected:
    /// A request for a slot from 0 up to one less than these is an ending; any other is ignored.
    const int GAMEOVER_NUM;
    const int CLEAR_NUM;

    // What a stage fills in.

    /// Names the items, taps, drops and callbacks, and sets the first states.
    virtual void setUp() = 0;
    virtual void firstFrame() {}
    /// The stage's own timers. They run on while an ending is pending, and stop when it is reported.
    virtual void eachFrame() {}
    /// The stage's own terms of canTap().
    virtual bool takesTaps() const { return true; }

    /// An actor whose clips are hidden at every change of state. They play on, and still call back.
    template <class State>
    Actor<State> actor(std::initializer_list<typename Actor<State>::Row> rows) {
        return {*this, rows, Leaving::hidden};
    }
    /// One whose clips are stopped as well.
    template <class State>
    Actor<State> stoppingActor(std::initializer_list<typename Actor<State>::Row> rows) {
        return {*this, rows, Leaving::hiddenAndStopped};
    }

    // Taps and callbacks. A handler is a lambda or a member of the stage.

    /// The stage is under way, no ending is pending, no fade holds it, and takesTaps().
    bool canTap() const;
    /// A press on the instance, heard only while canTap().
    void onTap(std::string_view path, std::function<void()> handler);
    /// The same with no guard at all.
    void onPress(std::string_view path, std::function<void()> handler);
    /// Switches the input of a clip together with its children's. Off, touches reach what lies below it.
    void setTakesTouches(std::string_view path, bool takes);
    using Clip::onCall;
    template <class Stage>
    void onTap(std::string_view path, void (Stage::*handler)()) {
        onTap(path, [this, handler] { (static_cast<Stage*>(this)->*handler)(); });
    }
    template <class Stage>
    void onCall(std::string name, void (Stage::*handler)()) {
        onCall(std::move(name), [this, handler] { (static_cast<Stage*>(this)->*handler)(); });
    }

    // Items, by their ids in the item table.

    void initItems(std::initializer_list<std::string_view> ids);
    /// Puts the item into the panel with its notice, marks it taken and hides `source`, if one is named.
    /// When the panel is full it does none of that, and answers false.
    bool pickUp(std::string_view id, std::string_view source = {});
    /// The same with no notice.
    bool grantSilently(std::string_view id);
    struct Item {
        int number = -1;
        bool taken = false;
        bool used = false;
    };
    Item& item(std::string_view id);
    const Item& item(std::string_view id) const;

    enum class Drop {
        /// The item leaves the panel, and is marked used.
        usedUp,
        /// The item goes back to its slot.
        stays,
        /// This rule does not apply; the item's next one is tried.
        tryNext
    };
    static constexpr std::string_view kAnywhere{};
    /// A rule for the item dropped within the bounds of the instance `area`. Rules are tried in the order given, and
    /// none while an ending is pending.
    void onDrop(std::string_view id, std::string_view area, std::function<Drop()> rule);
    template <class Stage>
    void onDrop(std::string_view id, std::string_view area, Drop (Stage::*rule)()) {
        onDrop(id, area, [this, rule] { return (static_cast<Stage*>(this)->*rule)(); });
    }
    /// From now on drops too are refused unless canTap().
    void guardDropsLikeTaps() { dropsNeedCanTap_ = true; }
    /// Of the drop whose rule is running, in the stage's coordinates.
    Point dropPoint() const { return dropPoint_; }

    // Endings. The first one asked for wins: it grants `seals` at once, and is reported after `sec` of played time.

    void toGameOver(int slot, double sec = 0, std::initializer_list<int> seals = {});
    void toClear(int slot, double sec = 0, std::initializer_list<int> seals = {});
    /// By its ending index.
    void grantSeal(int index) { situationUtil.addSituationCollectionNo(index); }
    /// These stay true after the report.
    bool isToGameOver() const { return toGameOver_.has_value(); }
    bool isToGameOver(int slot) const { return toGameOver_ == slot; }
    bool isToClear() const { return toClear_.has_value(); }
    bool endingPending() const { return isToGameOver() || isToClear(); }
    /// The ending has been reported.
    bool ended() const { return clearFlg_ || gameoverFlg_; }
    void gameover();
    void clear();

    /// What a stage does under the white fade, each after the fade has set or lifted its hold.
    struct FadeSteps {
        std::function<void()> call_endFadeout;
        std::function<void()> call_startFadein;
        std::function<void()> call_endFadein;
    };
    /// Answers the callbacks of `whiteFade_mc`, which holds timers and taps while it fades, and the clips' `startFade`.
    void useWhiteFade(FadeSteps steps);
    virtual void startFade() { clip("whiteFade_mc").start(); }

    SoundMaster_capsule& sound() const;
    /// From `low` to `high`, both included.
    int randomInt(int low, int high) const { return runtime().random().between(low, high); }
    /// A timer in stage frames, which like the ending's delay waits for an interstitial.
    FrameCounter makeCounter() const;

    Services& services;
    SituationUtil& situationUtil;
    /// Set on the first stage frame.
    bool startFlg = false;
    /// While set, timers stand still and taps are refused.
    bool stageStopFlg = false;

private:
    struct DropRule {
        std::string id;
        std::string area;
        std::function<Drop()> rule;
    };

    bool take(std::string_view id, bool silent);
    void beginEnding(double sec, std::initializer_list<int> seals, std::function<void()> report);

    FrameCounter frameCounter_ = makeCounter();
    std::map<std::string, Item, std::less<>> items_;
    std::vector<DropRule> dropRules_;
    Point dropPoint_;
    bool dropsNeedCanTap_ = false;
    std::optional<int> toGameOver_;
    std::optional<int> toClear_;
    bool gameoverFlg_ = false;
    bool clearFlg_ = false;
};

/// Each stage's source file defines this for its own number.
template <int StageNo>
std::unique_ptr<Situation> makeStage(const StageContext& context);

}  // namespace trm
