#include "runtime/rig/role.h"

namespace trm {
namespace {

/// Walking slower than this, in units a frame, fades into standing.
constexpr double kSlowestWalk = 0.5;

/// The track's value at a frame: each key's `target`, mixed in over what the keys before it still give.
template <class T, class Value, class Target, class Mix>
Value blendAt(const BlendTrack<T>& track, int index, double frame, const Value& plain, const Target& target,
              const Mix& mix) {
    if (index < 0) return plain;
    const auto& [begin, key] = track.keys()[index];
    const double share = key.frames > 0 ? (frame - begin) / key.frames : 1;
    if (share >= 1) return target(key.value, begin);
    return mix(blendAt(track, index - 1, frame, plain, target, mix), target(key.value, begin), eased(key.ease, share));
}

double turned(double from, double to, double share) {
    // From one profile to the other a person turns through the front.
    const double way = std::abs(to - from) <= 180 ? to - from : std::remainder(to - from, 360);
    return std::remainder(from + way * share, 360);
}

double overriddenAt(const BlendTrack<std::optional<double>>& track, const PersonTime& time, double plain,
                    double (*mix)(double, double, double)) {
    const auto target = [plain](const std::optional<double>& value, double) { return value.value_or(plain); };
    return blendAt(track, track.indexAt(time.frame), time.running, plain, target, mix);
}

template <class T>
const T& clampedAt(const std::vector<T>& byFrame, double frame) {
    return byFrame[std::size_t(std::clamp(frame, 0.0, double(byFrame.size() - 1)))];
}

Pose performed(const Role& role, const Motion& motion, double begin, const PersonTime& time, const Pose& base,
               std::size_t count) {
    const double covered = role.walked.back() - clampedAt(role.walked, begin);
    if (motion.stride > 0 && covered > 0) {
        const double walked = clampedAt(role.walked, time.frame);
        const double speed =
            std::max(walked - clampedAt(role.walked, time.frame - 1), clampedAt(role.walked, time.frame + 1) - walked);
        const double moving = std::min(1.0, speed / kSlowestWalk) * std::max(0.0, 1 - (time.running - time.frame) / 4);
        return blended(base, motion.over(base, walked / motion.stride * motion.period(), count), moving);
    }
    if (motion.ambient) return motion.over(base, (time.age + role.phase) * role.tempo, count);
    // A motion that was there before frame 1 has had its beginning.
    const double elapsed = (time.running - std::max(begin, 1.0)) * role.tempo;
    return motion.over(base, begin < 1 ? motion.lastFrame - 1 + elapsed : elapsed, count);
}

Pose layered(const Role& role, const BlendTrack<std::shared_ptr<const Motion>>& track, const PersonTime& time,
             const Pose& base, std::size_t count = kJointCount) {
    const auto target = [&](const std::shared_ptr<const Motion>& motion, double begin) {
        return performed(role, *motion, begin, time, base, count);
    };
    return blendAt(track, track.indexAt(time.frame), time.running, base, target, blended);
}

Stance::Reach reachAt(const BlendTrack<std::optional<Point>>& track, const PersonTime& time) {
    using Reach = Stance::Reach;
    const auto target = [](const std::optional<Point>& point, double) { return point ? Reach{*point, 1} : Reach{}; };
    const auto mix = [](const Reach& from, const Reach& to, double share) {
        const double total = std::lerp(from.share, to.share, share);
        if (total <= 0) return Reach{};
        return Reach{from.point + (to.point - from.point) * (to.share * share / total), total};
    };
    return blendAt(track, track.indexAt(time.frame), time.running, Reach{}, target, mix);
}

}  // namespace

PersonTime PersonTime::earlier(double frames) const {
    const double then = std::max(1.0, running - frames);
    return {std::min(frame, then), then, std::max(0.0, age - frames)};
}

Stance Role::stanceAt(const PersonTime& time) const {
    Pose pose = layered(*this, motion, time, layered(*this, legs, time, restPose()));
    pose = layered(*this, legs, time, pose, kLegJoints);
    const auto straight = [](double from, double to, double share) { return std::lerp(from, to, share); };
    for (std::size_t i = 0; i < kJointCount; ++i) pose[i] = overriddenAt(joints[i], time, pose[i], straight);

    // A gesture reads best with the farther hand, which stands clear of the body. So whoever faces right is mirrored.
    const double bodyFacing = facingAt(time);
    const double toRight = std::clamp((90 - std::abs(bodyFacing - 90)) / 30, 0.0, 1.0);
    const double flip = lefty ? 1 - toRight : toRight;
    pose = blended(pose, mirrored(pose), flip);
    const Pose breath = breathing->over({}, time.age + phase);
    for (std::size_t i = 0; i < kJointCount; ++i) pose[i] += breath[i];

    Stance stance{pose, bodyFacing, 0, flip > 0.5, {reachAt(reach[0], time), reachAt(reach[1], time)}};
    if (stance.mirrored) std::swap(stance.reach[0], stance.reach[1]);
    // The head leads a turn, and the body comes after it.
    const double ahead = facingAt(time, time.running > 1 ? 1.5 : 0) - pose[kTwist];
    stance.headFacing = std::remainder(overriddenAt(look, time, ahead, turned) - pose[kTurn], 360);
    return stance;
}

double Role::facingAt(const PersonTime& time, double lead) const {
    const int key = facing.indexAt(time.running > time.frame ? time.frame : time.frame + lead);
    return blendAt(
        facing, key, time.running + lead, 0.0, [](double value, double) { return value; }, turned);
}

Point Role::placeAt(double frame) const {
    return clampedAt(places, frame);
}

bool Role::blinksAt(const PersonTime& time) const {
    // Two beats that drift apart make the blinks uneven. A still picture, of age 0, has its eyes open.
    const int age = int(time.age + phase);
    return time.age > 3 && (age % 83 < 3 || age % 197 < 2);
}

}  // namespace trm
