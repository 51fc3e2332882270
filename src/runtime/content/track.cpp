/*
 * Computes animated numbers between keys. NumberTrack::at finds the two keys around a frame, turns
 * the position between them into a share from 0 to 1, bends it with the ease of the later key and
 * then subtracts the arc.
 */
#include "runtime/content/track.h"

#include <array>
#include <cmath>
#include <numbers>

namespace trm {
namespace {

double bounced(double t) {
    // Each hop is a parabola with its lowest value, top, at middle / 2.75. All four reach 1 where
    // they end, so the pieces join: the first gives 7.5625 / 2.75² = 1.
    const auto hop = [t](double middle, double top) { return 7.5625 * std::pow(t - middle / 2.75, 2) + top; };
    if (t < 1 / 2.75) return hop(0, 0);
    if (t < 2 / 2.75) return hop(1.5, 0.75);
    if (t < 2.5 / 2.75) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

}  // namespace

std::optional<Ease> easeNamed(std::string_view name) {
    // The index becomes the enum value, so this order must match Ease: "out" is at 3, as is
    // Ease::out.
    constexpr std::array names{"smooth", "linear", "in", "out", "back", "bounce", "elastic", "step"};
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Ease(found - names.begin());
}

double eased(Ease ease, double share) {
    using std::numbers::pi;
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const double left = 1 - share;
    switch (ease) {
        case Ease::smooth: return (1 - std::cos(pi * share)) / 2;
        case Ease::linear: return share;
        case Ease::in: return share * share;
        case Ease::out: return 1 - left * left;
        // Overshoots before it settles: a share of 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::back: return 1 - left * left * (2.7 * left - 1.7);
        case Ease::bounce: return bounced(share);
        case Ease::elastic: return 1 - left * left * left * std::cos(5 * pi * share);
        // The old value holds until the key's own frame, where NumberTrack::at already starts from
        // that key.
        case Ease::step: return 0;
    }
    return share;
}

double NumberTrack::at(double frame, double whenEmpty) const {
    if (keys_.empty()) return whenEmpty;
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;
    // The divisor is above zero even when keys share a frame, because next lies strictly after
    // frame and from does not.
    const double share = (frame - from.frame) / (next->frame - from.frame);
    // For linear keys 0 at frame 0 and 100 at frame 10 with an arc of 20, frame 5 gives 50 - 20 =
    // 30.
    return std::lerp(from.value, next->value, eased(next->ease, share)) - next->arc * 4 * share * (1 - share);
}

}  // namespace trm
