#pragma once

#include <vector>

#include "runtime/node.h"

namespace trm {

class Runtime;

/// Stands in for a new scene behind the closed cover, and draws a few of its leaves in each frame.
///
/// The first drawing of anything is the dear one. Done all in the frame that builds the scene, it would make the settle
/// check start again; spread over the frames for which the cover is held anyway, it costs the player nothing. With the
/// time left over, what is still hidden is drawn too, so that an ending or a pop-up does not stumble as it appears.
/// The cover is seldom held long enough for all of that: once it has opened, the rest is made ready off the screen, a
/// little in each frame.
class Rehearsal final : public Node {
public:
    Rehearsal(Runtime& runtime, const Container& scene) : runtime_(runtime), scene_(scene) {}

    /// From now on it shows nothing, and only makes the closed pop-ups ready, with a small share of each frame.
    void goOffScreen();

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    Rect contentBounds(const Matrix&) const override { return {}; }
    bool contentCovers(Point) const override { return false; }
    void gatherLeaves(bool (*wanted)(const Node&)) const;
    void prepareHidden(const Paint& paint) const;

    Runtime& runtime_;
    Ref<const Container> scene_;
    /// What is still to be drawn, the next one last.
    mutable std::vector<Ref<const Node>> leaves_;
    mutable bool gathered_ = false;
    bool offScreen_ = false;
};

}  // namespace trm
