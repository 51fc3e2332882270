#include "shell/rehearsal.h"

#include <chrono>
#include <limits>
#include <utility>

#include "runtime/container.h"

namespace trm {
namespace {

/// Real time, not the game's: it decides only which rasters exist early, and never what happens.
using Stopwatch = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTimePerFrame{24};

}  // namespace

void Rehearsal::paintContent(Canvas& canvas, const Paint& paint) const {
    // The frame that built the scene has done enough.
    if (!std::exchange(gathered_, true)) return gatherLeaves();
    for (const auto end = Stopwatch::now() + kTimePerFrame; !leaves_.empty() && Stopwatch::now() < end;) {
        if (const Node* leaf = leaves_.back().get()) leaf->drawInto(canvas, {paint.matrix * leaf->globalMatrix(), {}});
        leaves_.pop_back();
    }
}

void Rehearsal::gatherLeaves() const {
    if (!scene_) return;
    // All that shows comes first, and of the rest the largest.
    std::vector<std::pair<double, const Node*>> ranked;
    scene_->forEachDescendant([&](const Node& node) {
        if (dynamic_cast<const Container*>(&node)) return;
        const Rect bounds = node.showing() ? Rect{} : node.globalBounds();
        ranked.emplace_back(node.showing() ? std::numeric_limits<double>::max() : bounds.width * bounds.height, &node);
    });
    std::ranges::stable_sort(ranked, {}, &std::pair<double, const Node*>::first);
    for (const auto& [rank, leaf] : ranked) leaves_.emplace_back(leaf);
}

}  // namespace trm
