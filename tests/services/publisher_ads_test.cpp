#include "service_host.h"

namespace trm {
namespace {

using namespace testing;

ServiceOptions filling(AdFill fill, Size screen = {640, 1120}) {
    ServiceOptions options{.screen = screen};
    options.settings.ads.fill = fill;
    return options;
}

TEST(PublisherStartTest, TheFourKindsStartInTurnAndOnlyOnce) {
    ServiceHost host(filling(AdFill::all));
    host.tamsel.Init();
    // A second Init must not double the schedule, so each call below is expected exactly once.
    host.tamsel.Init();
    const std::pair<int, std::string> starts[] = {{1000, "initSDKWithGameName"},
                                                  {2000, "loadBannerWithUnitId"},
                                                  {3500, "loadVideoWithUnitId"},
                                                  {5000, "loadNativeWithUnitId"},
                                                  {6500, "loadInterstitialWithUnitId"}};
    for (const auto& [time, call] : starts) {
        // The times are absolute, so what has already passed is taken off: for the video at 3500
        // the clock stands at 2000, and 1499 ms lead to the moment just before it.
        host.sleep(time - 1 - host.clock.now());
        EXPECT_EQ(host.adCalls(call), 0) << call;
        host.sleep(1);
        EXPECT_EQ(host.adCalls(call), 1) << call;
    }
    EXPECT_THAT(host.takeEvents(), ElementsAre("UparpuInit", "banner_show"));
    EXPECT_THAT(host.ports.extensions.attribution.calls, SizeIs(3));
}

TEST(PublisherStartTest, WithNoFillEachKindIsReloadedThreeTimesAndThenOnlyOnRequest) {
    ServiceHost host(filling(AdFill::none));
    host.tamsel.Init();
    host.sleep(600'000);
    for (const std::string kind : {"Banner", "Video", "Native", "Interstitial"})
        EXPECT_EQ(host.adCalls("load" + kind + "WithUnitId"), 4) << kind;

    host.network.fill = AdFill::all;
    host.takeEvents();
    const Lifetime owner;
    // Asking for an ad that isn't there fails at once but also requests a new load. The callback
    // belongs to a video that never plays, so it must not be called.
    EXPECT_FALSE(host.ads.PlayVideo(
        "", [](bool) { ADD_FAILURE(); }, owner));
    EXPECT_FALSE(host.ads.isIntersitialReadyL1());
    host.ads.showNative(0, 0, 600, 500);
    EXPECT_THAT(host.takeEvents(), ElementsAre("reward_btn_click_fail", "native_show"));
    EXPECT_THAT(host.takeTokens(), IsEmpty());

    host.sleep(0);
    EXPECT_TRUE(host.ads.isVideoReady() && host.ads.isIntersitialReadyL1() && host.ads.isNativeReady());
    // The native ad that was asked for too early is now loaded, but it must not pop up by itself
    // afterwards.
    EXPECT_FALSE(host.onOverlay("native_ad"));
}

TEST(BannerTest, ItLiesAtTheBottomOfTheScreenAndAboveAGestureBar) {
    // The stage is 1120 high and centred, so half of the extra height lies below it: 1280 gives
    // 1120 + 80 = 1200, and 1300 gives 1120 + 90 = 1210, less 14 for the gesture bar. The banner
    // is 100 high and sits on that edge.
    for (const auto& [screen, bottom] : {std::pair(Size{640, 1280}, 1200), std::pair(Size{640, 1300}, 1210 - 14)}) {
        ServiceHost host(filling(AdFill::all, screen));
        host.startAds();
        ASSERT_TRUE(host.onOverlay("banner_ad"));
        EXPECT_EQ(host.onOverlay("banner_ad")->position(), (Point{0, bottom - 100.0}));
        host.ads.hideBanner();
        EXPECT_FALSE(host.onOverlay("banner_ad"));
    }
}

struct PublisherAdsTest : Test, ServiceHost {
    // The screen is twice the 640 x 1120 stage, so that pixels and stage units differ and a mix-up
    // would show.
    PublisherAdsTest() : ServiceHost(filling(AdFill::all, {1280, 2240})) { startAds(); }

    bool playVideo() {
        return ads.PlayVideo(
            "", [this](bool rewarded) { outcomes.push_back(rewarded ? "reward" : "none"); }, *owner,
            [this] { outcomes.push_back("failed"); });
    }

    // Optional, so that a test can end the owner's lifetime while a video is still running.
    std::optional<Lifetime> owner{std::in_place};
    std::vector<std::string> outcomes;
};

TEST_F(PublisherAdsTest, TheNativeAdCoversTheGivenPixels) {
    ads.showNative(100, 400, 600, 500);
    ASSERT_TRUE(onOverlay("native_ad"));
    // Pixels are halved on this screen: 100, 400, 600, 500 become 50, 200, 300, 250.
    EXPECT_EQ(onOverlay("native_ad")->globalMatrix().map(Rect{0, 0, 600, 500}), (Rect{50, 200, 300, 250}));
    EXPECT_THAT(takeTokens(), ElementsAre(settings.analytics.NATIVE_SHOW_TOKEN));
    ads.hideNative();
    EXPECT_FALSE(onOverlay("native_ad"));
}

TEST_F(PublisherAdsTest, AnInterstitialHoldsPlayMusicAndTouchesUntilItIsClosed) {
    int closed = 0;
    int gameTaps = 0;
    clicks.addEventListenerDown(runtime.root(), [&] { ++gameTaps; });
    ASSERT_TRUE(ads.showIntersitial([&] { ++closed; }));
    frames(200);
    // The points lie in the ad, near the lower edge and outside the stage; none may close the ad
    // or reach the game, which gameTaps confirms at the end.
    for (const Point point : {Point{320, 560}, {320, 1100}, {-500, 2000}}) tap(point);
    EXPECT_TRUE(ads.isInterPlaying);
    EXPECT_FALSE(musicPlays());

    tapOn(onOverlay("interstitial_ad.close_btn"));
    EXPECT_FALSE(ads.isInterPlaying);
    EXPECT_TRUE(musicPlays());
    EXPECT_TRUE(ads.isIntersitialReadyL1());
    EXPECT_THAT(takeEvents(), ElementsAre("inter_show_success"));
    EXPECT_THAT(takeTokens(), ElementsAre(settings.analytics.INTERSITIAL_SHOW_COUNT_TOKEN));

    // A report that arrives after the close must not call the callback a second time, while the
    // following tap must reach the game again.
    report(0);
    tap({320, 560});
    frames();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(PublisherAdsTest, AnInterstitialThatFailsToShowCountsAsClosed) {
    network.failsToShow = true;
    bool closed = false;
    ads.showIntersitial([&] { closed = true; });
    // The failure isn't handled inside the call: the ad counts as playing until the next frame,
    // and then the close callback runs and the music returns.
    EXPECT_TRUE(ads.isInterPlaying);
    frames();
    EXPECT_FALSE(ads.isInterPlaying);
    EXPECT_TRUE(closed && musicPlays());
}

TEST(InterstitialTest, OneThatIsShownBeforeItsStaggeredStartStillEnds) {
    ServiceHost host(filling(AdFill::all));
    host.tamsel.Init();
    host.sleep(2000);
    // The regular start is at 6500 ms, so nothing is loaded yet. The answer is ignored here
    // because the question itself requests the load that sleep then completes.
    host.ads.isIntersitialReadyL1();
    host.sleep(0);
    ASSERT_TRUE(host.ads.isIntersitialReadyL1() && host.ads.showIntersitial({}));
    host.tapOn(host.onOverlay("interstitial_ad.close_btn"));
    EXPECT_FALSE(host.ads.isInterPlaying);
}

TEST_F(PublisherAdsTest, AVideoRewardsOnceAfterThreeSeconds) {
    ASSERT_TRUE(playVideo());
    // At 24 frames a second three seconds are 72 frames: after 71 there is no outcome, and the
    // next frame brings the reward.
    frames(71);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_FALSE(musicPlays());

    frames();
    EXPECT_THAT(outcomes, ElementsAre("reward"));
    EXPECT_FALSE(onOverlay("video_ad"));
    EXPECT_TRUE(musicPlays());
    EXPECT_TRUE(ads.isVideoReady());
    EXPECT_THAT(takeEvents(), ElementsAre("reward_btn_click_success", "reward_show_success"));
    EXPECT_THAT(takeTokens(), ElementsAre(settings.analytics.VIDEO_SHOW_COUNT_TOKEN));
    EXPECT_EQ(ports.extensions.gameAnalytics.calls.back(), (Call{"designEvent", {"show video"}}));

    // A repeated reward report for a finished video must not pay out again.
    report(R"({"what":6,"reward_status":"1"})");
    EXPECT_THAT(outcomes, SizeIs(1));
}

TEST_F(PublisherAdsTest, AVideoThatIsClosedEarlyOrRefusedEarnsNothing) {
    playVideo();
    frames(30);
    tapOn(onOverlay("video_ad.close_btn"));
    network.withholdsReward = true;
    playVideo();
    frames(100);
    EXPECT_THAT(outcomes, ElementsAre("none", "none"));
    EXPECT_THAT(takeEvents(), Contains("reward_show_fail").Times(2));
}

TEST_F(PublisherAdsTest, AVideoThatFailsToShowGivesTheMusicBackAndCanEarnNothingLater) {
    network.failsToShow = true;
    playVideo();
    frames();
    EXPECT_TRUE(musicPlays());
    // The failed video is over, so a reward report that comes late must find nobody to reward.
    report(R"({"what":6,"reward_status":"1"})");
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(PublisherAdsTest, AVideoThatOutlivesItsOwnerCallsNobody) {
    playVideo();
    // Once the owner is gone neither callback may run, but the layer still has to finish the video
    // and give the music back.
    owner.reset();
    frames(100);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(musicPlays());
}

TEST_F(PublisherAdsTest, WithTheSoundOffAVideoLeavesTheMusicAloneButAnInterstitialDoesNot) {
    so.data["soundNg"] = 1;
    playVideo();
    EXPECT_TRUE(musicPlays());
    // The video ends within these frames, so what stops the music next is the interstitial.
    frames(100);
    ads.showIntersitial({});
    EXPECT_FALSE(musicPlays());
}

TEST_F(PublisherAdsTest, SwitchedOffOnlyTheVideoIsLeft) {
    ads.no_ads = true;
    ads.showBanner();
    ads.showNative(0, 0, 600, 500);
    EXPECT_FALSE(ads.showIntersitial({}) || ads.isInterPlaying);
    // startAds emptied the list, so an empty one proves that none of the three requests got as far
    // as the ad extension.
    EXPECT_THAT(network.calls, IsEmpty());
    EXPECT_TRUE(playVideo());
}

}  // namespace
}  // namespace trm
