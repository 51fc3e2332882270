/*
 * Works out where a stance puts the joints of a body, in the person's own coordinates with the
 * floor at y 0 and up negative. The hips come first, the neck follows along the spine, and limbs
 * and head hang from these two. `whole` is computed early but not applied to the joints; reaching
 * hands need its inverse.
 */
#include "runtime/rig/skeleton.h"

namespace trm {
namespace {

// Taken off the leg's length as well as the ankle's place, so a resting leg seen from the front is
// exactly straight.
constexpr double kAnkleHeight = 10;
constexpr double kNeckToHeadCenter = 45;
/// Short arms on a big head must stretch to get a hand above it.
constexpr double kArmStretch = 1.75;
constexpr double kLegStretch = 1.15;

/// A person's own directions, as the viewer has them.
struct Axes {
    // Facing 0, the person's right is the viewer's left and forward is towards the viewer. Facing
    // 90, right is towards the viewer and forward is the screen's right.
    explicit Axes(double facing)
        : right{-std::cos(radians(facing)), 0, std::sin(radians(facing))},
          aside{-std::cos(radians(2 * facing - forwardFacing(facing))), 0, right.z},
          forward{std::sin(radians(forwardFacing(facing))), 0, std::cos(radians(facing))} {}

    Vec3 at(double toRight, double down, double ahead) const {
        return aside * toRight + Vec3{0, down, 0} + forward * ahead;
    }

    // The true direction, for the roots of the limbs, so that the body itself is not drawn wider.
    Vec3 right;
    /// Movements are drawn wider than life, both aside and forward, so that they can be read in a three-quarter view.
    Vec3 aside;
    Vec3 forward;
};

/// Two bones of one length from `root` towards `target`, with the joint between them bent towards `pole`.
Limb bent(Vec3 root, Vec3 target, double length, double stretch, Vec3 pole) {
    const Vec3 along = (target - root).unit();
    // A target beyond the stretched length is not reached: the limb ends on the way to it.
    const double span = std::min((target - root).length(), length * stretch);
    // Each bone is half of `length`. With length 50 and span 30 the joint stands 20 off the
    // middle, and each bone measures 25. A stretched limb has no bulge.
    const double bulge = std::sqrt(std::max(0.0, length * length - span * span)) / 2;
    const Vec3 aside = (pole - along * pole.dot(along)).unit();
    return {root, root + along * (span / 2) + aside * bulge, root + along * span};
}

}  // namespace

Skeleton::Skeleton(const Stance& stance, const Build& build, const Matrix& holderToPerson)
    : torsoFacing(std::remainder(stance.facing - stance.pose[kTwist], 360)) {
    const Pose& pose = stance.pose;
    const Build pupil;
    const double legScale = build.legs / pupil.legs;
    const double armScale = build.arms / pupil.arms;
    const Axes ground(stance.facing);
    const Axes chest(torsoFacing);

    // Facing left reverses the fall, so that it goes the same way relative to the face.
    const double way = std::remainder(stance.facing, 360) < 0 ? -1 : 1;
    // Grows from 0 upright to 1 lying flat, and raises the body by its thickness so that it does
    // not sink into the floor.
    const double lying = std::abs(std::sin(radians(pose[kTopple])));
    whole = Matrix::translation({pose[kShake], -pose[kLift] * legScale - lying * (build.depth + 18)}) *
            Matrix::rotation(pose[kTopple] * way);

    hips = ground.at(pose[kHips] * legScale, pose[kHips + 1] * legScale - build.legs, pose[kHips + 2] * legScale);
    const double lean = radians(pose[kLean]);
    const double sway = radians(pose[kSway]);
    const Vec3 spine = chest.at(std::sin(sway), -std::cos(lean) * std::cos(sway), std::sin(lean));
    neck = hips + spine * (build.torso + pose[kChest]);

    for (const int side : {0, 1}) {
        // Pose numbers count outwards on both sides, and this sign turns them into the person's
        // right.
        const double out = side == 0 ? 1 : -1;
        const double* foot = &pose[side == 0 ? kFootR : kFootL];
        const double apart = build.width * 0.46;
        const Vec3 ankle =
            ground.at(out * (apart + foot[0] * legScale), -kAnkleHeight - foot[1] * legScale, foot[2] * legScale);
        legs[side] = bent(hips + ground.right * (out * apart), ankle, build.legs - kAnkleHeight, kLegStretch,
                          ground.at(out * (0.1 + pose[kKnees]), -0.3, 1));

        const double* hand = &pose[side == 0 ? kHandR : kHandL];
        const Vec3 across = (chest.right * std::cos(sway) + Vec3{0, std::sin(sway), 0}) * out;
        const Vec3 shoulder = neck - spine * (build.limb * 0.5 + 10) + across * (build.width - build.limb * 0.28);
        // A broad body keeps its hands as far from its middle and its belly as a pupil does.
        const double inward = hand[0] < 0 ? build.width / pupil.width : armScale;
        // The extra depth of a body comes in gradually up to 25 forward or back: a hand at 5 gets
        // a fifth of it, so it does not jump when passing the side.
        const double ahead =
            hand[2] * armScale + std::clamp(hand[2] / 25, -1.0, 1.0) * (build.depth - pupil.depth * armScale);
        // Above the shoulder the head's size sets the scale, so that a raised hand keeps its place
        // beside a bigger head.
        Vec3 target =
            shoulder + chest.at(out * hand[0] * inward, hand[1] * (hand[1] < 0 ? build.head : armScale), ahead);
        if (const auto& [point, share] = stance.reach[side]; share > 0) {
            const Point wanted = (whole.inverted().value_or(Matrix{}) * holderToPerson).map(point);
            // The hand keeps its depth, and the drop that `flat` will add is taken off first. For
            // a point at y 20 and a depth of 50, y becomes 13, and `flat` brings it back to 20.
            target = target + (Vec3{wanted.x, wanted.y - target.z * Vec3::kDropPerDepth, target.z} - target) * share;
        }
        arms[side] =
            bent(shoulder, target, build.arms, kArmStretch, chest.at(out * (0.55 + 1.5 * pose[kElbows]), 0.7, -0.45));
    }

    const double pitch = pose[kNod] + pose[kLean] * 0.7;
    const double headFacing = radians(stance.headFacing);
    // In profile a nod is mostly a roll on the screen; from the front it is all pitch, and tilt
    // makes the roll.
    headRoll = pitch * 0.75 * std::sin(headFacing) - (pose[kTilt] + pose[kSway] * 0.7) * std::cos(headFacing);
    headPitch = pitch * (1 - 0.7 * std::abs(std::sin(headFacing)));
    // A head turned down sits lower: at a pitch of 60 it keeps 0.675 of its height above the neck.
    const double rise = kNeckToHeadCenter * build.head * (0.35 + 0.65 * std::cos(radians(headPitch)));
    headCenter = neck.flat() + Matrix::rotation(headRoll).map(Point{3 * std::sin(headFacing), -rise});
}

}  // namespace trm
