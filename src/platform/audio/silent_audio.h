#pragma once

#include <algorithm>

#include "platform/audio/clocked_audio.h"

namespace trm {

/// Audio for tools and tests: nothing is heard, and all that is played is remembered.
class SilentAudio final : public ClockedAudio {
public:
    SilentAudio(Scheduler& scheduler, std::filesystem::path folder)
        : ClockedAudio(scheduler, std::move(folder)),
          recording_(started.connect([this](const Pass& pass) { played.push_back(pass); })) {}

    /// Makes up an asset that needs no file.
    void define(const std::string& asset, double milliseconds) { lengths_[asset] = milliseconds; }

    int timesPlayed(std::string_view asset) const { return int(std::ranges::count(played, asset, &Pass::asset)); }
    bool isSounding(std::string_view asset) const { return std::ranges::count(sounding(), asset, &Pass::asset) > 0; }

    /// Every pass as it began, in order. A test may clear it.
    std::vector<Pass> played;

private:
    Connection recording_;
};

}  // namespace trm
