/*
 * Turns wishes such as "tap this object" or "drop this item there" into pointer events and passing
 * frames. The commands that name an object or item wait on a condition that looks the scene up
 * afresh through Sight, and the condition may tap a scroll arrow on the way. Once it holds, the
 * touch goes to the point found in that last look. A wait that fails ends in an exception.
 */
#include "replay/player.h"

#include <stdexcept>

#include "data/pro.h"
#include "play/capture_pop.h"
#include "play/game_scene.h"
#include "play/item_get_pop.h"

namespace trm {

void Player::press(Point point) {
    game_.runtime().pointerPress(point);
    game_.frames();
}

void Player::move(Point point) {
    game_.runtime().pointerMove(point);
    game_.frames();
}

void Player::release() {
    // Lets go where the pointer is, so the place of a drop is settled by the last move.
    game_.runtime().pointerRelease(game_.runtime().pointer().position());
    game_.frames();
}

void Player::tap(Point point) {
    game_.host().tap(point);
    game_.frames();
}

void Player::tap(const std::string& path) {
    std::optional<Point> aim;
    const auto inReach = [&] {
        const auto candidates = sight_.findAll(path);
        // Stops at the first candidate that can be touched and leaves its point in aim for the tap
        // below.
        if (std::ranges::any_of(candidates, [&](const Node* node) { return bool(aim = aimAt(*node)); })) return true;
        // Sight puts showing matches first, so if this one is hidden, all are, and there is
        // nothing to scroll to.
        if (!candidates.empty() && candidates[0]->showing()) tryArrow(sideOf(*candidates[0]));
        return false;
    };
    if (!game_.waitFor(inReach)) throw std::runtime_error("no touch reaches " + path + ": " + obstacleTo(path));
    tap(*aim);
}

std::optional<Point> Player::aimAt(const Node& node) const {
    // A pop-up takes touches while it opens and closes, but does nothing with them.
    for (const Node* holder = &node; holder; holder = holder->parent()) {
        if (const auto* popUp = dynamic_cast<const PopUp*>(holder); popUp && !popUp->isOpen()) return std::nullopt;
    }
    return sight_.pointOn(node);
}

int Player::sideOf(const Node& node) const {
    const GameScene* play = sight_.playScreen();
    if (!play || !node.isInside(play->situation())) return 0;
    const StageScroll& scroll = play->scroll();
    // The centre decides: an object centred at x = -200 gives -1, but 0 if the stage is already on
    // its first screen.
    const double x = node.globalBounds().center().x;
    if (x < 0 && scroll.no() > scroll.minNo()) return -1;
    return x > Services::stageWidth && scroll.no() < scroll.maxNo() ? 1 : 0;
}

void Player::tryArrow(int side) {
    if (side == 0) return;
    // Goes to the host directly, because this runs inside wait conditions and the wait is what
    // lets the frames pass.
    if (const auto aim = aimAt(sight_.scene()->node(side < 0 ? "left_btn" : "right_btn"))) game_.host().tap(*aim);
}

void Player::ok() {
    const auto noticeIsOpen = [&] {
        const PopUp* front = sight_.popUp();
        // With no pop-up in front both casts give null, so the condition is false and isOpen() is
        // not called.
        return (dynamic_cast<const ItemGetPop*>(front) || dynamic_cast<const CapturePop*>(front)) && front->isOpen();
    };
    game_.waitUntil(noticeIsOpen, "the item notice or a photograph");
    const Ref<PopUp> notice = sight_.popUp();
    tap("close_btn");
    // The notice may be gone altogether by the time it is looked at, which counts as closed too.
    game_.waitUntil([&] { return !notice || notice->stat() == PopUp::STAT_CLOSED; }, "the notice to close");
}

void Player::take(const std::string& path) {
    tap(path);
    ok();
}

void Player::drop(const std::string& item, const std::string& path) {
    // The place is taken anew for each touch, since the object may be on the move.
    const auto object = [&]() -> const Node& { return sight_.get(path); };
    const auto side = [&] { return sideOf(object()); };
    const auto centre = [&] { return object().globalBounds().center(); };
    dragItem(item, side, centre);
}

void Player::drop(const std::string& item, Point point) {
    // The point is on the present screen by definition, so side 0 keeps the arrows untouched.
    const auto shown = [] { return 0; };
    dragItem(item, shown, [=] { return point; });
}

void Player::dragItem(const std::string& item, const std::function<int()>& side, const std::function<Point()>& target) {
    const int itemNo = game_.services().pro.getItemNo(item);
    // An unknown name fails at once instead of after a long wait for the panel.
    if (itemNo < 0) throw std::runtime_error("no item is called " + item);
    std::optional<Point> slot;
    game_.waitUntil([&] { return aimAtSlot(itemNo).has_value(); }, "the panel to offer " + item);
    const auto onThisScreen = [&] {
        const int way = side();
        tryArrow(way);
        // The slot is looked up again after any scrolling. It also proves that there is a play
        // screen, so it must come before the call to scroll().
        return way == 0 && (slot = aimAtSlot(itemNo)) && !sight_.playScreen()->scroll().moving();
    };
    game_.waitUntil(onThisScreen, "a way to the screen of the drop");

    const auto finger = [&] { return target() - Point{0, GameScene::ITEM_Y_ZURE}; };
    press(*slot);
    move(finger());
    // The target may have moved during the frame of the move above, so the finger is put right
    // once more, with no frame before the release.
    game_.runtime().pointerMove(finger());
    release();
}

std::optional<Point> Player::aimAtSlot(int itemNo) const {
    const GameScene* play = sight_.playScreen();
    if (!play || !play->itemCtrl()._isActive()) return std::nullopt;
    const auto& items = play->itemCtrl().items();
    const auto held = std::ranges::find(items, itemNo);
    // An item's slot has the item's index in the list: with items 4, 9, 2, item 9 is in slot 1.
    return held == items.end() ? std::nullopt : aimAt(play->itemCtrl().slot(int(held - items.begin())));
}

void Player::scroll(int screen) {
    const auto arrived = [&] {
        const GameScene* play = sight_.playScreen();
        if (!play) return false;
        const StageScroll& scroll = play->scroll();
        if (screen < scroll.minNo() || screen > scroll.maxNo())
            throw std::runtime_error("the stage has no such screen");
        // Only the sign counts: from screen 0 to screen 2 the difference is 2, which means the
        // right arrow. At 0 nothing is touched while the stage comes to rest.
        tryArrow(screen - scroll.no());
        return scroll.no() == screen && !scroll.moving();
    };
    game_.waitUntil(arrived, "an arrow to that screen");
}

void Player::finish() {
    game_.waitUntil([&] { return sight_.playScreen() && sight_.playScreen()->resultShown(); }, "the result");
    game_.waitUntil([&] { return !sight_.popUp() || sight_.popUp()->isOpen(); }, "the result to open");
}

std::string Player::obstacleTo(const std::string& path) const {
    // The tests go from the broadest cause to the narrowest, and each relies on those before it
    // having passed.
    const Node* node = sight_.find(path);
    if (!node) return "nothing has that name";
    if (!node->showing()) return node->path() + " is hidden";
    const Rect bounds = node->globalBounds().intersected(sight_.area());
    if (bounds.empty()) return node->path() + " is off the screen";
    return "one on its centre goes to '" + game_.runtime().pointer().targetAt(bounds.center()).path() + "'";
}

}  // namespace trm
