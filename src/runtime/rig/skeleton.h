#pragma once

#include "runtime/rig/role.h"

namespace trm {

/// A point as the viewer has it: x to the right, y down, z towards the viewer.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 unit() const { return *this * (1 / std::max(length(), 1e-6)); }

    /// Scenes are seen a little from above, so what is nearer lies lower.
    static constexpr double kDropPerDepth = 0.14;
    Point flat() const { return {x, y + z * kDropPerDepth}; }
};

struct Limb {
    Vec3 root;
    Vec3 middle;
    Vec3 end;
};

/// Where a stance puts the joints of a build. The origin is on the floor between the feet.
struct Skeleton {
    /// `holderToPerson` takes the points that hands reach for into the person's coordinates.
    Skeleton(const Stance& stance, const Build& build, const Matrix& holderToPerson);

    Vec3 hips;
    Vec3 neck;
    /// Right, then left.
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
    double torsoFacing = 0;

    Point headCenter;
    /// On the screen, clockwise.
    double headRoll = 0;
    /// How far the face is turned down.
    double headPitch = 0;

    /// Carries the whole body: a jump, a shiver, a fall.
    Matrix whole;
};

}  // namespace trm
