/*
 * Turns button presses into events, using a clip that holds two layouts. The constructor hides the
 * layout that is not wanted, and _init() wires the buttons of the other. A hint press is held in a
 * flag until the menu has closed; the other choices are sent on the press.
 */
#include "play/menu_pop.h"

#include <utility>

namespace trm {

MenuPop::MenuPop(const PopUpContext& context, bool withNarabikae)
    : TimelinePopUp(context, "ui/play/menu_pop"), withNarabikae_(withNarabikae) {
    node(withNarabikae ? "_in" : "_in2").hide();
}

void MenuPop::_init() {
    TimelinePopUp::_init();
    const std::string layout = withNarabikae_ ? "_in2." : "_in.";
    addCloseButton(layout + "close_btn");
    addButton(layout + "hint_btn", [this] {
        hintFollows_ = true;
        requestClose();
    });
    addEventButton(layout + "retry_btn", EVENT_RETRY);
    addEventButton(layout + "select_btn", EVENT_SELECT);
    for (const char* button : {"share_btn", "tw_btn", "line_btn"}) addEventButton(layout + button, EVENT_SHARE);
    // Wired in both cases, though its layout is hidden without withNarabikae.
    addButton("_in2.narabikae_btn", [this] {
        dispatch(EVENT_NARABIKAE);
        requestClose();
    });
    // The content keeps this one hidden.
    addEventButton("license_btn", EVENT_LICENSE);
}

void MenuPop::_open() {
    TimelinePopUp::_open();
    hintFollows_ = false;
}

void MenuPop::call_closed() {
    TimelinePopUp::call_closed();
    // Clears the flag as it reads it, so one hint press sends one event, and closing by another
    // button sends none.
    if (std::exchange(hintFollows_, false)) dispatch(EVENT_HINT);
}

}  // namespace trm
