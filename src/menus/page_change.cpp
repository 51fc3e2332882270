/*
 * Plays the page-turning animation between two neighbouring or distant pages, forwards or
 * backwards on the same timeline. _start places both pages in the clip's holders, and play_loop
 * moves one frame per call, announcing first that the turn is nearly over and then that it is
 * complete.
 */
#include "menus/page_change.h"

namespace trm {
namespace {

constexpr const char* kLowerHolder = "prev_page._in";
constexpr const char* kEarlyHolder = "next_page";
constexpr const char* kLateHolder = "next_page2";

}  // namespace

PageChange::PageChange(Runtime& runtime, const Pages& pages) : Clip(runtime, "ui/select/PageChange"), pageArr_(pages) {
    hide();
}

bool PageChange::_start(int from, int to) {
    // The layout depends on which page is higher, not on the direction. Turning from 3 to 2 gives
    // lower 2 and higher 3, and plays from FRAME_MAX down.
    const auto [lower, higher] = std::minmax(from, to);
    if (from == to || lower < 0 || higher >= std::ssize(pageArr_)) return false;
    stat_ = STAT_ACTIVE;
    reverse_ = to < from;
    higherPage_ = higher;
    show();
    showFrame(reverse_ ? FRAME_MAX : FRAME_MIN);

    for (const char* holder : {kLowerHolder, kEarlyHolder, kLateHolder}) clip(holder).discardChildren();
    clip(kLowerHolder).add(*pageArr_[lower]);
    clip(reverse_ ? kLateHolder : kEarlyHolder).add(*pageArr_[higher]);
    // Both pages are seen during the turn, so their outstanding pictures are made now instead of
    // frame by frame.
    for (const int page : {to, from}) {
        pageArr_[page]->pictures.loadAll();
        pageArr_[page]->_reload_pageChange();
    }
    return true;
}

void PageChange::play_loop() {
    if (stat_ == STAT_DEACTIVE) return;
    const int last = reverse_ ? FRAME_MIN : FRAME_MAX;
    // Checked before advancing, so the last frame stays up for one tick before the clip hides.
    if (currentFrame() == last) {
        // Cleared before the dispatch, so a listener can start the next turn at once without it
        // being switched off here.
        stat_ = STAT_DEACTIVE;
        hide();
        return dispatch(EVENT_COMPLETE);
    }
    showFrame(currentFrame() + (reverse_ ? -1 : 1));
    // The higher page changes holders at this frame: from early to late going forwards, the other
    // way round in reverse.
    if (currentFrame() == FRAME_KIRIKAE) clip(reverse_ ? kEarlyHolder : kLateHolder).add(*pageArr_[higherPage_]);
    if (std::abs(last - currentFrame()) == FRAME_END_MERGIN) dispatch(EVENT_CHANGED);
}

void PageChange::showFrame(int frame) {
    gotoAndStop(frame);
    // The folds have timelines of their own, which must run backwards too.
    for (Node* child : children()) {
        if (auto* fold = dynamic_cast<Clip*>(child)) fold->gotoAndStop(frame);
    }
}

}  // namespace trm
