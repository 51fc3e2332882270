#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/ports/audio.h"

namespace trm {

/// How an asset is played. Times are in milliseconds.
struct SoundRegistration {
    std::string asset;
    double startTime = 0;
    /// The number of passes.
    int loops = 1;
    double volume = 1;
    /// When above 0, the second and later passes begin here and not at the start time.
    double loopStartTime = 0;
};

/// One registered sound and its one channel. Only MySoundManager uses it.
///
/// Fades and the envelope move in steps of 100 ms of the playhead, at most one a frame.
class MySound {
public:
    static constexpr int kStepMs = 100;

    /// `passes` counts the passes of all sounds, to tell which began first.
    MySound(Audio& audio, long& passes, SoundRegistration registration);
    MySound(const MySound&) = delete;

    bool sounding() const { return channel_ != nullptr; }
    bool paused() const { return chudan_position_.has_value(); }
    double defVol() const { return registration_.volume; }
    /// When its last pass began, as a count of the passes of all sounds.
    long lastPlayTime() const { return lastPlayTime_; }

    /// Starts a pass, with a fade-in when the time is above 0.
    void _play(int fadeMs = 0);
    /// Also releases the asset.
    void _stop();
    void _stop_fade(int fadeMs);
    void _chudan();
    void _rePlay();
    void setMuted(bool muted);
    /// The per-frame step. True when a fade-out has reached its end.
    bool sound_loop();

    void _start_vol(double volume) { setKeyStep(0, volume); }
    void _end_vol(double volume) { setKeyStep(soundLen(), volume); }
    void _insert_vol(int timeMs, double volume);
    /// Drops the envelope, and stops.
    void _reset_vol();
    /// The steps from the start time to the end. Loads the asset.
    int soundLen();

private:
    struct Fade {
        bool out;
        /// The loud end.
        double volume;
        int length;
        int count = 0;

        double level() const;
    };

    void load();
    void startPass(double position);
    void onPlaybackComplete();
    void setKeyStep(int step, double volume);
    /// The volume outside a fade: the envelope's, or the registered one.
    double steadyVolume() const;

    Audio& audio_;
    long& passes_;
    SoundRegistration registration_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<SoundChannel> channel_;
    std::optional<double> chudan_position_;
    std::optional<Fade> fade_;
    /// The envelope's volumes at its key steps.
    std::map<int, double> envelope_;
    /// The playhead's step when it was last looked at.
    int nowPos_ = 0;
    /// Passes completed since the last stop.
    int loop_cnt_ = 0;
    bool offFlg_ = false;
    long lastPlayTime_ = 0;
};

}  // namespace trm
