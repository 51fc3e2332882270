#include "shell/rehearsal.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/pop_up.h"
#include "runtime/container.h"
#include "runtime/leaves.h"
#include "runtime/ports/graphics.h"
#include "runtime/runtime.h"

namespace trm {
namespace {

/// Once the scene shows: at most a few milliseconds' work, in pixels made, in frames that leave so much.
constexpr double kPixelsPerFrame = 400e3;
/// Behind the cover, two screens' worth: a dearer frame keeps the cover a little longer, and the first frame of a scene
/// is dear enough.
constexpr double kPixelsBehindTheCover = 4e6;
/// While the cover opens, more than in a frame of play: nothing can be tapped yet, and what the play soon opens by
/// itself, as the item notice, is made ready before it can open.
constexpr double kPixelsWhileOpening = 1.2e6;

const PopUp* holdingPopUp(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->parent()) {
        if (const auto* popUp = dynamic_cast<const PopUp*>(holder)) return popUp;
    }
    return nullptr;
}

bool inSight(const Node& node, const Rect& screen) {
    return !node.globalBounds().intersected(screen).empty();
}

double areaOf(const Node& node) {
    const Rect bounds = node.globalBounds();
    return bounds.width * bounds.height;
}

}  // namespace

void Rehearsal::paintContent(Canvas&, const Paint& paint) const {
    // The frame that built the scene has done enough.
    if (!std::exchange(gathered_, true)) return gatherLeaves();
    // Once the cover opens, after each frame is painted: a fixed share while it opens, then only what time the frame
    // leaves.
    if (offScreen_) {
        const bool opening = opening_;
        return runtime_.graphics().whenPainted(
            [this, paint, opening] { prepare(paint, opening ? kPixelsWhileOpening : kPixelsPerFrame, !opening); });
    }
    prepare(paint, kPixelsBehindTheCover, false);
}

void Rehearsal::gatherLeaves() const {
    if (!scene_) return;
    // All that shows comes first. Then what the play opens by itself, if it covers less than the screen, as the item
    // notice does within seconds; then the rest of the scene that is hidden, which may show during the play; then the
    // larger pop-ups that open by themselves, the results, at the end; last what opens at the player's tap. Pop-ups go
    // each whole, the smallest first, and of each the largest leaves first.
    enum Group { kAsked, kLater, kHidden, kSoon, kShowing };
    struct Ranked {
        Group group;
        double popUpArea;
        double area;
        const Node* leaf;
    };
    std::vector<Ranked> ranked;
    std::unordered_map<const PopUp*, double> popUpAreas;
    scene_->forEachDescendant([&](const Node& node) {
        if (dynamic_cast<const Container*>(&node)) return;
        if (node.showing()) return ranked.push_back({kShowing, 0, 0, &node});
        const PopUp* popUp = holdingPopUp(node);
        const bool closed = popUp && popUp->stat() == PopUp::STAT_CLOSED;
        // A pop-up's dimming backing is a plain fill, and its tap areas draw nothing: neither is ever rasterised.
        const double area = dynamic_cast<const Box*>(&node) ? 0 : areaOf(node);
        if (closed) popUpAreas[popUp] += area;
        ranked.push_back({closed ? kSoon : kHidden, 0, area, &node});
    });
    const Rect screen = runtime_.screenArea();
    for (Ranked& rank : ranked) {
        if (rank.group != kSoon) continue;
        const PopUp* popUp = holdingPopUp(*rank.leaf);
        rank.popUpArea = popUpAreas[popUp];
        if (!popUp->opensUnasked()) {
            rank.group = kAsked;
        } else if (rank.popUpArea > screen.width * screen.height) {
            rank.group = kLater;
        }
    }
    // The next to draw is the last.
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.popUpArea != b.popUpArea) return a.popUpArea > b.popUpArea;
        return a.area < b.area;
    });
    for (const Ranked& rank : ranked) leaves_.emplace_back(rank.leaf);
}

// What the cover's time did not reach is made ready in the spare time of later frames, in the same order: the glow of
// a clear, hidden until then, appears whole at once.
void Rehearsal::goOffScreen() {
    offScreen_ = true;
    opening_ = true;
    if (!std::exchange(gathered_, true)) gatherLeaves();
}

// Leaves are only made ready, on a canvas that shows nothing: there a closed pop-up, parked out of sight, is not passed
// over, and what is made costs no painting.
void Rehearsal::prepare(const Paint& paint, double pixels, bool inSpareTime) const {
    const auto canvas = runtime_.graphics().preparingCanvas(runtime_.screen(), pixels, inSpareTime);
    if (!canvas) return leaves_.clear();
    const Rect screen = runtime_.screenArea();
    while (!leaves_.empty() && !canvas->exhausted()) {
        // Once the scene plays, what shows in sight is drawn anyway; what shows out of sight, as the top of a tall
        // stage does, comes into it with a pan.
        const Node* leaf = leaves_.back().get();
        if (leaf && !(offScreen_ && leaf->showing() && inSight(*leaf, screen))) {
            leaf->drawInto(*canvas, {paint.matrix * leaf->globalMatrix(), {}});
            // A leaf that used up the share may have more to make, and comes again.
            if (canvas->exhausted()) break;
        }
        leaves_.pop_back();
    }
}

}  // namespace trm
