/*
 * Each opening looks up the picture for itemNo and puts it into the one icon that the constructor
 * attached, so set itemNo before _open(); a later change shows only at the next opening.
 */
#include "play/item_get_pop.h"

#include "data/bitmap_data_master.h"
#include "shell/services.h"

namespace trm {

ItemGetPop::ItemGetPop(Services& services)
    : TimelinePopUp(services, "ui/play/item_get_pop"), pictures_(services.bitmapDataMaster) {
    stayActiveWhileClosing();
    clip("_in.item_icon").add(icon_);
}

void ItemGetPop::_init() {
    TimelinePopUp::_init();
    addCloseButton("_in.close_btn");
}

void ItemGetPop::_open() {
    TimelinePopUp::_open();
    icon_.setPicture(pictures_.getItemIcon(itemNo));
    node("_in.close_btn").show();
}

void ItemGetPop::_close() {
    TimelinePopUp::_close();
    node("_in.close_btn").hide();
}

}  // namespace trm
