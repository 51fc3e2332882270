#include "platform/audio/clocked_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/vorbis_file.h"

namespace trm {
namespace {

/// An audible pass completes this many milliseconds early, so that a repeat is queued before the speaker runs dry.
constexpr double kSeamLead = 100;
/// How far the speaker may lag behind the clock without losing the end of a sound.
constexpr std::int64_t kSpeakerLag = 500;

}  // namespace

/// The end of a completed pass, which sounds on by itself.
struct ClockedAudio::Tail {
    Tail(Scheduler& scheduler, std::string name, std::unique_ptr<Voice> ringing, double endsAt)
        : asset(std::move(name)), voice(std::move(ringing)), end(endsAt), removal(scheduler) {}

    const Lifetime& lifetime() const { return life; }

    std::string asset;
    std::unique_ptr<Voice> voice;
    /// On the clock.
    double end;
    Timer removal;
    Lifetime life;
};

class ClockedAudio::Channel final : public SoundChannel {
public:
    Channel(ClockedAudio& audio, const Pass& pass, double length, std::function<void()> completed)
        : audio_(audio),
          asset_(pass.asset),
          offset_(std::clamp(pass.position, 0.0, length)),
          length_(length),
          start_(now()),
          completion_(audio.scheduler_) {
        setVolume(pass.volume);
        findVoice();
        // Never at once: a pass that is empty and repeats must not hold the scheduler for ever.
        const double wait = std::max(1.0, end() - (voice_ ? kSeamLead : 0) - now());
        completion_.start(std::int64_t(std::ceil(wait)),
                          [this, completed = std::move(completed)] { complete(completed); });
        audio_.playing_.push_back(this);
        audio_.started(state());
    }

    ~Channel() override { stop(); }

    double position() const override {
        return stoppedAt_.value_or(std::clamp(offset_ + now() - start_, offset_, length_));
    }
    double volume() const override { return volume_; }
    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, kMaxVolume);
        if (voice_) voice_->setVolume(volume_);
    }

    Pass state() const { return {asset_, position(), volume_}; }

    void stop() {
        stoppedAt_ = position();
        completion_.stop();
        voice_.reset();
        std::erase(audio_.playing_, this);
    }

private:
    double now() const { return double(audio_.scheduler_.clock().now()); }
    double end() const { return start_ + length_ - offset_; }

    /// A pass that begins in the completion of the same asset is its repeat, and goes on in the same voice.
    void findVoice() {
        if (Tail* tail = audio_.completing_.get(); tail && tail->voice && tail->asset == asset_) {
            start_ = std::max(start_, tail->end);
            voice_ = std::move(tail->voice);
            voice_->setVolume(volume_);
            voice_->enqueue(offset_);
        } else if (audio_.speaker_) {
            voice_ = audio_.speaker_->play(audio_.fileOf(asset_), offset_, volume_);
        }
    }

    void complete(const std::function<void()>& completed) {
        ClockedAudio& audio = audio_;  // `completed` may destroy the channel
        if (voice_) {
            audio.tails_.emplace_front(audio.scheduler_, asset_, std::move(voice_), end());
            const auto tail = audio.tails_.begin();
            tail->removal.start(kSpeakerLag, [&audio, tail] { audio.tails_.erase(tail); });
            audio.completing_ = *tail;
        }
        stoppedAt_ = length_;
        stop();
        if (completed) completed();
        audio.completing_ = {};
    }

    ClockedAudio& audio_;
    std::string asset_;
    double offset_;
    double length_;
    /// When the playhead leaves the offset, on the clock.
    double start_;
    double volume_ = 1;
    std::optional<double> stoppedAt_;
    std::unique_ptr<Voice> voice_;
    Timer completion_;
};

class ClockedAudio::Asset final : public Sound {
public:
    Asset(ClockedAudio& audio, std::string name, double length)
        : audio_(audio), name_(std::move(name)), length_(length) {}

    double length() const override { return length_; }
    std::unique_ptr<SoundChannel> play(double offset, double volume, std::function<void()> completed) override {
        return std::make_unique<Channel>(audio_, Pass{name_, offset, volume}, length_, std::move(completed));
    }

private:
    ClockedAudio& audio_;
    std::string name_;
    double length_;
};

ClockedAudio::ClockedAudio(Scheduler& scheduler, std::filesystem::path folder, Speaker* speaker)
    : scheduler_(scheduler), folder_(std::move(folder)), speaker_(speaker) {}

ClockedAudio::~ClockedAudio() = default;

std::unique_ptr<Sound> ClockedAudio::load(std::string_view asset) {
    auto known = lengths_.find(asset);
    if (known == lengths_.end()) known = lengths_.emplace(asset, VorbisFile(fileOf(asset)).length()).first;
    return std::make_unique<Asset>(*this, known->first, known->second);
}

void ClockedAudio::stopAll() {
    while (!playing_.empty()) playing_.back()->stop();
    tails_.clear();
}

std::vector<ClockedAudio::Pass> ClockedAudio::sounding() const {
    std::vector<Pass> passes;
    for (const Channel* channel : playing_) passes.push_back(channel->state());
    return passes;
}

std::filesystem::path ClockedAudio::fileOf(std::string_view asset) const {
    return folder_ / (std::string(asset) + ".ogg");
}

}  // namespace trm
