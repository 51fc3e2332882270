/*
 * Turns a press and drag on a target into swipe events. The pointer handlers only record where a
 * press began and whether it is still held; the distance is measured in play_loop, so nothing is
 * reported unless the owner keeps calling it.
 */
#include "framework/swipe_checker.h"

#include "framework/my_click_manager.h"
#include "runtime/runtime.h"

namespace trm {

SwipeChecker::SwipeChecker(MyClickManager& myClickManager, Node& target, int thlesholdHorizontal, int thlesholdVertical)
    : myClickManager_(myClickManager),
      targetObj_(target),
      thlesholdHorizontal_(thlesholdHorizontal),
      thlesholdVertical_(thlesholdVertical) {
    const PointerHandler arm = [this](const PointerEvent& event) {
        downPoint_ = event.position;
        stat_ = STAT_DOWN;
    };
    const PointerHandler disarm = [this] { stat_ = STAT_UP; };
    myClickManager.addEventListenerDownUp(target, lifetime_.guard(arm), lifetime_.guard(disarm));
    // A press that leaves the target gets no release, and a hovering mouse must not swipe.
    myClickManager.addEventListenerOut(target, lifetime_.guard(disarm));
}

void SwipeChecker::play_loop() {
    if (stat_ != STAT_DOWN) return;
    const Point moved = myClickManager_.runtime().pointer().position() - downPoint_;
    // A listener may destroy this checker during the first dispatch, so the watch is tested before
    // members are touched again.
    const auto alive = lifetime_.watch();
    check(moved.x, thlesholdHorizontal_, EVENT_RIGHT, EVENT_LEFT);
    if (!alive.expired()) check(moved.y, thlesholdVertical_, EVENT_DOWN, EVENT_UP);
}

void SwipeChecker::check(double distance, int threshold, std::string_view backwards, std::string_view forwards) {
    // The fraction is cut off first: with a threshold of 60, a move of -59.9 counts as 59 and is
    // ignored, while -60 is a swipe.
    if (std::abs(int(distance)) < threshold) return;
    // Set before the dispatch, because the object may be gone afterwards. It also keeps later
    // frames of this press silent.
    stat_ = STAT_CHECKED;
    dispatch(distance < 0 ? backwards : forwards);
}

void SwipeChecker::_remove() {
    if (targetObj_) myClickManager_.removeEventListener(*targetObj_);
    targetObj_ = {};
    stat_ = STAT_UP;
    lifetime_.renew();
}

}  // namespace trm
