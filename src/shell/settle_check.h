#pragma once

#include <cstdint>

#include "runtime/ports/clock.h"

namespace trm {

/// Tells when frames come at a good pace again, so that a new scene does not begin with a stutter.
class SettleCheck {
public:
    /// So large a share of the frames of a window must come within that window.
    struct Threshold {
        double share = 0;
        double seconds = 0;
    };

    explicit SettleCheck(const Clock& clock) : clock_(clock) {}

    void start(Threshold threshold, int fps);
    void countFrame() { ++frames_; }
    /// Once enough frames are counted, it either settles or begins a new window.
    void judge();
    bool settled() const { return settled_; }

private:
    void openWindow();

    const Clock& clock_;
    double framesNeeded_ = 0;
    double windowLength_ = 0;
    std::int64_t windowStart_ = 0;
    int frames_ = 0;
    bool settled_ = false;
};

}  // namespace trm
