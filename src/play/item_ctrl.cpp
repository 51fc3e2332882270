/*
 * Keeps the held items in a vector and mirrors them in the slot icons, while a small state machine
 * slides the strip in and out. A press hands the item number to drugItem_ and freezes the icons
 * until _unlock(). Adding or deleting during that time changes the vector at once, but the icons
 * catch up only afterwards.
 */
#include "play/item_ctrl.h"

#include "data/bitmap_data_master.h"
#include "framework/my_click_manager.h"
#include "runtime/content/track.h"
#include "shell/services.h"

namespace trm {
namespace {

constexpr double STD_Y_CLOSED = 80;
/// A slide moves for this many frames, and settles in the next.
constexpr int kSlideFrames = 7;

}  // namespace

ItemCtrl::ItemCtrl(Services& services, std::function<void(int)> drugItem)
    : Clip(services.runtime, "ui/play/item_panel"), services_(services), drugItem_(std::move(drugItem)) {
    setName("itemCtrl");
    for (int i = 0; i < ITEM_NUM_MAX; ++i) slot(i).clip("holder").add(icons_[i]);
    enter(STAT_CLOSED);
}

void ItemCtrl::_init() {
    for (int i = 0; i < ITEM_NUM_MAX; ++i) {
        slot(i).setChildrenInputEnabled(false);
        services_.myClickManager.addEventListenerDown(slot(i), [this, i] { pickUp(i); });
    }
}

void ItemCtrl::_remove() {
    services_.myClickManager.removeEventListenerAll(*this);
}

void ItemCtrl::play_loop() {
    if (stat_ != STAT_OPENING && stat_ != STAT_CLOSING) return;
    if (moveCnt_ < kSlideFrames) {
        ++moveCnt_;
        pose();
    } else {
        // Reached on the eighth call after enter(), so slots accept presses only from then on.
        enter(stat_ == STAT_OPENING ? STAT_OPENED : STAT_CLOSED);
    }
}

void ItemCtrl::_open() {
    if (!itemVector_.empty() && (stat_ == STAT_CLOSED || stat_ == STAT_CLOSING)) enter(STAT_OPENING);
}

void ItemCtrl::_close() {
    // A panel still sliding in vanishes at once; only a fully open one slides out.
    if (stat_ == STAT_OPENING) enter(STAT_CLOSED);
    if (stat_ == STAT_OPENED) enter(STAT_CLOSING);
}

bool ItemCtrl::_add(int itemNo) {
    if (getItemNum() == ITEM_NUM_MAX) return false;
    itemVector_.push_back(itemNo);
    redraw();
    // Only the step from empty to one item opens the panel. A second item leaves a closed panel
    // closed.
    if (getItemNum() == 1) _open();
    return true;
}

bool ItemCtrl::_del(int itemNo) {
    const auto held = std::ranges::find(itemVector_, itemNo);
    if (held == itemVector_.end()) return false;
    itemVector_.erase(held);
    redraw();
    if (itemVector_.empty()) _close();
    return true;
}

void ItemCtrl::delAll() {
    itemVector_.clear();
    redraw();
    _close();
}

void ItemCtrl::_unlock() {
    // Cleared first, because redraw() returns early while it is set.
    itemSelectedFlg_ = false;
    redraw();
}

int ItemCtrl::getItemNum(int itemNo) const {
    return int(itemNo < 0 ? std::ssize(itemVector_) : std::ranges::count(itemVector_, itemNo));
}

void ItemCtrl::pickUp(int index) {
    if (!_isActive() || itemSelectedFlg_ || index >= getItemNum()) return;
    // Set before the callback, so that a redraw it causes cannot refill the slot emptied here.
    itemSelectedFlg_ = true;
    icons_[index].setPicture(nullptr);
    drugItem_(itemVector_[index]);
}

void ItemCtrl::redraw() {
    // Nothing shifts under the player's finger.
    if (itemSelectedFlg_) return;
    for (int i = 0; i < ITEM_NUM_MAX; ++i) {
        icons_[i].setPicture(i < getItemNum() ? services_.bitmapDataMaster.getItemIcon(itemVector_[i]) : nullptr);
    }
}

void ItemCtrl::enter(Stat stat) {
    stat_ = stat;
    // A zero count also gives the resting poses: closed is y 80 with alpha 0, opened is y 0 with
    // alpha 1.
    moveCnt_ = 0;
    setVisible(stat != STAT_CLOSED);
    pose();
}

void ItemCtrl::pose() {
    // The cast avoids integer division, which would hold this at 0 until the seventh frame.
    const double done = double(moveCnt_) / kSlideFrames;
    // It slows down as it arrives, and sets off gently as it leaves, in the same frames as an even slide.
    const bool arriving = stat_ == STAT_CLOSED || stat_ == STAT_OPENING;
    const double away = arriving ? 1 - eased(Ease::out, done) : eased(Ease::in, done);
    Node& strip = node("_in");
    strip.setY(STD_Y_CLOSED * away);
    // The slide does not reach the edge of the screen, so the strip also fades.
    strip.setAlpha(1 - away);
}

}  // namespace trm
