/*
 * Tests sound on two levels. SilentAudio looks at playheads and completions as the clock moves,
 * without any samples; SpeakerTest measures what the OpenAL loopback speaker renders. There
 * ClockedAudio plays tones from the source folder through the speaker, and listen renders and
 * advances the clock in turns of ten milliseconds, so that sound and timers keep step. The results
 * are judged by their level or sample by sample against the decoded file.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/audio/openal_speaker.h"
#include "platform/audio/vorbis_file.h"
#include "runtime/content/content_error.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SilentAudio, ChannelsKeepTheirPlayheadsAndCompleteOnTime) {
    TestHost host;
    host.audio.define("bell", 1000);
    std::vector<std::int64_t> completions;
    const auto play = [&](double offset) {
        return host.audio.load("bell")->play(offset, 1, [&] { completions.push_back(host.clock.now()); });
    };

    const auto whole = play(0), rest = play(300), beyond = play(5000);
    auto dropped = play(0);
    host.sleep(200);
    EXPECT_EQ(rest->position(), 500);
    dropped.reset();
    host.sleep(2000);
    // The bell lasts 1000 ms, so a start at 300 completes at 700. A start beyond the end completes
    // at 1, not inside the call to play, and the dropped channel does not complete at all.
    EXPECT_THAT(completions, ElementsAre(1, 700, 1000));
    EXPECT_EQ(whole->position(), 1000);

    const auto stopped = play(0);
    host.sleep(250);
    host.audio.stopAll();
    host.sleep(2000);
    // Stopping freezes the playhead where it was and brings no completion, so the count below
    // stays at three.
    EXPECT_EQ(stopped->position(), 250);
    EXPECT_EQ(completions.size(), 3u);
    EXPECT_FALSE(host.audio.isSounding("bell"));
}

TEST(SilentAudio, AMissingOrBrokenAssetIsAContentError) {
    TestHost host;
    // The text begins with the mark of an Ogg page but no page follows, so the mark alone must not
    // pass for a sound.
    host.write("sounds/broken.ogg", "OggS and no more");
    EXPECT_THAT([&] { host.audio.load("none"); }, ThrowsMessage<ContentError>(HasSubstr("none.ogg: there is no")));
    EXPECT_THAT([&] { host.audio.load("broken"); }, ThrowsMessage<ContentError>(HasSubstr("broken.ogg: is not")));
}

/// Listens to the real mixer. The tones are 441 Hz at a level of 0.2 for 3 s, in stereo at the mixer's rate and in mono
/// at half of it; they were made with `sox -n -r RATE -c CHANNELS FILE synth 3 sine 441 vol 0.2`.
class SpeakerTest : public testing::Test, public TestHost {
protected:
    static constexpr int rate = OpenAlSpeaker::kLoopbackRate;

    /// The left channel of the next `milliseconds`, a multiple of ten. A game that is `stalled` runs no timers.
    std::vector<float> listen(int milliseconds, bool stalled = false) {
        std::vector<float> left;
        for (int passed = 0; passed < milliseconds; passed += 10) {
            // Ten milliseconds are rate / 100 frames. Left and right samples alternate, hence the
            // step of two below.
            const std::vector<float> mix = speaker->render(rate / 100);
            for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
            // advanceTo moves the clock alone, while sleep also lets the due timers run.
            stalled ? clock.advanceTo(clock.now() + 10) : sleep(10);
        }
        return left;
    }

    // Gives the peak of a sine from its mean square: at a peak of 0.2 that is 0.02, and the root
    // of 2 * 0.02 is 0.2 again. The samples must not be empty, as the sum is divided by their
    // number.
    static double level(const std::vector<float>& samples) {
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        return std::sqrt(2 * energy / double(samples.size()));
    }

    std::filesystem::path tones = sourceFolder() / "tests/platform/tones";
    std::unique_ptr<OpenAlSpeaker> speaker = OpenAlSpeaker::loopback(runtime.scheduler());
    // Declared last because it is built from tones and speaker; being destroyed first, it also
    // never outlives the speaker it points to.
    ClockedAudio output{runtime.scheduler(), tones, speaker.get()};
};

TEST_F(SpeakerTest, VolumeScalesTheAssetsOwnLevelUpToTwoAndAHalf) {
    for (const char* asset : {"stereo", "mono"}) {
        const auto channel = output.load(asset)->play(0, 1, {});
        // The tones have a level of 0.2, so 2.5 gives 0.5; 9.0 must give the same, as the volume
        // is capped there.
        for (const auto& [volume, expected] : {std::pair{1.0, 0.2}, {0.5, 0.1}, {2.5, 0.5}, {9.0, 0.5}, {0.0, 0.0}}) {
            channel->setVolume(volume);
            // Discards the first 100 ms after the change, in which the old volume may still be
            // heard.
            listen(100);
            EXPECT_NEAR(level(listen(100)), expected, 0.01) << asset << " at " << volume;
        }
    }
}

TEST_F(SpeakerTest, APassSoundsFromItsOffsetToTheEndThoughItsCompletionDropsTheChannel) {
    std::unique_ptr<SoundChannel> channel = output.load("mono")->play(2000, 1, [&] { channel.reset(); });
    listen(970);
    // Of the 1000 ms left after the offset, 970 have passed and the completion has already dropped
    // the channel. The tone must still sound for the rest of its length.
    EXPECT_EQ(channel, nullptr);
    EXPECT_NEAR(level(listen(20)), 0.2, 0.01);
    listen(30);
    EXPECT_LT(level(listen(1000)), 0.001);
}

TEST_F(SpeakerTest, RepeatsFollowWithoutALostOrDoubledSample) {
    const auto sound = output.load("stereo");
    // The passes last 3000, 50, 50 and 1500 ms, together the 4600 that are listened to below.
    std::vector<double> offsets{0, 2950, 2950, 1500};
    std::vector<std::int16_t> expected;
    for (const double offset : offsets) {
        VorbisFile file(tones / "stereo.ogg");
        file.seek(offset);
        std::ranges::copy(file.read(3000), std::back_inserter(expected));
    }

    std::unique_ptr<SoundChannel> channel;
    // Hands itself on as the completion of the pass it starts, so each end begins the next pass
    // until no offset is left.
    const std::function<void()> next = [&] {
        if (offsets.empty()) return;
        channel = sound->play(offsets.front(), 1, next);
        offsets.erase(offsets.begin());
    };
    next();
    const std::vector<float> heard = listen(4600);

    // The mixer may delay all of it by a few samples.
    double least = 1;
    for (int delay = 0; delay < 100; ++delay) {
        double worst = 0;
        // The first 200 samples are skipped, and a delay is given up once it does worse than the
        // best so far. The file's samples are stereo, hence 2 * i, and 16 bits wide, hence the
        // division by 32768.
        for (std::size_t i = 200; i + delay < heard.size() && worst < least; ++i) {
            worst = std::max(worst, std::abs(heard[i + delay] - expected.at(2 * i) / 32768.0));
        }
        least = std::min(least, worst);
    }
    EXPECT_LT(least, 0.002);
}

TEST_F(SpeakerTest, SoundOutlastsASlowFrameAndComesBackAfterALongStall) {
    auto channel = output.load("stereo")->play(0, 1, {});
    listen(300);
    // After 300 ms with timers running, enough sound is queued to last through a second without
    // them and the 100 ms measured next.
    listen(1000, true);
    EXPECT_NEAR(level(listen(100, true)), 0.2, 0.01);

    channel = output.load("stereo")->play(0, 1, {});
    // Here the stall begins right after play, before a timer could run, and the queued sound has
    // run out by the end of the second.
    listen(1000, true);
    EXPECT_LT(level(listen(100, true)), 0.001);
    listen(50);
    // Only about 1150 of the tone's 3000 ms have passed by now, so there is still sound left to
    // come back.
    EXPECT_NEAR(level(listen(500)), 0.2, 0.01);
}

TEST_F(SpeakerTest, StopAllAlsoSilencesWhatRingsOut) {
    const auto ending = output.load("mono")->play(2800, 1, {}), playing = output.load("stereo")->play(0, 1, {});
    // 80 of the first tone's 200 ms are still to come at this point, so without the stop both
    // tones would be heard below.
    listen(120);
    output.stopAll();
    // Leaves the mixer ten milliseconds to fall silent before the level is measured.
    listen(10);
    EXPECT_LT(level(listen(500)), 0.001);
}

}  // namespace
}  // namespace trm
