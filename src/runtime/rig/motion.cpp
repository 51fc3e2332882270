/*
 * Poses the joints for one moment of a motion by reading their tracks over a base pose.
 */
#include "runtime/rig/motion.h"

#include <cmath>

namespace trm {

Pose Motion::over(Pose base, double elapsed, std::size_t count) const {
    double frame = 1 + elapsed;
    // The last frame already shows the loop frame: looping from 5 to 25, frame 27 becomes 7.
    if (loopFrame > 0 && frame >= lastFrame) frame = loopFrame + std::fmod(frame - loopFrame, period());
    for (std::size_t i = 0; i < count; ++i) base[i] = joints[i].at(frame, base[i]);
    return base;
}

}  // namespace trm
