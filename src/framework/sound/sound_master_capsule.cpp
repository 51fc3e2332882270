/*
 * Turns the sound ids used by game code into the engine's text keys and passes each request to the
 * SoundMaster. It keeps no state of its own; the one decision made here is whether music starts or
 * stops with a fade.
 */
#include "framework/sound/sound_master_capsule.h"

#include "framework/sound/sound_master.h"
#include "runtime/trace.h"

namespace trm {

void SoundMaster_capsule::playSE(SOUND_ID id) {
    soundMaster_.playSE(soundKey(id));
}

void SoundMaster_capsule::stopSE(SOUND_ID id) {
    soundMaster_.stopSE(soundKey(id));
}

void SoundMaster_capsule::stopSEAll() {
    soundMaster_.stopSEAll();
}

void SoundMaster_capsule::playFadeBGM(SOUND_ID id, int fadeMs) {
    trace("playFadeBGM");
    // With the default of 0 the track starts through playBGM, so the master's own default of 1000
    // ms never applies here.
    if (fadeMs == 0) return soundMaster_.playBGM(soundKey(id));
    soundMaster_.playFadeBGM(soundKey(id), fadeMs);
}

void SoundMaster_capsule::stopFadeBGM(int fadeMs) {
    if (fadeMs == 0) return soundMaster_.stopBGM();
    soundMaster_.stopFadeBGM(fadeMs);
}

void SoundMaster_capsule::chudanBGM() {
    soundMaster_.chudanBGM();
}

void SoundMaster_capsule::rePlayBGM() {
    soundMaster_.rePlayBGM();
}

void SoundMaster_capsule::volOffBGM() {
    soundMaster_.volOffBGM();
}

void SoundMaster_capsule::volOnBGM() {
    soundMaster_.volOnBGM();
}

void SoundMaster_capsule::resetBGM(SOUND_ID id) {
    soundMaster_.resetBGM(soundKey(id));
}

}  // namespace trm
