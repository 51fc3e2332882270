/*
 * Plays Vorbis files through OpenAL as queues of short decoded buffers. play() gives each voice
 * its own decoder and source; from then on enqueue() and a repeating timer both lead to refill(),
 * which frees the buffers already heard, decodes one more piece and starts the source if it is
 * idle. The al* calls name no context and act on the current one, so an Output must have been made
 * current before a voice is created.
 */
#include "platform/audio/openal_speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <deque>

#include "platform/audio/vorbis_file.h"
#include "runtime/ports/audio.h"
#include "runtime/trace.h"

namespace trm {
namespace {

/// A voice decodes one piece at a time, in about a millisecond, and keeps enough queued to outlast a scene's build.
constexpr double kPieceMilliseconds = 400;
// Five pieces of 400 ms hold up to two seconds of sound. A refill adds one piece at most, so a new
// voice gets its first at once and the other four over the next four ticks, about 200 ms.
constexpr int kPiecesQueued = 5;
constexpr std::int64_t kRefillInterval = 50;

/// The sound drivers write their complaints about a missing device straight to standard error.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    // Member initialisers run before the constructor's body, so this duplicates the real standard
    // error before dup2 replaces it.
    int original_ = dup(STDERR_FILENO);
};

/// OpenAL would place a mono sound in a room, and so play it softer than a stereo one.
std::vector<std::int16_t> doubled(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> stereo(2 * mono.size());
    // Two samples a, b become a, a, b, b: index 3 reads mono[1].
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = mono[i / 2];
    return stereo;
}

class StreamedVoice final : public Voice {
public:
    StreamedVoice(Scheduler& scheduler, VorbisFile file, ALuint source)
        : file_(std::move(file)), source_(source), refill_(scheduler) {
        // OpenAL caps a source's gain at AL_MAX_GAIN, which is 1 unless set.
        alSourcef(source_, AL_MAX_GAIN, float(SoundChannel::kMaxVolume));
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        refill_.repeat(kRefillInterval, [this] { refill(); });
    }

    ~StreamedVoice() override {
        // Stopping turns every queued buffer into a processed one, so that all of them can be
        // unqueued and deleted before the source goes.
        alSourceStop(source_);
        dropPlayedPieces();
        alDeleteSources(1, &source_);
    }

    void setVolume(double volume) override { alSourcef(source_, AL_GAIN, float(volume)); }

    void enqueue(double offset) override {
        passes_.push_back(offset);
        // Without waiting for the timer, so that a new voice is heard at once. If the queue is
        // full, the offset just waits in passes_.
        refill();
    }

private:
    ALint state(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source_, what, &value);
        return value;
    }

    void refill() {
        // Asked first: a source that has stopped by now has played all its pieces, and must not begin them again.
        const bool playing = state(AL_SOURCE_STATE) == AL_PLAYING;
        dropPlayedPieces();
        // Counted after the played pieces are dropped, since OpenAL includes them in the queue
        // until they are unqueued.
        if (state(AL_BUFFERS_QUEUED) >= kPiecesQueued) return;
        const std::vector<std::int16_t> samples = nextPiece();
        if (!samples.empty()) {
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            // OpenAL copies the samples, so the vector may end with this call.
            alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), ALsizei(samples.size() * sizeof(samples[0])),
                         file_.sampleRate());
            alSourceQueueBuffers(source_, 1, &buffer);
        }
        // Covers both the first piece and a source that ran dry because refills came late.
        if (!playing && state(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
    }

    /// In stereo. Empty when every pass has been read.
    std::vector<std::int16_t> nextPiece() {
        // An empty read ends a pass, and the loop goes straight on to the next one, so no silence
        // is queued between them. A pass of 1000 ms yields 400, 400 and 200 ms, then the empty
        // read.
        while (reading_ || !passes_.empty()) {
            if (!reading_) {
                file_.seek(passes_.front());
                passes_.pop_front();
            }
            std::vector<std::int16_t> samples = file_.read(kPieceMilliseconds);
            reading_ = !samples.empty();
            if (reading_) return file_.channels() == 1 ? doubled(samples) : samples;
        }
        return {};
    }

    void dropPlayedPieces() {
        std::vector<ALuint> buffers(std::size_t(state(AL_BUFFERS_PROCESSED)));
        if (buffers.empty()) return;
        // A buffer cannot be deleted while it is still queued on a source.
        alSourceUnqueueBuffers(source_, ALsizei(buffers.size()), buffers.data());
        alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
    }

    VorbisFile file_;
    ALuint source_;
    /// The offsets of the passes that are not yet begun.
    std::deque<double> passes_;
    // True while a pass is partly read; only when it is false does nextPiece() seek.
    bool reading_ = false;
    // Declared last, so it is destroyed before the members its callback uses.
    Timer refill_;
};

}  // namespace

// The context is declared after the device and so is destroyed first, as alcCloseDevice requires.
// Without a device no context is created, so callers need only test the context.
struct OpenAlSpeaker::Output {
    Output(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, [](ALCcontext* ending) {
              // A context must not be current when it is destroyed.
              alcMakeContextCurrent(nullptr);
              alcDestroyContext(ending);
          }) {}

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
};

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::open(Scheduler& scheduler) {
    // The lambda bounds the muting: standard error is restored before the trace below.
    auto output = [] {
        const MutedStandardError muted;
        return std::make_unique<Output>(alcOpenDevice(nullptr), nullptr);
    }();
    if (!output->context) {
        trace("There is no sound device; playing in silence.");
        return nullptr;
    }
    return std::unique_ptr<OpenAlSpeaker>(new OpenAlSpeaker(scheduler, std::move(output)));
}

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::loopback(Scheduler& scheduler) {
    // Pairs of name and value, ended by a zero. Stereo floats are what render() expects.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             kLoopbackRate,
                             0};
    auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!output->context) return nullptr;
    return std::unique_ptr<OpenAlSpeaker>(new OpenAlSpeaker(scheduler, std::move(output)));
}

OpenAlSpeaker::OpenAlSpeaker(Scheduler& scheduler, std::unique_ptr<Output> output)
    : scheduler_(scheduler), output_(std::move(output)) {
    alcMakeContextCurrent(output_->context.get());
}

OpenAlSpeaker::~OpenAlSpeaker() = default;

std::unique_ptr<Voice> OpenAlSpeaker::play(const std::filesystem::path& file, double offset, double volume) {
    // Opened before the source is generated: if the file is refused, the exception leaves no
    // source behind.
    VorbisFile stream(file);
    ALuint source = 0;
    alGenSources(1, &source);
    // Sources are limited in number; when none is left the name stays 0.
    if (source == 0) return nullptr;
    auto voice = std::make_unique<StreamedVoice>(scheduler_, std::move(stream), source);
    // Set before enqueue(), which starts the sound, so that the first piece is not heard at the
    // wrong volume.
    voice->setVolume(volume);
    voice->enqueue(offset);
    return voice;
}

void OpenAlSpeaker::setPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device.get());
}

std::vector<float> OpenAlSpeaker::render(int frames) {
    // Two floats a frame: 441 frames are 882 floats, or 10 ms at the loopback rate.
    std::vector<float> samples(2 * std::size_t(frames));
    alcRenderSamplesSOFT(output_->device.get(), samples.data(), frames);
    return samples;
}

}  // namespace trm
