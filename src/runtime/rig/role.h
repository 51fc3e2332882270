#pragma once

#include <optional>

#include "runtime/content/track.h"
#include "runtime/rig/appearance.h"
#include "runtime/rig/motion.h"

namespace trm {

/// A value that takes over gradually from the one before it.
template <class T>
struct Blend {
    T value;
    double frames = 0;
    Ease ease = Ease::smooth;
};

template <class T>
using BlendTrack = StepTrack<Blend<T>>;

/// The moment at which a person is seen.
struct PersonTime {
    /// The holder's playhead.
    double frame = 1;
    /// The same, running on while the playhead rests.
    double running = 1;
    double age = 0;

    bool operator==(const PersonTime&) const = default;
    PersonTime earlier(double frames) const;
};

/// The facing by which a step or a gesture forward is drawn. A three-quarter view shows more of it than it truly would.
inline double forwardFacing(double facing) {
    return facing + 13 * std::sin(radians(2 * facing));
}

/// All that a pose depends on at one moment.
struct Stance {
    Pose pose;
    /// In degrees: 0 faces the viewer, 90 the right of the screen.
    double facing = 0;
    double headFacing = 0;
    /// The left hand is doing what the content gave to the right.
    bool mirrored = false;

    /// Draws a hand towards a point of the holder.
    struct Reach {
        Point point;
        double share = 0;
    };
    /// The right hand's, then the left's.
    std::array<Reach, 2> reach;
};

/// What one placed person looks like and does over the holder's frames.
struct Role {
    enum class Only { all, arms };

    StepTrack<Appearance> appearance;
    StepTrack<Face> face;
    /// Null takes the face's own mark away.
    StepTrack<std::optional<std::shared_ptr<const ClipDef>>> mark;
    /// In the right hand, in the left, and between the two.
    std::array<StepTrack<Held>, 3> held;

    BlendTrack<double> facing;
    BlendTrack<std::optional<double>> look;
    std::shared_ptr<const Motion> breathing;
    /// The legs' layer under the motion's.
    BlendTrack<std::shared_ptr<const Motion>> legs;
    BlendTrack<std::shared_ptr<const Motion>> motion;
    std::array<BlendTrack<std::optional<double>>, kJointCount> joints;
    std::array<BlendTrack<std::optional<Point>>, 2> reach;

    /// The person's place on each frame from 0 on, and the ground covered by then, in a pupil's measure.
    std::vector<Point> places;
    std::vector<double> walked;
    /// Frames added to the clocks, so that a crowd does not breathe and blink as one.
    double phase = 0;
    double tempo = 1;
    bool lefty = false;
    bool shadow = true;
    /// Above 0 the person is a sprite, whose dots are this wide in the holder's units.
    double dots = 0;
    Only only = Only::all;

    Stance stanceAt(const PersonTime& time) const;
    /// `lead` frames ahead of `time`. A stopped holder finishes a turn, but begins none of its later ones.
    double facingAt(const PersonTime& time, double lead = 0) const;
    Point placeAt(double frame) const;
    bool blinksAt(const PersonTime& time) const;
};

}  // namespace trm
