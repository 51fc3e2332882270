#pragma once

#include <functional>

namespace trm {

/// The nominal frame rate, at which durations are written as frames.
inline constexpr int DEFALT_FPS = 24;

/// A timer in frames: with a maximum of N, the time-up function runs on the (N + 1)-th counted tick.
class FrameCounter {
public:
    /// Ticks do not count while `held` answers true: a stage's counter waits for an interstitial.
    explicit FrameCounter(std::function<bool()> held = {}) : held_(std::move(held)) {}

    /// A negative count keeps the maximum, and no function keeps the function.
    void _start(int count = -1, std::function<void()> timeup = {});
    /// The owner calls it once a frame.
    void play_loop();
    void setCount(int count, std::function<void()> timeup = {});
    void _pause() { pauseFlg_ = true; }
    void _resume() { pauseFlg_ = false; }
    void _reset();
    void _end() { active_ = false; }

    /// Also while paused.
    bool isActive() const { return active_; }
    int count() const { return count_; }
    int countMax() const { return countMax_; }

    /// It may start the counter again.
    std::function<void()> timeupFunction;

private:
    std::function<bool()> held_;
    int count_ = 0;
    int countMax_ = 0;
    bool active_ = false;
    bool pauseFlg_ = false;
};

}  // namespace trm
