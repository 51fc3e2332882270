/*
 * Both buttons go through one answer: OK is announced and the pop-up stays open for its owner to
 * close, while the close button asks for the closing itself.
 */
#include "popups/hint_reward_kakunin_pop.h"

namespace trm {

HintRewardKakuninPop::HintRewardKakuninPop(const PopUpContext& context)
    : TimelinePopUp(context, "ui/hints/hint_reward_kakunin_pop") {}

void HintRewardKakuninPop::_init() {
    TimelinePopUp::_init();
    addButton("_in.ok_btn", [this] { answer(true); }, {.sound = std::nullopt});
    addButton("_in.close_btn", [this] { answer(false); }, {.sound = std::nullopt});
}

void HintRewardKakuninPop::_open() {
    TimelinePopUp::_open();
    okFlg_ = false;
}

void HintRewardKakuninPop::answer(bool ok) {
    if (okFlg_) return;
    // Only an OK latches, so further presses do nothing until the next _open clears the flag.
    okFlg_ = ok;
    if (ok) {
        dispatch(EVENT_OK);
    } else {
        requestClose();
    }
    playSE(SOUND_ID::SYSTEM_BUTTON);
}

}  // namespace trm
