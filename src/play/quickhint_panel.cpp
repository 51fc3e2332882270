/*
 * Slides a note between two resting places, closed and opened. _set() fixes both places and shows
 * the note; a press, _open() or _close() only changes the state, and play_loop() then moves the
 * note and settles the state on arrival.
 */
#include "play/quickhint_panel.h"

#include "data/pro.h"
#include "framework/button_manager.h"
#include "framework/my_funcs.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/text_field.h"
#include "shell/services.h"

namespace trm {
namespace {

// The tags go outside the brackets, so the brackets take the colour too.
std::string withKeyWordsColored(const std::string& hint) {
    return MyFuncs::replaceAll(MyFuncs::replaceAll(hint, "「", "<font color= '#FF7251'>「"), "」", "」</font>");
}

}  // namespace

QuickhintPanel::QuickhintPanel(Services& services, int stageNo) : Clip(services.runtime, "ui/play/quickhint") {
    setName("quickhint_panel");
    hide();
    text("_text").setMarkup(withKeyWordsColored(services.pro.getQuickHintText(stageNo)));
    const auto flip = [this, &sound = services.soundMaster_capsule] {
        if (stat_ != STAT_OPENED && stat_ != STAT_CLOSED) return;
        enter(stat_ == STAT_OPENED ? STAT_CLOSING : STAT_OPENING);
        sound.playSE(SOUND_ID::SYSTEM_BUTTON);
    };
    services.buttonManager.regist(*this, flip, PointerType::press);
}

void QuickhintPanel::_set(int openedX) {
    openedX_ = openedX;
    setX(openedX + DEFX_CLOSED);
    enter(STAT_CLOSED);
    show();
}

void QuickhintPanel::_open() {
    if (stat_ == STAT_CLOSED) enter(STAT_OPENING);
}

void QuickhintPanel::_close() {
    if (stat_ == STAT_OPENED) enter(STAT_CLOSING);
}

void QuickhintPanel::play_loop() {
    if (stat_ != STAT_OPENING && stat_ != STAT_CLOSING) return;
    const bool opening = stat_ == STAT_OPENING;
    const int target = opening ? openedX_ : openedX_ + DEFX_CLOSED;
    const double distance = std::trunc(target - x());
    // Covers half of what is left: 520 becomes 260, then 130, then 65. Halving would not land
    // exactly on the target, so a distance under 5 is closed in one step.
    if (std::abs(distance) >= 5) return setX(x() + distance / 2);
    setX(target);
    enter(opening ? STAT_OPENED : STAT_CLOSED);
}

// State changes go through here so that input stays in step with them: the note takes presses only
// at rest.
void QuickhintPanel::enter(Stat stat) {
    stat_ = stat;
    setInputEnabled(stat == STAT_OPENED || stat == STAT_CLOSED);
}

}  // namespace trm
