/*
 * Tests the sound manager against an audio double that records each pass with its asset, start
 * position and volume. SoundEngine registers six effects and two tracks, and time moves on through
 * host.sleep and host.frames. The tests read what is sounding now, or the list of all passes
 * played. The last three tests build a SoundMaster instead, which loads its registrations from a
 * file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/sound/sound_master.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/clip.h"
#include "runtime/content/content_error.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class SoundEngine : public testing::Test {
protected:
    SoundEngine() {
        for (const char* effect : {"1", "2", "3", "4", "5", "6"}) sm.addSE(effect, asset(effect, 1000));
        // The 30'000 is the number of passes and 2 the volume, so fades of this track run between
        // 0 and 2.
        sm.addBGM("main", asset("main", 60'000, 30'000, 2));
        sm.addBGM("other", asset("other", 60'000));
    }

    // Defines the audio as well as returning its registration, so the id can be played at once.
    SoundRegistration asset(const std::string& name, double length, int loops = 1, double volume = 1) {
        host.audio.define(name, length);
        return {name, 0, loops, volume};
    }
    std::string sounding() const {
        std::string names;
        for (const auto& pass : host.audio.sounding()) names += (names.empty() ? "" : " ") + pass.asset;
        return names;
    }
    // Throws when nothing sounds, so a test that expects silence has to use sounding().
    ClockedAudio::Pass channel() const { return host.audio.sounding().at(0); }
    /// The volumes that the only channel goes through.
    std::vector<double> volumesOver(int frames) {
        std::vector<double> volumes;
        // Looks before it moves on a frame, so 24 means 25 looks. Equal neighbours are merged, and
        // the loop ends early once nothing sounds.
        for (; frames >= 0 && !sounding().empty(); --frames, host.frames()) {
            if (volumes.empty() || volumes.back() != channel().volume) volumes.push_back(channel().volume);
        }
        return volumes;
    }
    std::vector<double> startsOfPasses() const {
        std::vector<double> starts;
        for (const auto& pass : host.audio.played) starts.push_back(pass.position);
        return starts;
    }

    TestHost host;
    // Declared before sm, whose callback reads it whenever the manager asks whether it is
    // suspended.
    bool suspended = false;
    MySoundManager sm{host.runtime, host.audio, [this] { return suspended; }};
};

auto Near(const std::vector<double>& values) {
    return Pointwise(DoubleNear(1e-9), values);
}

TEST_F(SoundEngine, ASixthEffectCutsOffTheOneStartedEarliest) {
    // Five effects sound at most, so the second play of 1 cuts off the first one.
    for (const char* effect : {"1", "2", "3", "4", "5", "1"}) sm.playSE(effect);
    EXPECT_EQ(sounding(), "2 3 4 5 1");
    sm.playSE("6");
    EXPECT_EQ(sounding(), "3 4 5 1 6");

    // After a pause the five come back in the order of their ids and no longer count towards the
    // limit, so 2 makes a sixth.
    sm.chudanSEAll();
    sm.rePlaySEAll();
    sm.playSE("2");
    EXPECT_EQ(sounding(), "1 3 4 5 6 2") << "resumed effects are outside the cache";
}

TEST_F(SoundEngine, PassesAreCountedSinceTheLastStop) {
    sm.addSE("dash", asset("dash", 100, 3, 9));
    // A second registration under the same id is ignored; otherwise the asset of 100 ms would play
    // under another name.
    sm.addSE("dash", asset("ignored", 100));
    const auto passesOfOnePlay = [this] {
        host.audio.played.clear();
        sm.playSE("dash");
        // The registered volume of 9 is capped at 2.5.
        EXPECT_EQ(channel().volume, 2.5);
        host.frames(24);
        return host.audio.timesPlayed("dash");
    };
    EXPECT_EQ(passesOfOnePlay(), 3);
    // The three passes of the first play are still counted, so a second play gets only one until
    // no_play_del_all clears the count.
    EXPECT_EQ(passesOfOnePlay(), 1);
    sm.no_play_del_all();
    EXPECT_EQ(passesOfOnePlay(), 3);
}

TEST_F(SoundEngine, LaterPassesBeginAtTheLoopStartAndAResumedOneWhereItPaused) {
    host.audio.define("end", 1000);
    sm.addBGM_loop("end", {"end", 100, 30'000}, 600);
    sm.playBGM("end");
    // The first pass runs from 100 to the end at 1000 in 900 ms. The next begins at 600 and has
    // reached 700 when the pause comes.
    host.sleep(1000);
    sm.chudanBGM();
    host.sleep(5000);
    // Neither a second pause nor a play request may disturb the stored position. Resumed at 700,
    // the pass ends after 300 ms, and the last one starts at 600 within the 350 ms.
    sm.chudanBGM();
    sm.playBGM("end");
    EXPECT_EQ(sounding(), "");
    sm.rePlayBGM();
    host.sleep(350);
    EXPECT_THAT(startsOfPasses(), ElementsAre(100, 600, 700, 600));
}

TEST_F(SoundEngine, FadesMoveInStepsOfThePlayhead) {
    // Steps are 100 ms apart, so 400 ms gives four steps of 0.5. The 499 ms below also gives four,
    // since only whole steps count.
    sm.playFadeBGM("main", 400);
    EXPECT_THAT(volumesOver(24), Near({0, 0.5, 1, 1.5, 2}));
    sm.stopFadeBGM(499);
    // Asking for the track that is fading out does not rescue it.
    sm.playBGM("main");
    EXPECT_THAT(volumesOver(24), Near({2, 1.5, 1, 0.5}));
    EXPECT_EQ(sm.nowBGM(), "");
}

TEST_F(SoundEngine, AFadeShorterThanAStepIsOverAtItsFirst) {
    // 99 ms holds no whole step, so the first step finishes the fade. A pause in between must
    // neither lose nor repeat it.
    sm.playFadeBGM("main", 99);
    sm.chudanBGM();
    sm.rePlayBGM();
    EXPECT_THAT(volumesOver(5), Near({0, 2}));
    sm.stopFadeBGM(99);
    sm.chudanBGM();
    sm.rePlayBGM();
    EXPECT_THAT(volumesOver(5), Near({2}));
    EXPECT_EQ(sm.nowBGM(), "");
}

TEST_F(SoundEngine, APauseHoldsAFadeAndAnotherTrackEndsIt) {
    sm.playBGM("main");
    sm.stopFadeBGM(1000);
    host.frames(6);
    const double paused = channel().volume;
    // Ten steps take 0.2 each from 2, and three have been made after six frames. The 48 paused
    // frames add none.
    EXPECT_NEAR(paused, 1.4, 1e-9);
    sm.chudanBGM();
    host.frames(48);
    sm.rePlayBGM();
    EXPECT_THAT(volumesOver(3), Near({paused, 1.2}));

    // Volume 1 throughout shows that the old fade does not carry over to the new track.
    sm.playBGM("other");
    EXPECT_THAT(volumesOver(48), Near({1}));
    EXPECT_EQ(sounding(), "other");
}

TEST_F(SoundEngine, FadesStandStillWhileMuted) {
    sm.volOffBGM();
    sm.playFadeBGM("main", 1000);
    EXPECT_THAT(volumesOver(5), Near({0}));
    sm.volOnBGM();
    // Once unmuted the track is at full volume at once and does not climb.
    EXPECT_THAT(volumesOver(5), Near({2}));

    sm.volOffBGM();
    sm.stopFadeBGM(500);
    // Two seconds pass and the fade of 500 ms still has not ended the track, because steps are not
    // taken while muted.
    host.frames(48);
    EXPECT_EQ(sm.nowBGM(), "main");
    sm.volOnBGM();
    EXPECT_THAT(volumesOver(24), Near({2, 0}));
    EXPECT_EQ(sm.nowBGM(), "");
}

TEST_F(SoundEngine, APausedTrackThatIsReleasedCanBeAskedForAgain) {
    sm.playBGM("main");
    // Releases only what is not playing, so the track survives here but not after the pause below.
    sm.no_play_del_all();
    EXPECT_EQ(sm.nowBGM(), "main");
    sm.chudanBGM();
    sm.no_play_del_all();
    sm.rePlayBGM();
    EXPECT_EQ(sounding(), "");
    sm.playBGM("main");
    EXPECT_EQ(sounding(), "main");
}

TEST_F(SoundEngine, WhileSuspendedOnlyThePausesAct) {
    sm.playBGM("main");
    sm.playSE("1");
    suspended = true;
    sm.chudanBGM();
    sm.chudanSEAll();
    sm.playSE("2");
    sm.playBGM("other");
    sm.rePlayBGM();
    sm.rePlaySEAll();
    EXPECT_EQ(sounding(), "");
    // Stops, releases and muting are ignored while suspended, so both sounds resume later and the
    // track is still at 2.
    sm.stopBGM();
    sm.stopSEAll();
    sm.no_play_del_all();
    sm.volOffBGM();

    suspended = false;
    sm.rePlayBGM();
    sm.rePlaySEAll();
    EXPECT_EQ(sounding(), "main 1");
    EXPECT_EQ(channel().volume, 2);
}

TEST_F(SoundEngine, AnEnvelopeShapesEachPass) {
    sm.addBGM("short", asset("short", 600));
    sm.setLoopFedeBGM("short", 200);
    sm.playBGM("short");
    // In a pass of 600 ms the first 200 ms rise and the last 200 ms fall, in steps of 100 ms.
    EXPECT_THAT(volumesOver(24), Near({0, 0.5, 1, 0.5, 0}));
    sm.resetBGM("short");
    sm.playBGM("short");
    EXPECT_THAT(volumesOver(24), Near({1}));
}

TEST(Sounds, EveryIdButTheMarkersPlaysItsShippedAsset) {
    Headless host({});
    SoundMaster master(
        host.runtime, host.audio, [] { return false; }, [] { return 0; });
    SoundMaster_capsule sounds(master);
    EXPECT_EQ(soundKey(SOUND_ID::BGM_MAIN) + soundKey(SOUND_ID::SYSTEM_BUTTON) + soundKey(SOUND_ID::EFFECT_POUR_CUP),
              "212137");
    // The ids are numbered without gaps, so the upper bound has to grow with a new id.
    for (int number = 1; number <= 137; ++number) {
        const auto id = SOUND_ID(number);
        const std::string_view name = soundName(id);
        EXPECT_EQ(soundIdNamed(name), id);
        host.audio.played.clear();
        name.starts_with("BGM_") ? sounds.playFadeBGM(id) : sounds.playSE(id);
        // Ends the test before played[0] is read from an empty list. Ids ending in _NO play
        // nothing.
        ASSERT_EQ(host.audio.played.size(), name.ends_with("_NO") ? 0U : 1U) << name;
        if (name.ends_with("_NO")) continue;
        const bool shared = id == SOUND_ID::EFFECT_BALL_BOUND3 || id == SOUND_ID::EFFECT_BALL_BOUND4;
        EXPECT_EQ(host.audio.played[0].asset, shared ? "EFFECT_BALL_BOUND2" : name);
    }
}

TEST(Sounds, AFrameScriptCuesByNameAndTheStoredSettingMutes) {
    TestHost host("chalk: {scripts: {1: sound EFFECT_CHALK}, children: {}}");
    // Mixes a comment row, tabs and a Windows line end, all of which the reader has to accept.
    host.write("sounds/registrations.tsv", "# id, asset ...\nEFFECT_CHALK\tchalk\t30\t1\t1.5\t0\r\n");
    host.audio.define("chalk", 500);
    int soundNg = 1;
    SoundMaster master(
        host.runtime, host.audio, [] { return false; }, [&] { return soundNg; });
    master.muteSet();
    const Clip clip(host.runtime, "t/chalk");
    EXPECT_EQ(host.audio.sounding().at(0).position, 30);
    EXPECT_EQ(host.audio.sounding().at(0).volume, 0);
    // The changed setting has no effect until muteSet reads it again. The sound went on at volume
    // 0 and is turned up without a restart.
    soundNg = 0;
    master.muteSet();
    EXPECT_EQ(host.audio.sounding().at(0).volume, 1.5);
}

TEST(Sounds, ABrokenRowIsNamed) {
    for (const char* row : {"\nEFFECT_NONSENSE a 0 1 1 0", "\nEFFECT_CHALK a 0 1 loud 0"}) {
        TestHost host;
        host.write("sounds/registrations.tsv", row);
        EXPECT_THAT([&] { SoundMaster(host.runtime, host.audio, {}, {}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("registrations.tsv:2")));
    }
}

}  // namespace
}  // namespace trm
