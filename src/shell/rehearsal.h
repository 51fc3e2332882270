#pragma once

#include <vector>

#include "runtime/node.h"

namespace trm {

/// Stands in for a new scene behind the closed cover, and draws a few of its leaves in each frame.
///
/// The first drawing of anything is the dear one. Done all in the frame that builds the scene, it would make the settle
/// check start again; spread over the frames for which the cover is held anyway, it costs the player nothing. With the
/// time left over, what is still hidden is drawn too, so that an ending or a pop-up does not stumble as it appears.
class Rehearsal final : public Node {
public:
    explicit Rehearsal(const Container& scene) : scene_(scene) {}

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    Rect contentBounds(const Matrix&) const override { return {}; }
    bool contentCovers(Point) const override { return false; }
    void gatherLeaves() const;

    Ref<const Container> scene_;
    /// What is still to be drawn, the next one last.
    mutable std::vector<Ref<const Node>> leaves_;
    mutable bool gathered_ = false;
};

}  // namespace trm
