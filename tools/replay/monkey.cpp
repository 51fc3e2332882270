/*
 * Spends a given number of frames on random pointer actions. The loop in play() repeats act(),
 * which carries on a drag while the pointer is down and otherwise idles or touches something. The
 * count falls through the frameEnded signal and not in the loop itself, so each action has to let
 * a frame pass.
 */
#include "replay/monkey.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "play/game_scene.h"
#include "runtime/leaves.h"

namespace trm {

// The frame count goes into the seed, so that monkeys begun at different frames of one run differ:
// seed 1 at frame 100 gives 7919 + 100 = 8019.
Monkey::Monkey(Player& player)
    : player_(player),
      sight_(player.sight()),
      random_(player.game().options().seed * 7919 + std::uint32_t(player.game().frameCount())) {}

void Monkey::play(int frames, bool stays) {
    HeadlessGame& game = player_.game();
    if (stays && !sight_.playScreen()) throw std::runtime_error("there is no stage to stay in");
    const int stageNo = stays ? sight_.playScreen()->stageNo() : 0;
    const Connection counting = game.frameEnded.connect([&] { --frames; });
    while (frames > 1) stays && !sight_.playScreen() ? game.enterStage(stageNo) : act();
    // The last frame is kept back for this, since letting go of the pointer takes a frame itself.
    if (frames == 1) game.runtime().pointer().down() ? player_.release() : game.frames();
}

namespace {

/// Whether a touch on the node may pause the play, or leave it.
bool leavesThePlay(const Node& node, const GameScene& play) {
    const std::string path = node.path();
    return node.isInside(play.node("header_mc")) ||
           std::ranges::any_of(std::array{"menu_btn", "hint_btn", "retry_btn", "select_btn"},
                               [&](const char* button) { return path.find(button) != std::string::npos; });
}

}  // namespace

void Monkey::act() {
    if (player_.game().runtime().pointer().down()) {
        chance(0.5) ? player_.move(dragTarget()) : player_.release();
    } else if (chance(0.6)) {
        player_.game().frames();
    } else {
        auto targets = sight_.touchables();
        const GameScene* play = sight_.playScreen();
        const Node* header = play && !sight_.popUp() ? &play->node("header_mc") : nullptr;
        // Left to itself it would spend its time in the menus that the header opens.
        if (header && (sparesHeader_ || chance(0.97))) {
            std::erase_if(targets, [&](const Node* node) { return node->isInside(*header); });
        }
        const Point point = chance(0.1) ? pointIn(sight_.area()) : pointAmong(std::move(targets));
        // A node's bounds may reach under the header, and a stage may draw a header of its own.
        if (sparesHeader_ && play && leavesThePlay(player_.game().runtime().pointer().targetAt(point), *play)) {
            // A frame passes even though the touch is dropped, or play() would have nothing to
            // count.
            player_.game().frames();
            return;
        }
        chance(0.6) ? player_.tap(point) : player_.press(point);
    }
}

Point Monkey::pointIn(const Rect& area) {
    // The braces fix the order of the two draws, x before y, so that a seed leads to the same
    // point again.
    return {area.x + area.width * random_.next(), area.y + area.height * random_.next()};
}

Point Monkey::pointAmong(std::vector<Node*> nodes) {
    const auto onScreen = [&](const Node* node) { return node->globalBounds().intersected(sight_.area()); };
    std::erase_if(nodes, [&](const Node* node) { return onScreen(node).empty(); });
    if (nodes.empty()) return pointIn(sight_.area());
    return pointIn(onScreen(nodes[std::size_t(random_.between(0, int(nodes.size()) - 1))]));
}

Point Monkey::dragTarget() {
    std::vector<Node*> dropRegions;
    if (const IFSituation* stage = sight_.stage(); stage && chance(0.8)) {
        stage->forEachDescendant([&](Node& node) {
            if (dynamic_cast<Region*>(&node) && !node.touchable()) dropRegions.push_back(&node);
        });
    }
    // The offset is taken off as in Player::dragItem(): the pointer plus ITEM_Y_ZURE, not the
    // pointer itself, is to fall on the region.
    return pointAmong(std::move(dropRegions)) - Point{0, GameScene::ITEM_Y_ZURE};
}

}  // namespace trm
