#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "framework/sound/my_sound.h"
#include "runtime/runtime.h"

namespace trm {

/// The sound engine: effects (SE), each with one channel, and one current track of music (BGM), by text keys.
///
/// While the application is suspended it stands still, and ignores every request to play, stop, resume or mute.
class MySoundManager {
public:
    using Key = const std::string&;

    // clang-format off
    static constexpr double VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4, VOLME_50 = 0.5,
        VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9, VOLME_100 = 1, VOLME_110 = 1.1, VOLME_120 = 1.2,
        VOLME_130 = 1.3, VOLME_140 = 1.4, VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8,
        VOLME_190 = 1.9, VOLME_200 = 2, VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4,
        VOLME_250 = 2.5;
    // clang-format on

    MySoundManager(Runtime& runtime, Audio& audio, std::function<bool()> suspended);

    /// The first registration of a key stands. Nothing is loaded yet.
    void addSE(Key key, SoundRegistration registration) { add(effects_, key, std::move(registration)); }
    void addBGM(Key key, SoundRegistration registration) { add(music_, key, std::move(registration)); }
    void addBGM_loop(Key key, SoundRegistration registration, double loopStartTime);

    /// The current track's key, or "".
    const std::string& nowBGM() const { return nowBGM_; }
    /// A request for the current track does nothing, whatever state that is in.
    void playBGM(Key key) { playFadeBGM(key, 0); }
    void playFadeBGM(Key key, int fadeMs);
    void stopBGM();
    void stopFadeBGM(int fadeMs);
    void chudanBGM() { pause(music_); }
    void rePlayBGM();
    void volOffBGM() { mute(music_, true); }
    void volOnBGM() { mute(music_, false); }

    /// Restarts an effect that is still sounding. One effect more than the cache holds cuts off the oldest.
    void playSE(Key key);
    void stopSE(Key key);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE() { mute(effects_, true); }
    void volOnSE() { mute(effects_, false); }

    /// Releases every sound that is not sounding. A paused one will not be resumed.
    void no_play_del_all();
    /// These stop and release, also while suspended.
    void clearSE(Key key);
    void clearBGM(Key key);
    void clearSEAll();
    void clearBGMAll();

    /// The volume envelope: straight lines between the volumes given for the start, the end and times between.
    void startVolSE(Key key, double volume);
    void endVolSE(Key key, double volume);
    void insertVolSE(Key key, int timeMs, double volume);
    void resetSE(Key key);
    void startVolBGM(Key key, double volume);
    void endVolBGM(Key key, double volume);
    void insertVolBGM(Key key, int timeMs, double volume);
    void resetBGM(Key key);
    /// Makes each pass of a track fade in and out.
    void setLoopFedeBGM(Key key, int fadeMs = 1000);

    std::size_t cacheSEMax = 5;

private:
    using Registry = std::map<std::string, MySound>;

    void add(Registry& registry, Key key, SoundRegistration registration);
    /// Null, with a line in the trace, for a key that is not registered.
    MySound* expect(Registry& registry, Key key);
    MySound* currentTrack();
    void pause(Registry& registry);
    void mute(Registry& registry, bool muted);
    void stepSounds();

    Audio& audio_;
    std::function<bool()> suspended_;
    long passes_ = 0;
    Registry effects_;
    Registry music_;
    std::string nowBGM_;
    /// The effects that playSE() has started and nothing has stopped since.
    std::set<std::string> cacheSEArray_;
    FrameListener perFrame_;
};

}  // namespace trm
