#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace trm {

/// One pass of a sound. Destroying the channel stops it, and then its completion never comes.
class SoundChannel {
public:
    static constexpr double kMaxVolume = 2.5;

    virtual ~SoundChannel() = default;

    /// The playhead, in milliseconds from the beginning of the asset.
    virtual double position() const = 0;
    virtual double volume() const = 0;
    /// From 0 to kMaxVolume; 1 is the asset's own level.
    virtual void setVolume(double volume) = 0;
};

/// A loaded asset. Its channels may outlive it.
class Sound {
public:
    virtual ~Sound() = default;

    /// In milliseconds.
    virtual double length() const = 0;
    /// Plays once from `offset` milliseconds. `completed` comes between frames, and may destroy the channel.
    virtual std::unique_ptr<SoundChannel> play(double offset, double volume, std::function<void()> completed) = 0;
};

/// With no audio device the channels are silent, but they keep their playheads and complete on time.
class Audio {
public:
    virtual ~Audio() = default;

    /// Throws ContentError when the asset is missing or broken.
    virtual std::unique_ptr<Sound> load(std::string_view asset) = 0;
    /// Stops every channel, without completions.
    virtual void stopAll() = 0;
    /// Ambient playback mixes with other applications and obeys the silent switch, where a system has such things.
    virtual void setAmbient(bool ambient) = 0;
};

}  // namespace trm
