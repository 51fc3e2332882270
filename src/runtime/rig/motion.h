#pragma once

#include "runtime/content/track.h"
#include "runtime/rig/pose.h"

namespace trm {

/// Keys for some of the joints, from frame 1 to `lastFrame`. The other joints stay as they are.
struct Motion {
    std::array<NumberTrack, kJointCount> joints;
    double lastFrame = 1;
    /// Where it goes on from after its last frame; 0 when it holds its last pose.
    double loopFrame = 0;
    /// A gait covers this distance in one loop, and is timed by the distance walked, so that feet never slide.
    double stride = 0;
    /// Timed by the age of the scene and not by the playhead, so that it runs on unbroken from clip to clip.
    bool ambient = false;

    double period() const { return lastFrame - loopFrame; }

    /// `base` with the first `count` joints as they are `elapsed` frames into the motion.
    Pose over(Pose base, double elapsed, std::size_t count = kJointCount) const;
};

}  // namespace trm
