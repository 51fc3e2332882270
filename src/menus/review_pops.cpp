/*
 * Wires the buttons: an answer or a refusal requests the close and then dispatches its event,
 * while the review button leaves the closing to whoever listens.
 */
#include "menus/review_pops.h"

namespace trm {

void AnkePop::_init() {
    TimelinePopUp::_init();
    const auto addAnswer = [this](std::string_view path, std::string_view type) {
        addButton(path, [this, type] {
            requestClose();
            dispatch(type);
        });
    };
    addAnswer("_in.btn0", EVENT_GOOD);
    addAnswer("_in.btn1", EVENT_NOTBAD);
    addAnswer("_in.btn2", EVENT_BAD);
}

void ReviewPop::_init() {
    TimelinePopUp::_init();
    addEventButton("_in.review_btn", EVENT_OK);
    addButton("_in.close_btn", [this] {
        requestClose();
        dispatch(EVENT_CANCEL);
    });
}

void ThanksPop::_init() {
    TimelinePopUp::_init();
    // Silent, because _close plays the button sound itself and the two would sound together.
    addCloseButton("_in.close_btn", {.sound = std::nullopt});
}

void ThanksPop::_close() {
    TimelinePopUp::_close();
    playSE(SOUND_ID::SYSTEM_BUTTON);
}

}  // namespace trm
