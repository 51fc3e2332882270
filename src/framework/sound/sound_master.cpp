/*
 * Fills the sound engine from the registration table when built, then plays effects as the
 * runtime's cues name them. Table rows and cues both end up as soundKey() text, which is how a cue
 * finds its sound.
 */
#include "framework/sound/sound_master.h"

#include "framework/sound/sound_registrations.h"
#include "runtime/trace.h"

namespace trm {

SoundMaster::SoundMaster(Runtime& runtime, Audio& audio, std::function<bool()> suspended, std::function<int()> soundNg)
    : sm(runtime, audio, std::move(suspended)), soundNg_(std::move(soundNg)) {
    for (const RegisteredSound& sound : readSoundRegistrations(runtime.library())) {
        // Whatever lies outside the music range is registered as an effect.
        if (isMusic(sound.id)) {
            sm.addBGM(soundKey(sound.id), sound.registration);
        } else {
            sm.addSE(soundKey(sound.id), sound.registration);
        }
    }
    cues_ = runtime.soundCue.connect([this](const std::string& name) {
        if (const auto id = soundIdNamed(name)) return playSE(soundKey(*id));
        trace("no sound is named ", name);
    });
}

void SoundMaster::muteSet() {
    // The setting is read afresh here and not watched, so call this again after changing it.
    if (soundNg_() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

void SoundMaster::playFadeBGM(Key key, int fadeMs) {
    trace("playFadeBGM");
    trace("so.data.soundNg:", soundNg_());
    sm.playFadeBGM(key, fadeMs);
}

}  // namespace trm
