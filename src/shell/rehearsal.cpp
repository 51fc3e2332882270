#include "shell/rehearsal.h"

#include <chrono>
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

/// Real time, not the game's: it decides only which rasters exist early, and never what happens.
using Stopwatch = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTimePerFrame{24};
/// Once the scene shows: a few milliseconds' work, in pixels made.
constexpr double kPixelsPerFrame = 150e3;
/// Behind the cover, the time is the limit.
constexpr double kWholeScreens = 1e9;

const PopUp* holdingPopUp(const Node& node) {
    for (const Node* holder = &node; holder; holder = holder->parent()) {
        if (const auto* popUp = dynamic_cast<const PopUp*>(holder)) return popUp;
    }
    return nullptr;
}

bool inClosedPopUp(const Node& node) {
    const PopUp* popUp = holdingPopUp(node);
    return popUp && popUp->stat() == PopUp::STAT_CLOSED;
}

double areaOf(const Node& node) {
    const Rect bounds = node.globalBounds();
    return bounds.width * bounds.height;
}

}  // namespace

void Rehearsal::paintContent(Canvas& canvas, const Paint& paint) const {
    // The frame that built the scene has done enough.
    if (!std::exchange(gathered_, true)) return gatherLeaves([](const Node&) { return true; });
    if (offScreen_) return prepareHidden(paint);
    // A closed pop-up lies out of sight, where the screen's canvas would pass it over: it is only made ready.
    std::unique_ptr<Canvas> preparing;
    for (const auto end = Stopwatch::now() + kTimePerFrame; !leaves_.empty() && Stopwatch::now() < end;) {
        if (const Node* leaf = leaves_.back().get()) {
            Canvas* target = &canvas;
            if (inClosedPopUp(*leaf)) {
                if (!preparing) {
                    preparing = runtime_.graphics().preparingCanvas(runtime_.screen(), kWholeScreens, false);
                }
                target = preparing.get();
            }
            if (target) leaf->drawInto(*target, {paint.matrix * leaf->globalMatrix(), {}});
        }
        leaves_.pop_back();
    }
}

void Rehearsal::gatherLeaves(bool (*wanted)(const Node&)) const {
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
        if (dynamic_cast<const Container*>(&node) || !wanted(node)) return;
        if (node.showing()) return ranked.push_back({kShowing, 0, 0, &node});
        const PopUp* popUp = holdingPopUp(node);
        const bool closed = popUp && popUp->stat() == PopUp::STAT_CLOSED;
        // A pop-up's backing and its tap areas draw nothing.
        const double area = dynamic_cast<const Region*>(&node) ? 0 : areaOf(node);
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

// Of what does not show, a pop-up is the likeliest to be seen, and it appears whole at once. What the cover's time did
// not reach of the pop-ups is made ready in the spare time of later frames.
void Rehearsal::goOffScreen() {
    offScreen_ = gathered_ = true;
    leaves_.clear();
    gatherLeaves(inClosedPopUp);
}

void Rehearsal::prepareHidden(const Paint& paint) const {
    const auto canvas = runtime_.graphics().preparingCanvas(runtime_.screen(), kPixelsPerFrame, true);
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
