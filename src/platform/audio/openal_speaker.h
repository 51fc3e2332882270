#pragma once

#include <memory>
#include <vector>

#include "platform/audio/speaker.h"
#include "runtime/scheduler.h"

namespace trm {

/// Sound output on OpenAL Soft. Voices stream from their files, so a long piece starts as cheaply as a click.
///
/// There is one at a time, and it must outlive its voices.
class OpenAlSpeaker final : public Speaker {
public:
    static constexpr int kLoopbackRate = 44100;

    /// On the system's sound device. Null when there is none.
    static std::unique_ptr<OpenAlSpeaker> open(Scheduler& scheduler);
    /// On no device: the mix is fetched with render().
    static std::unique_ptr<OpenAlSpeaker> loopback(Scheduler& scheduler);
    ~OpenAlSpeaker() override;

    std::unique_ptr<Voice> play(const std::filesystem::path& file, double offset, double volume) override;
    /// A paused speaker stops mixing, and so costs nothing.
    void setPaused(bool paused);
    /// The next `frames` of a loopback speaker's mix, left and right in turn.
    std::vector<float> render(int frames);

private:
    struct Output;

    OpenAlSpeaker(Scheduler& scheduler, std::unique_ptr<Output> output);

    Scheduler& scheduler_;
    std::unique_ptr<Output> output_;
};

}  // namespace trm
