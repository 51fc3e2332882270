#pragma once

#include <filesystem>
#include <memory>

namespace trm {

/// Sound on its way to the speaker. Destroying it cuts it off.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;
    /// Plays the same file once more, from `offset` milliseconds, without a gap after what is still to sound.
    virtual void enqueue(double offset) = 0;
};

/// What makes channels audible.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Null when no voice is to be had; the channel is then silent.
    virtual std::unique_ptr<Voice> play(const std::filesystem::path& file, double offset, double volume) = 0;
};

}  // namespace trm
