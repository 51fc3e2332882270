/*
 * Shows each page as a frame of the `_in` clip, and keeps the page buttons visible only from the
 * end of the opening to the start of the closing.
 */
#include "popups/license_pop.h"

namespace trm {
namespace {

constexpr int kCloseFrameEnd = 23;

void setUsable(Clip& button, bool usable) {
    button.gotoAndStop(usable ? "FRAME_ON" : "FRAME_OFF");
    button.setInputEnabled(usable);
}

}  // namespace

LicensePop::LicensePop(const PopUpContext& context) : TimelinePopUp(context, "ui/popups/license_pop", kCloseFrameEnd) {}

void LicensePop::_init() {
    TimelinePopUp::_init();
    addCloseButton("close_btn", {.trigger = PointerType::press, .scale = 1});
    addButton("prev_btn", [this] { showPage(pageNo_ - 1); });
    addButton("next_btn", [this] { showPage(pageNo_ + 1); });
    // Sets the frame and both buttons for the starting page, which _open does not do.
    showPage(pageNo_);
}

void LicensePop::_open() {
    TimelinePopUp::_open();
    showPageButtons(false);
}

void LicensePop::call_opened() {
    TimelinePopUp::call_opened();
    showPageButtons(true);
}

void LicensePop::_close() {
    TimelinePopUp::_close();
    showPageButtons(false);
}

void LicensePop::showPage(int pageNo) {
    // The clamp lets the buttons ask for one page less or more without a check of their own.
    pageNo_ = std::clamp(pageNo, PAGE_MIN, PAGE_MAX);
    setUsable(clip("prev_btn"), pageNo_ > PAGE_MIN);
    setUsable(clip("next_btn"), pageNo_ < PAGE_MAX);
    // Pages count from 0 and frames from 1, so page 1 is frame 2.
    clip("_in").gotoAndStop(pageNo_ + 1);
}

void LicensePop::showPageButtons(bool shown) {
    node("prev_btn").setVisible(shown);
    node("next_btn").setVisible(shown);
}

}  // namespace trm
