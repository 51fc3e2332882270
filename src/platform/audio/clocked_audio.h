#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/speaker.h"
#include "runtime/ports/audio.h"
#include "runtime/scheduler.h"

namespace trm {

/// Sound channels whose playheads and completions follow the clock, so that the game behaves alike with a speaker,
/// with none, and with one that is unplugged half-way. It must outlive its sounds and channels.
class ClockedAudio : public Audio {
public:
    struct Pass {
        std::string asset;
        /// In milliseconds from the beginning of the asset.
        double position = 0;
        double volume = 1;
    };

    /// An asset is the file `folder`/NAME.ogg. Without a speaker the channels are silent.
    ClockedAudio(Scheduler& scheduler, std::filesystem::path folder, Speaker* speaker = nullptr);
    ~ClockedAudio() override;

    std::unique_ptr<Sound> load(std::string_view asset) override;
    void stopAll() override;
    void setAmbient(bool ambient) override { ambient_ = ambient; }
    bool ambient() const { return ambient_; }

    /// The channels that are playing, as they stand now, the oldest first.
    std::vector<Pass> sounding() const;
    Signal<const Pass&> started;

protected:
    /// Of the assets seen so far, in milliseconds.
    std::map<std::string, double, std::less<>> lengths_;

private:
    class Asset;
    class Channel;
    struct Tail;

    std::filesystem::path fileOf(std::string_view asset) const;

    Scheduler& scheduler_;
    std::filesystem::path folder_;
    Speaker* speaker_;
    bool ambient_ = false;
    std::vector<Channel*> playing_;
    std::list<Tail> tails_;
    /// The tail of the pass whose completion is being told.
    Ref<Tail> completing_;
};

}  // namespace trm
