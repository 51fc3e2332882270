#pragma once

#include <array>
#include <span>
#include <string_view>

namespace trm {

/// The numbers of a pose, in the person's own directions, so that one pose serves every view.
/// Lengths are those of a pupil and are scaled to other builds. docs/cast.md explains each.
enum Joint : std::size_t {
    kHips = 0,   // right, down, forward
    kFootR = 3,  // out, up, forward
    kFootL = 6,
    kToeR = 9,
    kToeL,
    kKnees,
    kLegJoints,           // all before this belong to the legs
    kHandR = kLegJoints,  // out, down, forward, from the shoulder
    kHandL = kHandR + 3,
    kGripR = kHandL + 3,
    kGripL,
    kWristR,
    kWristL,
    kElbows,
    kLean,
    kSway,
    kTwist,
    kChest,
    kNod,
    kTilt,
    kTurn,
    kMouth,
    kEyelids,
    kLift,
    kShake,
    kTopple,
    kJointCount
};

using Pose = std::array<double, kJointCount>;

/// How content names a joint. `pair` is the name that sets both sides at once.
struct JointName {
    std::string_view name;
    std::string_view pair;
    std::size_t first;
    std::size_t count;
};

std::span<const JointName> jointNames();
/// Standing at ease.
const Pose& restPose();
Pose blended(Pose from, const Pose& to, double share);
/// The same pose with left and right exchanged.
Pose mirrored(Pose pose);

}  // namespace trm
