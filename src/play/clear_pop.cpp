/*
 * Fills and starts the result of a cleared stage in two steps. _open() chooses the hero and the
 * guardian by the stage and starts them, while call_opened() sets off the logo, the confetti and
 * the stamp. The sound waits until call_clearSound is called by name.
 */
#include "play/clear_pop.h"

#include "framework/settings.h"
#include "services/analytics/tamsel_analytics.h"

namespace trm {
namespace {

/// The morning exercises, whose stamp goes onto the attendance card.
constexpr int kRadioCardStage = 27;

// The names of a child of "hr" and a child of "hogosha" that appear together.
struct Pair {
    const char* hr;
    const char* hogosha;
};

// Stages without a case, such as 8, get the default pair. A new pair must name clips that "hr" and
// "hogosha" contain, as _open() looks them up by these names.
Pair pairOf(int stage) {
    switch (stage) {
        case 7: return {"hr_black", "sensei_default"};
        case 9: return {"hr_formal", "wedding"};
        case 11: return {"hr_default", "trmmama"};
        case 14: return {"hr_default", "madonna_mimamori"};
        case 15: return {"hr_default", "girl_mimamori"};
        case 16:
        case 26: return {"hr_taisoufuku", "sensei_jaji"};
        case 17: return {"hr_rpg", "trmmama_rpg"};
        case 18: return {"hr_halloween", "sensei_witch"};
        case 20: return {"hr_default", "kaiga"};
        case 21:
        case 22: return {"hr_default", "trmmama_epuron"};
        case 27: return {"hr_taisou", "taisou_card"};
        case 29: return {"hr_peace", "sensei_jaji"};
        default: return {"hr_default", "sensei_default"};
    }
}

}  // namespace

ClearPop::ClearPop(const Services& services) : ResultPop(services, "ui/results/clear_pop", Color::rgb(0xfff4d8)) {
    onCall("call_clearSound", [this] { call_clearSound(); });
}

void ClearPop::_init() {
    ResultPop::_init();
    for (const char* button : {"share_btn", "tw_btn", "line_btn"}) addEventButton(button, EVENT_SHARE);
    addEventButton("lineAt_btn", EVENT_LINEAT);
}

void ClearPop::_open() {
    services_.tamselAnalytics.Adjust_Event(services_.settings.analytics.FINISH_TOKEN);
    ResultPop::_open();
    // Holds the logo at its first frame until call_opened() starts it.
    clip("logo").gotoAndStop(1);
    const Pair pair = pairOf(stage());
    clip("hr").clip(pair.hr).start();
    clip("hogosha").clip(pair.hogosha).start();
}

void ClearPop::call_opened() {
    ResultPop::call_opened();
    clip("logo").start();
    clip("confetti").start();
    // Stage 27 has its stamp inside "hogosha", where its pair also puts "taisou_card".
    clip(stage() == kRadioCardStage ? "hogosha.taisou_stamp" : "stamp").start();
}

void ClearPop::call_clearSound() {
    playSE(stage() == kRetroStage ? SOUND_ID::EFFECT_FC_CLEAR : SOUND_ID::SYSTEM_CLEAR);
}

}  // namespace trm
