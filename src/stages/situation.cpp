/*
 * Drives a stage from its first frame to its reported ending. Presses pass through canTap() and
 * drops through useItem(), and both are refused once an ending is pending. toGameOver() and
 * toClear() record the slot, grant the seals and leave the report to frameCounter_, which
 * play_loop() advances, so whatever holds play_loop() also delays the report. The flags set by
 * that report then stop the loop for good. Names are registered in setUp(), which runs from
 * _start(), before startFlg can be set.
 */
#include "stages/situation.h"

#include <utility>

#include "data/pro.h"
#include "framework/my_click_manager.h"
#include "framework/my_funcs.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/content/content_error.h"
#include "services/ads/tamsel_ad_manager.h"
#include "shell/services.h"
#include "stages/situations.h"

namespace trm {
std::string stageClip(int stageNo) {
    return (stageNo < 10 ? "stages/0" : "stages/") + std::to_string(stageNo) + "/stage";
}

Situation::Situation(const StageContext& context, EndingSlots slots)
    : IFSituation(context.services.runtime, stageClip(context.stageNo)),
      GAMEOVER_NUM(slots.gameover),
      CLEAR_NUM(slots.clear),
      services(context.services),
      situationUtil(context.situationUtil) {
    stop();
}

void Situation::_start() {
    situationUtil.setItemCtrl();
    setUp();
}

void Situation::play_loop() {
    if (ended() || stageStopFlg) return;
    if (!startFlg && situationUtil.isStarted()) {
        startFlg = true;
        firstFrame();
    }
    frameCounter_.play_loop();
    eachFrame();
}

void Situation::_remove() {
    services.myClickManager.removeEventListenerAll(*this);
}

bool Situation::canTap() const {
    return startFlg && !ended() && !endingPending() && !stageStopFlg && takesTaps();
}

void Situation::onTap(std::string_view path, std::function<void()> handler) {
    // The guard is asked at each press and not at registration, so setUp() can register handlers
    // long before taps are allowed.
    onPress(path, [this, handler = std::move(handler)] {
        if (canTap()) handler();
    });
}

void Situation::onPress(std::string_view path, std::function<void()> handler) {
    services.myClickManager.addEventListenerDown(node(path), std::move(handler));
}

void Situation::setTakesTouches(std::string_view path, bool takes) {
    Clip& target = clip(path);
    target.setInputEnabled(takes);
    target.setChildrenInputEnabled(takes);
}

void Situation::initItems(std::initializer_list<std::string_view> ids) {
    for (const std::string_view id : ids) items_[std::string(id)] = {services.pro.getItemNo(id)};
}

Situation::Item& Situation::item(std::string_view id) {
    // Casting const away is sound here, since this overload is only reached through a stage that
    // is not const.
    return const_cast<Item&>(std::as_const(*this).item(id));
}

const Situation::Item& Situation::item(std::string_view id) const {
    const auto found = items_.find(id);
    if (found == items_.end()) throw ContentError(origin(), "the stage has no item '" + std::string(id) + "'");
    return found->second;
}

bool Situation::pickUp(std::string_view id, std::string_view source) {
    if (!take(id, false)) return false;
    if (!source.empty()) node(source).hide();
    return true;
}

bool Situation::grantSilently(std::string_view id) {
    return take(id, true);
}

bool Situation::take(std::string_view id, bool silent) {
    // item() throws for an unknown id before the panel is touched, and a refusal by the panel
    // leaves `taken` as it was.
    if (!situationUtil.registGetItem(item(id).number, silent)) return false;
    item(id).taken = true;
    return true;
}

void Situation::onDrop(std::string_view id, std::string_view area, std::function<Drop()> rule) {
    // A wrong name fails now, and not at the player's drop.
    item(id);
    if (area != kAnywhere) node(area);
    dropRules_.push_back({std::string(id), std::string(area), std::move(rule)});
}

bool Situation::useItem(int itemNo, int x, int y) {
    if (ended() || endingPending() || (dropsNeedCanTap_ && !canTap())) return false;
    // Drops arrive in the coordinates that the stage's own position is given in. With the stage at
    // x -320, a drop at 250 becomes 570.
    x = int(x - this->x());
    y = int(y - this->y());
    dropPoint_ = {1.0 * x, 1.0 * y};
    // A rule must not call onDrop(), as the loop holds references into dropRules_. While the rule
    // runs, the item is not yet marked used.
    for (const auto& [id, area, rule] : dropRules_) {
        if (item(id).number != itemNo) continue;
        if (area != kAnywhere && !MyFuncs::hitTestMCPoint(*this, node(area), x, y)) continue;
        const Drop outcome = rule();
        if (outcome == Drop::tryNext) continue;
        if (outcome == Drop::usedUp) item(id).used = true;
        return outcome == Drop::usedUp;
    }
    return false;
}

void Situation::toGameOver(int slot, double sec, std::initializer_list<int> seals) {
    if (endingPending() || slot < 0 || slot >= GAMEOVER_NUM) return;
    // The slot is stored before beginEnding(), so endingPending() already holds if the report runs
    // at once.
    toGameOver_ = slot;
    beginEnding(sec, seals, [this] { gameover(); });
}

void Situation::toClear(int slot, double sec, std::initializer_list<int> seals) {
    if (endingPending() || slot < 0 || slot >= CLEAR_NUM) return;
    toClear_ = slot;
    beginEnding(sec, seals, [this] { clear(); });
}

void Situation::beginEnding(double sec, std::initializer_list<int> seals, std::function<void()> report) {
    for (const int seal : seals) grantSeal(seal);
    // Without a delay the report runs inside the caller's own call, after the seals. Otherwise the
    // seconds become whole frames, rounded down.
    if (sec <= 0) return report();
    frameCounter_._start(int(sec * DEFALT_FPS), std::move(report));
}

void Situation::gameover() {
    if (ended()) return;
    gameoverFlg_ = true;
    situationUtil.gameover();
}

void Situation::clear() {
    if (ended()) return;
    clearFlg_ = true;
    situationUtil.clear();
}

void Situation::useWhiteFade(FadeSteps steps) {
    const auto answer = [this](const char* name, bool holds, std::function<void()> step) {
        onCall(name, [this, holds, step = std::move(step)] {
            // The hold changes before the step runs, so a step sees stageStopFlg as it will stay
            // after the callback.
            stageStopFlg = holds;
            if (step) step();
        });
    };
    // The hold is lifted between the two fades: set at the start of the fade-out, cleared at its
    // end, then set and cleared again around the fade-in.
    answer("call_startFadeout", true, {});
    answer("call_endFadeout", false, std::move(steps.call_endFadeout));
    answer("call_startFadein", true, std::move(steps.call_startFadein));
    answer("call_endFadein", false, std::move(steps.call_endFadein));
    onCall("startFade", [this] { startFade(); });
}

void Situation::playSE(SOUND_ID sound) {
    services.soundMaster_capsule.playSE(sound);
}

SoundMaster_capsule& Situation::sound() const {
    return services.soundMaster_capsule;
}

FrameCounter Situation::makeCounter() const {
    // frameCounter_ is initialised through this call while the stage is being constructed, so
    // `services` must stay declared above it. The flag is read afresh whenever the counter asks.
    return FrameCounter([&ads = services.tamselAdManager] { return ads.isInterPlaying; });
}

}  // namespace trm
