/*
 * Restarts the card's animation on each opening. Two named calls then drive it: one announces that
 * the card covers the play, the other enables the start button that _open() disabled.
 */
#include "play/title_pop.h"

namespace trm {

TitlePop::TitlePop(const PopUpContext& context) : PopUp(context, "ui/play/title_pop", 0, 0) {
    onCall("call_covered", [this] { dispatch(EVENT_COVERED); });
    onCall("call_frame_end", [this] { node("start_btn").setInputEnabled(true); });
}

void TitlePop::_init() {
    PopUp::_init();
    addEventButton("start_btn", EVENT_SELECT, {.sound = std::nullopt});
}

void TitlePop::_open() {
    PopUp::_open();
    start();
    node("start_btn").setInputEnabled(false);
    clip("haikei.haikei").start();
}

}  // namespace trm
