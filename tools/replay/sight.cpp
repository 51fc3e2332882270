/*
 * Looks things up in the live scene tree and finds out where a touch would reach them. Names are
 * sought scope by scope, from what lies in front to the whole tree, and within a scope level by
 * level. Whether a point reaches an object is asked of the pointer's own hit test. Nothing is
 * remembered between calls, so the pointers returned are good only as long as the scene keeps
 * those nodes.
 */
#include "replay/sight.h"

#include <stdexcept>

#include "framework/pop_up.h"
#include "play/game_scene.h"
#include "replay/headless_game.h"

namespace trm {
namespace {

/// An object's bounds are probed on a grid of at most this many points a side.
constexpr int kProbes = 41;

/// Level by level, so that the shallowest come first.
std::vector<Node*> matchesIn(const Container& scope, std::string_view path) {
    std::vector<Node*> matches;
    std::vector<const Container*> holders{&scope};
    // The list grows while it is walked, so it is walked by index: iterators would not survive the
    // growth.
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (Node* match = holders[i]->find(path)) matches.push_back(match);
        for (const Node* child : holders[i]->children()) {
            if (const auto* holder = dynamic_cast<const Container*>(child)) holders.push_back(holder);
        }
    }
    // Depth still orders each half: a hidden match on level 1 and showing ones on levels 2 and 3
    // come out as 2, 3, 1.
    std::ranges::stable_partition(matches, &Node::showing);
    return matches;
}

}  // namespace

IFScene* Sight::scene() const {
    for (Node* child : game_.runtime().root().children()) {
        if (auto* scene = dynamic_cast<IFScene*>(child)) return scene;
    }
    return nullptr;
}

GameScene* Sight::playScreen() const {
    return dynamic_cast<GameScene*>(scene());
}

IFSituation* Sight::stage() const {
    return playScreen() ? &playScreen()->situation() : nullptr;
}

PopUp* Sight::popUp() const {
    if (!scene()) return nullptr;
    PopUp* drawnLast = nullptr;
    scene()->forEachDescendant([&](Node& node) {
        // Pop-ups that are opening or closing count too, so a caller that needs an open one must
        // ask isOpen(). Of several, the last one visited wins.
        if (auto* popUp = dynamic_cast<PopUp*>(&node); popUp && popUp->stat() != PopUp::STAT_CLOSED) drawnLast = popUp;
    });
    return drawnLast;
}

std::vector<Node*> Sight::findAll(std::string_view path) const {
    Runtime& runtime = game_.runtime();
    // An ad that fills the screen lies in front of any pop-up, and it too has a close_btn.
    if (auto inAd = matchesIn(runtime.overlay(), path); !inAd.empty() && inAd.front()->showing()) return inAd;
    // The first scope with a match settles it, even if that match is hidden. The overlay comes
    // again at the end for what is hidden there.
    const std::array<const Container*, 5> scopes{popUp(), stage(), scene(), &runtime.root(), &runtime.overlay()};
    for (const Container* scope : scopes) {
        if (!scope) continue;
        if (auto matches = matchesIn(*scope, path); !matches.empty()) return matches;
    }
    return {};
}

Node* Sight::find(std::string_view path) const {
    const auto matches = findAll(path);
    return matches.empty() ? nullptr : matches.front();
}

Node& Sight::get(std::string_view path) const {
    Node* node = find(path);
    if (!node) throw std::runtime_error("nothing is called " + std::string(path));
    return *node;
}

Rect Sight::area() const {
    const Rect screen = game_.runtime().screenArea();
    // Without a limit the screen is intersected with itself and stays whole.
    return screen.intersected(game_.runtime().view().limit.value_or(screen));
}

bool Sight::reaches(Point point, const Node& node) const {
    const Node& target = game_.runtime().pointer().targetAt(point);
    if (target.isInside(node)) return true;

    // Or the node is a part of the target's shape, and never a target itself.
    const auto* holder = dynamic_cast<const Container*>(&target);
    if (!holder || !node.isInside(*holder) || !node.hitsShape(point)) return false;
    // Returned before showing() is asked, since a hit area may serve its holder while hidden.
    if (holder->hitArea() == &node) return true;
    const bool plainLeaf = !dynamic_cast<const Container*>(&node) && node.inputEnabled() && !node.hasPointerListeners();
    // The holder answers for a node either because its children get no input, or because the node
    // is a direct child without listeners or children of its own.
    return node.showing() && (!holder->childrenInputEnabled() || (plainLeaf && node.parent() == holder));
}

std::optional<Point> Sight::pointOn(const Node& node) const {
    const Rect bounds = node.globalBounds().intersected(area());
    // Only the parent must be showing here, so that a hidden hit area can still be reached at its
    // centre.
    if (bounds.empty() || !node.parent() || !node.parent()->showing()) return std::nullopt;
    const Point centre = bounds.center();
    if (reaches(centre, node)) return centre;
    if (!node.showing()) return std::nullopt;

    // About one probe every 4 units: bounds of 100 by 20 give 25 columns and 5 rows. A width of 3
    // still gives one column, and 300 is held to 41.
    const int columns = std::clamp(int(bounds.width / 4), 1, kProbes);
    const int rows = std::clamp(int(bounds.height / 4), 1, kProbes);
    std::vector<Point> probes;
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns, column = i % columns;
        // Probes sit in the middle of their cells, never on the edge: with cells 4 wide the first
        // is 2 from the left.
        probes.push_back(bounds.topLeft() +
                         Point{bounds.width * (column + 0.5) / columns, bounds.height * (row + 0.5) / rows});
    }
    // Nearest to the centre first, so the search ends at the most central point that works.
    std::ranges::stable_sort(probes, {}, [&](Point probe) { return (probe - centre).length(); });
    const auto found = std::ranges::find_if(probes, [&](Point probe) { return reaches(probe, node); });
    return found == probes.end() ? std::nullopt : std::optional(*found);
}

std::vector<Node*> Sight::touchables() const {
    std::vector<Node*> found;
    for (const Container* layer : {&game_.runtime().root(), &game_.runtime().overlay()}) {
        layer->forEachDescendant([&](Node& node) {
            // Covered and off-screen nodes are included; pointOn() tells whether a touch gets
            // through.
            if (node.hasPointerListeners() && node.showing()) found.push_back(&node);
        });
    }
    return found;
}

}  // namespace trm
