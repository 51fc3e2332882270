/*
 * Registers and plays sounds under free text keys through the SoundMaster it is given.
 * Registration goes straight to the master's engine, while playback uses the master's own calls,
 * so both kinds of sound share one engine and one mute state. A key has to be added before it is
 * played.
 */
#pragma once

#include "framework/sound/sound_master.h"

namespace trm {

/// Shortcuts by text key, for sounds that are not in the table. Its fades take a second.
class SoundDG {
public:
    using Key = SoundMaster::Key;

    explicit SoundDG(SoundMaster& soundMaster) : master_(soundMaster) {}

    // Music defaults to a volume of 0.3 and effects to 0.8, so that music stays behind them.
    void addBGM(Key key, const std::string& asset, double startTime, int loops, double volume = 0.3) {
        master_.sm.addBGM(key, {asset, startTime, loops, volume});
    }
    void addSE(Key key, const std::string& asset, double startTime, int loops, double volume = 0.8) {
        master_.sm.addSE(key, {asset, startTime, loops, volume});
    }
    void setLoopFade(Key key, int fadeMs = 1000) { master_.sm.setLoopFedeBGM(key, fadeMs); }
    void playSE(Key key) { master_.playSE(key); }
    void stopSE(Key key) { master_.stopSE(key); }
    void playBGM(Key key) { master_.playBGM(key); }
    void stopBGM() { master_.stopBGM(); }
    void playFadeBGM(Key key) { master_.playFadeBGM(key); }
    void stopFadeBGM() { master_.stopFadeBGM(); }

private:
    // Held by reference, so the master must outlive this object.
    SoundMaster& master_;
};

}  // namespace trm
