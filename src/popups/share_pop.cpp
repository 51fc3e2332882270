/*
 * Fits the owner's picture into a box measured once from the layout, and forgets picture, text and
 * type on closing, so they are set before each opening.
 */
#include "popups/share_pop.h"

#include "runtime/text_field.h"

namespace trm {

SharePop::SharePop(const PopUpContext& context)
    : TimelinePopUp(context, "ui/popups/share_pop"),
      holder_(clip("_in.photo_container._in")),
      photoMax_(holder_.localBounds()) {
    stayActiveWhileClosing();
    // Added only after photoMax_ is measured, or the photo would count in the box.
    holder_.add(photo_);
}

void SharePop::_init() {
    TimelinePopUp::_init();
    addCloseButton("_in.close_btn", {.trigger = PointerType::press});
    for (const char* button : {"_in.share_btn", "_in.tw_btn", "_in.line_btn"}) {
        addButton(button, [] {}, {.sound = std::nullopt});
    }
}

void SharePop::_open() {
    TimelinePopUp::_open();
    node("_in.photo_container.waku").setVisible(type == TYPE_SITUATION);
    if (shareBd) {
        const Rect& area = shareBd->area();
        // The smaller ratio fits the whole picture: an area of 300 by 100 in a box of 150 by 100
        // gives min(0.5, 1) = 0.5.
        const double scale = std::min(photoMax_.width / area.width, photoMax_.height / area.height);
        photo_.setPicture(shareBd);
        photo_.setScale(scale);
        photo_.setPosition(area.center() * -scale);
    }
    TextField& field = text("_in._text");
    if (!shareText.empty()) field.setText(shareText);
    field.setScroll(0);
}

void SharePop::_close() {
    TimelinePopUp::_close();
    shareBd = nullptr;
    shareText.clear();
    type = TYPE_SITUATION;
}

}  // namespace trm
