/*
 * Adds a hint button to the shared result pop-up and starts its clips in two steps, some on
 * opening and the stamp in call_opened().
 */
#include "play/gameover_pop.h"

#include "framework/frame_counter.h"
#include "services/ads/tamsel_ad_manager.h"

namespace trm {

GameoverPop::GameoverPop(const Services& services)
    : ResultPop(services, "ui/results/gameover_pop", Color::rgb(0x46528c)) {}

void GameoverPop::_init() {
    ResultPop::_init();
    const auto askForHint = [this] {
        dispatch(EVENT_HINT);
        services_.tamselAdManager.hideNative();
    };
    addButton("hint_btn", askForHint, {.scale = 0.95});
    // The product comes before the division, since 3 / 2 alone would be 1 in integers.
    revealAfter(DEFALT_FPS * 3 / 2, "hint_btn");
}

void GameoverPop::_open() {
    ResultPop::_open();
    for (const char* part : {"logo", "logo_effect", "hr"}) clip(part).start();
    if (stage() == kRetroStage) playSE(SOUND_ID::EFFECT_FC_GAMEOVER);
}

void GameoverPop::call_opened() {
    ResultPop::call_opened();
    clip("stamp").start();
}

}  // namespace trm
