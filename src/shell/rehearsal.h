#pragma once

#include <vector>

#include "runtime/node.h"

namespace trm {

class Runtime;

/// Stands in for a new scene behind the closed cover, and makes a few of its leaves ready in each frame.
///
/// The first drawing of anything is the dear one. Done all in the frame that builds the scene, it would make the settle
/// check start again; spread over the frames for which the cover is held anyway, it costs the player nothing: what
/// shows comes first, then what the play opens by itself soon. Once the cover has opened, the rest is made ready off
/// the screen in the spare time of light frames, so that a glow or a result does not stumble as it appears.
class Rehearsal final : public Node {
public:
    Rehearsal(Runtime& runtime, const Container& scene) : runtime_(runtime), scene_(scene) {}

    /// From now on it shows nothing, and makes the rest ready after each frame is painted: while the cover opens, with
    /// a fixed share, since those frames are not played; then with a small share of each light frame.
    void goOffScreen();
    void coverOpened() { opening_ = false; }

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    Rect contentBounds(const Matrix&) const override { return {}; }
    bool contentCovers(Point) const override { return false; }
    void gatherLeaves() const;
    void prepare(const Paint& paint, double pixels, bool inSpareTime) const;

    Runtime& runtime_;
    Ref<const Container> scene_;
    /// What is still to be drawn, the next one last.
    mutable std::vector<Ref<const Node>> leaves_;
    mutable bool gathered_ = false;
    bool offScreen_ = false;
    bool opening_ = false;
};

}  // namespace trm
