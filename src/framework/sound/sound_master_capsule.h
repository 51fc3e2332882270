#pragma once

#include "framework/sound/sound_id.h"

namespace trm {

class SoundMaster;

/// How scenes, pop-ups and stages ask for sounds.
class SoundMaster_capsule {
public:
    explicit SoundMaster_capsule(SoundMaster& soundMaster) : soundMaster_(soundMaster) {}

    void playSE(SOUND_ID id);
    void stopSE(SOUND_ID id);
    void stopSEAll();

    /// A fade of 0 is none. Asking for the track that is already current does nothing.
    void playFadeBGM(SOUND_ID id, int fadeMs = 0);
    void stopFadeBGM(int fadeMs = 0);
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM();
    void volOnBGM();
    void resetBGM(SOUND_ID id);

private:
    SoundMaster& soundMaster_;
};

}  // namespace trm
