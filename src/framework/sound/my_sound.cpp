/*
 * Plays one sound on one channel and moves its volume along a fade or an envelope. _play() and
 * _rePlay() both go through startPass(), whose completion callback starts the next pass until the
 * registered number is reached. sound_loop() must be called each frame for the volume to move.
 */
#include "framework/sound/my_sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trm {

// A fade-in to 0.8 with length 10 gives 0.4 at count 5; a fade-out from 0.8 gives 0.56 at count 3.
double MySound::Fade::level() const {
    // A fade shorter than one step has length 0, and is over at its first step.
    const double done = count == 0 ? 0 : count >= length ? 1 : double(count) / length;
    return volume * (out ? 1 - done : done);
}

MySound::MySound(Audio& audio, long& passes, SoundRegistration registration)
    : audio_(audio), passes_(passes), registration_(std::move(registration)) {}

void MySound::load() {
    if (!sound_) sound_ = audio_.load(registration_.asset);
}

int MySound::soundLen() {
    load();
    return std::max(0, int((sound_->length() - registration_.startTime) / kStepMs));
}

void MySound::_play(int fadeMs) {
    if (!offFlg_) {
        nowPos_ = 0;
        // An envelope takes precedence: while one is set, the fade-in time is ignored.
        if (fadeMs > 0 && envelope_.empty()) fade_ = Fade{false, defVol(), fadeMs / kStepMs};
    }
    const bool fromLoopStart = registration_.loopStartTime > 0 && loop_cnt_ > 0;
    startPass(fromLoopStart ? registration_.loopStartTime : registration_.startTime);
}

void MySound::startPass(double position) {
    load();
    channel_.reset();
    chudan_position_.reset();
    const double volume = offFlg_ ? 0 : fade_ ? fade_->level() : steadyVolume();
    channel_ = sound_->play(position, volume, [this] { onPlaybackComplete(); });
    lastPlayTime_ = ++passes_;
}

void MySound::onPlaybackComplete() {
    if (++loop_cnt_ < registration_.loops) return _play();
    channel_.reset();
}

void MySound::_stop() {
    channel_.reset();
    // The envelope and the mute flag are kept, and apply to the next play.
    sound_.reset();
    chudan_position_.reset();
    fade_.reset();
    loop_cnt_ = 0;
}

void MySound::_stop_fade(int fadeMs) {
    // Starting from the current volume avoids a jump when a fade-in is cut short.
    if (channel_) fade_ = Fade{true, channel_->volume(), fadeMs / kStepMs};
}

void MySound::_chudan() {
    if (!channel_) return;
    const double position = std::floor(channel_->position());
    // _stop() clears the fade and the paused position, so both are put back after it.
    const auto fade = fade_;
    _stop();
    chudan_position_ = position;
    fade_ = fade;
}

void MySound::_rePlay() {
    if (paused()) startPass(*chudan_position_);
}

void MySound::setMuted(bool muted) {
    offFlg_ = muted;
    if (channel_) channel_->setVolume(muted ? 0 : steadyVolume());
}

bool MySound::sound_loop() {
    if (!channel_ || offFlg_ || (!fade_ && envelope_.empty())) return false;
    const int step = int(std::ceil(channel_->position() / kStepMs));
    // A playhead at 230 ms is at step 3. Further frames within the same step change nothing.
    if (std::exchange(nowPos_, step) == step) return false;
    if (!fade_) {
        channel_->setVolume(steadyVolume());
        return false;
    }
    const bool over = ++fade_->count >= fade_->length;
    channel_->setVolume(fade_->level());
    return over && std::exchange(fade_, std::nullopt)->out;
}

void MySound::_insert_vol(int timeMs, double volume) {
    // With 40 steps, 50 ms goes to step 1 and 9000 ms to step 40. Step 0 is left to _start_vol().
    setKeyStep(std::min(std::max(timeMs / kStepMs, 1), soundLen()), volume);
}

void MySound::setKeyStep(int step, double volume) {
    envelope_[step] = std::max(volume, 0.0);
}

void MySound::_reset_vol() {
    envelope_.clear();
    _stop();
}

double MySound::steadyVolume() const {
    if (envelope_.empty()) return defVol();
    // The envelope counts from the start time, and holds its outer keys beyond them.
    const int step = nowPos_ - int(registration_.startTime / kStepMs);
    const auto after = envelope_.upper_bound(step);
    if (after == envelope_.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == envelope_.end()) return before->second;
    // Keys 0 at step 0 and 1 at step 10 give 0.4 at step 4.
    return std::lerp(before->second, after->second, double(step - before->first) / (after->first - before->first));
}

}  // namespace trm
