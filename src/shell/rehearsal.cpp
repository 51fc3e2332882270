#include "shell/rehearsal.h"

#include <chrono>
#include <limits>
#include <utility>

#include "framework/pop_up.h"
#include "runtime/container.h"
#include "runtime/ports/graphics.h"
#include "runtime/runtime.h"

namespace trm {
namespace {

/// Real time, not the game's: it decides only which rasters exist early, and never what happens.
using Stopwatch = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTimePerFrame{24};
/// Once the scene shows: a few milliseconds' work, in pixels made.
constexpr double kPixelsPerFrame = 150e3;

bool inClosedPopUp(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->parent()) {
        if (const auto* popUp = dynamic_cast<const PopUp*>(holder)) return popUp->stat() == PopUp::STAT_CLOSED;
    }
    return false;
}

}  // namespace

void Rehearsal::paintContent(Canvas& canvas, const Paint& paint) const {
    // The frame that built the scene has done enough.
    if (!std::exchange(gathered_, true)) return gatherLeaves([](const Node&) { return true; });
    if (offScreen_) return prepareHidden(paint);
    for (const auto end = Stopwatch::now() + kTimePerFrame; !leaves_.empty() && Stopwatch::now() < end;) {
        if (const Node* leaf = leaves_.back().get()) leaf->drawInto(canvas, {paint.matrix * leaf->globalMatrix(), {}});
        leaves_.pop_back();
    }
}

void Rehearsal::gatherLeaves(bool (*wanted)(const Node&)) const {
    if (!scene_) return;
    // All that shows comes first, and of the rest the largest.
    std::vector<std::pair<double, const Node*>> ranked;
    scene_->forEachDescendant([&](const Node& node) {
        if (dynamic_cast<const Container*>(&node) || !wanted(node)) return;
        const Rect bounds = node.showing() ? Rect{} : node.globalBounds();
        ranked.emplace_back(node.showing() ? std::numeric_limits<double>::max() : bounds.width * bounds.height, &node);
    });
    std::ranges::stable_sort(ranked, {}, &std::pair<double, const Node*>::first);
    for (const auto& [rank, leaf] : ranked) leaves_.emplace_back(leaf);
}

// Of what does not show, a pop-up is the likeliest to be seen, and it appears whole at once. Behind the cover it lay
// out of sight, and so was passed over.
void Rehearsal::goOffScreen() {
    offScreen_ = gathered_ = true;
    leaves_.clear();
    gatherLeaves(inClosedPopUp);
}

void Rehearsal::prepareHidden(const Paint& paint) const {
    const auto canvas = runtime_.graphics().preparingCanvas(runtime_.screen(), kPixelsPerFrame);
    if (!canvas) return leaves_.clear();
    while (!leaves_.empty() && !canvas->exhausted()) {
        // What shows now is drawn anyway.
        if (const Node* leaf = leaves_.back().get(); leaf && !leaf->showing()) {
            leaf->drawInto(*canvas, {paint.matrix * leaf->globalMatrix(), {}});
            // A leaf that used up the share may have more to make, and comes again.
            if (canvas->exhausted()) break;
        }
        leaves_.pop_back();
    }
}

}  // namespace trm
