#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/script.h"
#include "runtime/content/track.h"
#include "runtime/figure.h"

namespace trm {

class Clip;
class Node;
struct ClipDef;

/// The numbers that a timeline animates on any child.
enum class Channel {
    x,
    y,
    scaleX,
    scaleY,
    rotate,
    skewX,
    skewY,
    alpha,
    lightness,
    tint,
    show,
    clipX,
    clipY,
    clipWidth,
    clipHeight,
    clipRadius,
    count
};

/// A gentle swing that is added to a channel and goes on while the holder is stopped.
struct Wobble {
    Channel channel;
    double amount;
    double period;
    /// As a share of the period.
    double phase;
};

/// One child of a timeline: what it is, when it is there, and its keys.
struct Placement {
    std::string name;
    /// A clip, or else a leaf.
    std::shared_ptr<const ClipDef> clip;
    std::function<std::unique_ptr<Node>(Clip& holder)> makeLeaf;

    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    /// When not 0, the child clip is held at this frame.
    int stillFrame = 0;
    bool hidden = false;
    bool touchable = true;
    Point pivot;
    Color tint;

    std::array<NumberTrack, std::size_t(Channel::count)> channels;
    std::vector<Wobble> wobbles;
    /// The drawings that a shape shows in turn.
    StepTrack<std::shared_ptr<const Figure>> figures;
    /// False when it looks the same on every frame.
    bool moves = false;

    bool existsAt(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    const NumberTrack& track(Channel channel) const { return channels[std::size_t(channel)]; }
    bool has(Channel channel) const { return !track(channel).empty(); }
    double value(Channel channel, int frame, int age, double plain) const {
        double result = track(channel).at(frame, plain);
        for (const Wobble& wobble : wobbles) {
            if (wobble.channel != channel) continue;
            result +=
                wobble.amount * std::sin(radians(360 * (std::fmod(age, wobble.period) / wobble.period + wobble.phase)));
        }
        return result;
    }
};

/// What all copies of a clip share.
struct ClipDef {
    /// "file:line".
    std::string where;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, Script> scripts;
    /// From the back to the front.
    std::vector<Placement> children;
    /// Some child moves even while the playhead rests.
    bool wobbles = false;

    /// Visits every action of this clip and of all that it holds, with the path of the clip that has it.
    void forEachAction(const std::function<void(const Action&, const std::string& path)>& visit,
                       const std::string& path = "") const;
};

}  // namespace trm
