/*
 * Shows the captured picture and its text in a timeline pop-up. The caller sets captureBd and
 * shareText before opening, since _open() reads them.
 */
#include "play/capture_pop.h"

#include "runtime/text_field.h"

namespace trm {

CapturePop::CapturePop(const PopUpContext& context) : TimelinePopUp(context, "ui/play/capture_pop") {
    stayActiveWhileClosing();
    clip("_in.container").add(photo_);
}

void CapturePop::_init() {
    TimelinePopUp::_init();
    const ButtonStyle onPress{.trigger = PointerType::press};
    addCloseButton("_in.close_btn", onPress);
    for (const char* button : {"_in.share_btn", "_in.tw_btn", "_in.line_btn"})
        addButton(
            button, [] {}, onPress);
}

void CapturePop::_open() {
    TimelinePopUp::_open();
    photo_.setPicture(captureBd);
    text("_in._text").setText(shareText);
}

// Both holders of the picture let go, and only now, because it is still seen during the closing.
void CapturePop::call_closed() {
    TimelinePopUp::call_closed();
    captureBd = nullptr;
    photo_.setPicture(nullptr);
}

}  // namespace trm
