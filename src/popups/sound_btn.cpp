/*
 * Keeps a switch clip in step with the stored `soundNg` value, where 0 means on: a toggle flips
 * the value, has the sound master take it up, flushes it and redraws the clip.
 */
#include "popups/sound_btn.h"

#include "data/save/my_sql_lite.h"
#include "framework/button_manager.h"
#include "framework/sound/sound_master.h"
#include "framework/sound/sound_master_capsule.h"
#include "shell/services.h"

namespace trm {

SoundBtn::SoundBtn(Services& services, Clip& clip) : services_(services), clip_(clip) {
    update(soundOn());
}

void SoundBtn::regist() {
    services_.buttonManager.regist(clip_, lifetime_.guard([this] { toggle(); }), PointerType::click, 0.9);
}

void SoundBtn::toggle() {
    // Comes before the flip, so the click is requested under the old setting.
    services_.soundMaster_capsule.playSE(SOUND_ID::SYSTEM_BUTTON);
    const bool on = !soundOn();
    services_.so.data["soundNg"] = on ? 0 : 1;
    services_.soundMaster.muteSet();
    services_.so.flush();
    update(on);
}

void SoundBtn::update(bool on) {
    clip_.gotoAndStop(on ? "FRAME_ON" : "FRAME_OFF");
}

bool SoundBtn::soundOn() const {
    return services_.so.getInt("soundNg") == 0;
}

}  // namespace trm
