/*
 * Runs a fixed pool of rings: rippleAt() places one and restarts its count, and play_loop() steps
 * it until it hides itself. Being visible is what marks a ring as in use.
 */
#include "play/tap_effect.h"

namespace trm {
namespace {

constexpr double SCALE_MIN = 0.2;
constexpr double SCALE_MAX = 0.7;
/// The last step at full strength, and the steps that the fade then takes.
constexpr int kOpaqueUntil = 11;
constexpr double kFadeSteps = 12;

}  // namespace

TapEffect::TapEffect(Runtime& runtime) : Clip(runtime, "ui/play/ripple") {
    setTouchable(false);
    hide();
}

void TapEffect::_set() {
    cnt_ = 0;
    show();
    pose();
}

void TapEffect::play_loop() {
    if (!_isActive()) return;
    if (cnt_ < CNT_MAX) {
        ++cnt_;
        pose();
    } else {
        cnt_ = 0;
        _del();
    }
}

// Size and opacity depend on the count alone. At step 12 the scale is 0.45 and the alpha about
// 0.92; the alpha reaches 0 at step 23, and the clamp keeps it there at step 24.
void TapEffect::pose() {
    setScale(std::lerp(SCALE_MIN, SCALE_MAX, double(cnt_) / CNT_MAX));
    setAlpha(std::clamp(1 - (cnt_ - kOpaqueUntil) / kFadeSteps, 0.0, 1.0));
}

TapEffects::TapEffects(Runtime& runtime) {
    setName("tapEffects");
    for (TapEffect*& ripple : pool_) ripple = &emplace<TapEffect>(runtime);
}

void TapEffects::rippleAt(Point point) {
    auto ripple = std::ranges::find(pool_, false, &TapEffect::_isActive);
    if (ripple == pool_.end()) {
        ripple = std::ranges::max_element(pool_, {}, &TapEffect::cnt);
        // The highest count is 0 when all the ripples were set since the last step; the new press
        // then gets none.
        if ((*ripple)->cnt() == 0) return;
    }
    (*ripple)->setPosition({std::trunc(point.x), std::trunc(point.y)});
    (*ripple)->_set();
}

void TapEffects::play_loop(double scrolled) {
    for (TapEffect* ripple : pool_) {
        if (ripple->_isActive()) ripple->moveBy({scrolled, 0});
        ripple->play_loop();
    }
}

}  // namespace trm
