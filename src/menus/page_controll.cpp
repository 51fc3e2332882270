/*
 * Centres the dots in a row, and on each update plays the old page's marker shut before the new
 * one's open.
 */
#include "menus/page_controll.h"

#include <utility>

#include "runtime/text_field.h"

namespace trm {

void PageControll::_init(int count, int spacing) {
    for (int page = 0; page < count; ++page) {
        Clip& dot = holder_.emplace<Clip>(holder_.runtime(), "ui/PageControllObj");
        dot.setName("dot" + std::to_string(page));
        // Seven dots at a spacing of 60 run from -180 to 180; dividing by 2.0 keeps the half step
        // of an even count.
        dot.setX((page - (count - 1) / 2.0) * spacing);
        objArr_.push_back(&dot);
    }
}

void PageControll::update(int page) {
    for (const Clip* dot : objArr_) dot->clip("_in").gotoAndStop("FRAME_CLOSED");
    // Before the first update the old page is -1, which playMarker ignores.
    playMarker(std::exchange(activePageNo_, page), "FRAME_CLOSING");
    playMarker(page, "FRAME_OPENING");
}

void PageControll::playMarker(int page, std::string_view label) {
    if (page < 0 || page >= std::ssize(objArr_)) return;
    Clip& marker = objArr_[page]->clip("_in");
    marker.gotoAndPlay(label);
    marker.text("_in.no_text").setText(std::to_string(page + 1));
    marker.show();
}

}  // namespace trm
