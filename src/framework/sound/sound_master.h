#pragma once

#include "framework/sound/my_sound_manager.h"

namespace trm {

/// Owns the sound engine, registers content/sounds/registrations.tsv with it, and plays what frame scripts cue.
/// Its keys are those of soundKey(); game code goes through SoundMaster_capsule.
class SoundMaster {
public:
    using Key = MySoundManager::Key;

    /// `suspended` tells whether the application is away, and `soundNg` reads the stored setting: 1 is off.
    /// Throws ContentError for a broken table.
    SoundMaster(Runtime& runtime, Audio& audio, std::function<bool()> suspended, std::function<int()> soundNg);

    /// Applies the stored setting to music and effects.
    void muteSet();

    void playBGM(Key key) { sm.playBGM(key); }
    void playFadeBGM(Key key, int fadeMs = 1000);
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int fadeMs = 1000) { sm.stopFadeBGM(fadeMs); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void resetBGM(Key key) { sm.resetBGM(key); }
    void clearBGM(Key key) { sm.clearBGM(key); }
    void clearBGMAll() { sm.clearBGMAll(); }

    void playSE(Key key) { sm.playSE(key); }
    void stopSE(Key key) { sm.stopSE(key); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void resetSE(Key key) { sm.resetSE(key); }
    void clearSE(Key key) { sm.clearSE(key); }
    void clearSEAll() { sm.clearSEAll(); }

    MySoundManager sm;

private:
    std::function<int()> soundNg_;
    Connection cues_;
};

}  // namespace trm
