/*
 * Ties the joint names of content to slots of a `Pose`, and gives the resting pose and two
 * operations that return changed copies. The table's `first` and `count` follow the layout of
 * `Joint`, so the two must change together.
 */
#include "runtime/rig/pose.h"

#include <algorithm>
#include <cmath>

namespace trm {

std::span<const JointName> jointNames() {
    static constexpr JointName names[] = {
        {"hips", "", kHips, 3},
        {"foot_r", "feet", kFootR, 3},
        {"foot_l", "feet", kFootL, 3},
        {"toe_r", "toes", kToeR, 1},
        {"toe_l", "toes", kToeL, 1},
        {"knees", "", kKnees, 1},
        {"hand_r", "hands", kHandR, 3},
        {"hand_l", "hands", kHandL, 3},
        {"grip_r", "grips", kGripR, 1},
        {"grip_l", "grips", kGripL, 1},
        {"wrist_r", "wrists", kWristR, 1},
        {"wrist_l", "wrists", kWristL, 1},
        {"elbows", "", kElbows, 1},
        {"lean", "", kLean, 1},
        {"sway", "", kSway, 1},
        {"twist", "", kTwist, 1},
        {"chest", "", kChest, 1},
        {"nod", "", kNod, 1},
        {"tilt", "", kTilt, 1},
        {"turn", "", kTurn, 1},
        {"mouth", "", kMouth, 1},
        {"eyelids", "", kEyelids, 1},
        {"lift", "", kLift, 1},
        {"shake", "", kShake, 1},
        {"topple", "", kTopple, 1},
    };
    return names;
}

const Pose& restPose() {
    static const Pose rest = [] {
        Pose pose{};
        // Each hand hangs 15 out, 62 down and 5 forward of its shoulder; every other joint rests
        // at 0.
        for (const std::size_t hand : {kHandR, kHandL}) {
            pose[hand] = 15;
            pose[hand + 1] = 62;
            pose[hand + 2] = 5;
        }
        return pose;
    }();
    return rest;
}

Pose blended(Pose from, const Pose& to, double share) {
    for (std::size_t i = 0; i < kJointCount; ++i) from[i] = std::lerp(from[i], to[i], share);
    return from;
}

Pose mirrored(Pose pose) {
    const auto exchange = [&](std::size_t right, std::size_t left) {
        // The right side's range ends where the left's begins, so it swaps three numbers for a
        // foot and one for a toe. This needs each left joint to follow its right one directly in
        // `Joint`.
        std::swap_ranges(&pose[right], &pose[left], &pose[left]);
    };
    exchange(kFootR, kFootL);
    exchange(kToeR, kToeL);
    exchange(kHandR, kHandL);
    exchange(kGripR, kGripL);
    exchange(kWristR, kWristL);
    // These count towards one side, so they change sign; hands and feet count outwards and need no
    // such change.
    for (const std::size_t sided : {kHips, kSway, kTwist, kTilt, kTurn}) pose[sided] = -pose[sided];
    return pose;
}

}  // namespace trm
