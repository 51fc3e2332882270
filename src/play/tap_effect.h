#pragma once

#include <array>

#include "runtime/clip.h"

namespace trm {

/// A ring that grows and fades where the stage was pressed. It keeps to that point of the stage while the view scrolls.
class TapEffect final : public Clip {
public:
    static constexpr int CNT_MAX = 24;

    explicit TapEffect(Runtime& runtime);

    void _set();
    void play_loop();
    void _del() { hide(); }
    bool _isActive() const { return visible(); }
    /// Steps since it was set.
    int cnt() const { return cnt_; }

private:
    void pose();

    int cnt_ = 0;
};

/// The ripples of a play screen, made once and used in turn.
class TapEffects final : public Container {
public:
    static constexpr int TAP_EFFECT_NUM = 10;

    explicit TapEffects(Runtime& runtime);

    /// Takes an idle ripple, or else the oldest one that has already been seen.
    void rippleAt(Point point);
    /// Steps every ripple, and moves it as far as the stage moved since the last step.
    void play_loop(double scrolled);

private:
    std::array<TapEffect*, TAP_EFFECT_NUM> pool_{};
};

}  // namespace trm
