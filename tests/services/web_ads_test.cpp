/*
 * Tests the ads that are web pages: which page each kind requests, when it is shown, reloaded or
 * hidden, where its links lead, and the interstitial that appears after idle time. WebAdsTest
 * points an AdManager at a loopback server, whose page and exclusion list the tests replace as
 * they go. Most tests start the footer, move the clock and compare the number of page requests
 * with the expected ticks. HouseInterstitialTest adds the overlay and notes its start and end.
 */
#include "runtime/leaves.h"
#include "service_host.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "services/ads/inter_ad_mc.h"

namespace trm {
namespace {

using namespace testing;

const std::string footerPath = "/ad/trm/trm_fotter.php";

ServiceOptions tallPhone() {
    // At twice the stage width the page sizes are in halved pixels, which makes the visible area
    // 1200 high: it reaches 40 above the 1120 stage and 40 below it, down to 1160.
    ServiceOptions options{.screen = {1280, 2400}, .display = {640, 1200}};
    options.facts.runtimeVersion = "AND 32,0,0,116";
    options.settings.ads.fill = AdFill::all;
    return options;
}

struct WebAdsTest : Test, ServiceHost {
    WebAdsTest() : ServiceHost(tallPhone()) {
        server.reply("/api_v1/ad_ng_list.php", " /inside \r\n\r\nother");
        servePage("ad");
    }

    void servePage(const std::string& title, const std::string& link = "", int status = 200) {
        // The prefix serves the page of every kind of ad. The title matters because an ad judges
        // by it whether the page is a real one, and the link gives the taps a target.
        server.reply("/ad/", "<title>" + title + "</title><a href=\"" + link + "\">a link to tap</a>", status);
    }
    std::size_t loads() {
        // Lets requests that are already under way finish first, so that they are counted.
        sleep(0);
        return server.requests(footerPath).size();
    }
    bool shown(const Ad& ad) {
        sleep(0);
        // An ad counts as hidden without a view as well as with one that lies wholly off the
        // screen.
        return ad.view() && !ad.view()->viewport().intersected(runtime.screenArea()).empty();
    }

    LoopbackServer server;
    AdManager manager{context, ads, server.host(), 77, "trm", "1.2.3"};
    Ad& footer = manager.addFotter();
};

TEST_F(WebAdsTest, EachKindAsksForItsOwnPageAtItsOwnSize) {
    struct Kind {
        Ad& ad;
        std::string file;
        std::string keys;
        Size size;
    };
    const Kind kinds[] = {
        {footer, "fotter", "", {640, 100}},
        {manager.addHeader(), "header", "", {640, 100}},
        {manager.addRectangle(601), "600_500", "&width=601", {601, 500}},
        {manager.addInFeed(), "feed", "&icon_width=100&all_width=420&bgcolor=FFFFFF&textcolor=000000", {420, 100}},
        {manager.addNativeWide(200), "300_180", "&width=200&bgcolor=000000&textcolor=FFFFFF", {200, 120}},
        {manager.addIcon(), "icon", "&width=100&bgcolor=000000&icon_no=1", {100, 100}},
    };
    for (const Kind& kind : kinds) {
        // Loads the page without starting the ad, so it must be complete and still out of sight.
        kind.ad._reload_sec_over();
        EXPECT_FALSE(shown(kind.ad)) << kind.file;
        EXPECT_TRUE(kind.ad.is_conmplete());
        // Just the size is compared. The wide native ad keeps the proportion 300 to 180, so a
        // width of 200 gives 200 * 180 / 300 = 120.
        EXPECT_THAT(kind.ad.view()->viewport(), FieldsAre(_, _, kind.size.width, kind.size.height));
        EXPECT_THAT(server.requests("/ad/").back(),
                    MatchesRegex("/ad/trm/trm_" + kind.file +
                                 R"(.php\?app_id=77&c_h=2400&c_w=1280&s_h=1120&s_w=640&d_h=1200&d_w=640)" + kind.keys +
                                 "&v_no=1.2.3&airVer=32&platform=native&xram=[0-9]+&ad_id="));
    }
    EXPECT_THROW(Ad(context, manager, "", 29, 1, 1), std::invalid_argument);
}

TEST_F(WebAdsTest, AnAdStartsOnlyWhereItHasAPlace) {
    Ad& rectangle = manager.addRectangle();
    Box placeholder({0, 0, 600, 500}, Color::transparent());
    // An ad may stick out by 200 to the left and no more: at -201 it must not start, nor without a
    // placeholder, while at -200 it does and takes over the placeholder's place and size.
    placeholder.setPosition({-201, 300});
    rectangle._start();
    rectangle._start(&placeholder);
    EXPECT_FALSE(shown(rectangle) || manager.sinsaCheck());
    placeholder.setX(-200);
    rectangle._start(&placeholder);
    ASSERT_TRUE(shown(rectangle) && manager.sinsaCheck());
    EXPECT_EQ(rectangle.view()->viewport(), (Rect{-200, 300, 600, 500}));
}

TEST_F(WebAdsTest, TheFooterReloadsEveryMinuteWhileStartedAndKeepsCountingWhileStopped) {
    footer._start();
    ASSERT_TRUE(shown(footer));
    // The visible area ends at 1160, and the footer is 100 high.
    EXPECT_EQ(footer.view()->viewport(), (Rect{0, 1060, 640, 100}));
    sleep(59'999);
    EXPECT_EQ(loads(), 1U);
    sleep(1);
    EXPECT_EQ(loads(), 2U);

    manager._adStopAll();
    // Ticks come every 10 s from the first start. This pause ends at 365 s, between two ticks, so
    // the restart shows the old page without loading; the overdue reload follows at 370 s.
    sleep(305'000);
    EXPECT_FALSE(shown(footer));
    footer._start();
    EXPECT_TRUE(shown(footer));
    EXPECT_EQ(loads(), 2U);
    sleep(5000);
    EXPECT_EQ(loads(), 3U);
}

TEST_F(WebAdsTest, AFailedPageStaysHiddenAndIsAskedForAtEveryTick) {
    // A server error counts as a failure even when the title looks good.
    servePage("a good title", "", 500);
    footer._start();
    std::size_t expected = 1;
    // These pages come with status 200, so it is the title that gives the failures away. A failed
    // page is asked for again after 10 s instead of a minute, which adds one load per round until
    // "ad" succeeds.
    for (const char* title : {"", "404", "Not here", "ページがありません", "ad"}) {
        EXPECT_FALSE(shown(footer)) << "before " << title;
        servePage(title);
        sleep(10'000);
        EXPECT_EQ(loads(), ++expected);
    }
    EXPECT_TRUE(shown(footer));
}

TEST_F(WebAdsTest, AHangingLoadBlocksTheNextForFiveSeconds) {
    sleep(0);
    networkPatience = {};
    server.hang(footerPath);
    footer._start();
    ASSERT_TRUE(server.waitUntil([&] { return loads() == 1; }));
    server.reply(footerPath, "<title>ad</title>");
    sleep(4999);
    // At 4999 ms the hanging load still blocks, so this call makes no request. The one at 5000 ms
    // does, which makes two loads in all and not three.
    footer._reload();
    sleep(1);
    networkPatience = std::chrono::seconds(5);
    footer._reload();
    EXPECT_TRUE(shown(footer));
    EXPECT_EQ(loads(), 2U);
}

TEST_F(WebAdsTest, ASuspensionHidesItAndStopsItsTickUntilTheResume) {
    footer._start();
    for (const bool disposing : {false, true}) {
        const std::size_t before = loads();
        suspended = true;
        // With the flag set the suspension costs one more load: besides the reload after a minute
        // the page has to be fetched anew. Without it the old page is shown again.
        manager.fukki_no_ad = disposing;
        manager._adChudanAll();
        sleep(600'000);
        EXPECT_FALSE(shown(footer));
        EXPECT_EQ(loads(), before);

        suspended = false;
        manager._adActiveAll();
        EXPECT_TRUE(shown(footer));
        sleep(60'000);
        EXPECT_EQ(loads(), before + (disposing ? 2 : 1));
    }
}

TEST_F(WebAdsTest, OnlyAWebLinkThatIsNotExcludedOpensTheBrowser) {
    struct Case {
        std::string link;
        bool opens;
        bool staysInside;
    };
    // The exclusion list of this fixture holds "/inside" with spaces around it, so the match also
    // depends on the entry being trimmed. A link that contains the entry is followed within the
    // ad.
    server.reply("/inside", "<title>inside</title>");
    const Case cases[] = {{"https://shop.example/item?id=1", true, false},
                          {"file:///etc/passwd", false, false},
                          {"javascript:alert(1)", false, false},
                          {"intent://scan/#Intent;end", false, false},
                          {"/inside/page", false, true}};
    footer._start();
    for (const Case& sample : cases) {
        sleep(0);
        servePage("ad", sample.link);
        footer._reload();
        ASSERT_TRUE(shown(footer));
        // The footer begins at 1060, so this hits the link text 18 below its upper edge.
        tap({30, 1078});
        sleep(0);
        // The exchange empties the record for the next case; opens turns into an expected count of
        // 1 or 0.
        EXPECT_THAT(std::exchange(device.openedLinks, {}), Contains(sample.link).Times(sample.opens)) << sample.link;
        EXPECT_EQ(footer.view()->title(), sample.staysInside ? "inside" : "ad") << sample.link;
    }
}

TEST(WebAdsWithoutListTest, EveryLinkStaysInside) {
    LoopbackServer server;
    server.reply("/ad/", "<title>ad</title><a href='/shop'>a link to tap</a>");
    ServiceHost host;
    AdManager manager(host.context, host.ads, server.host(), 1, "trm", "");
    manager.addFotter()._start();
    host.sleep(0);
    // On this 1120 high screen the footer begins at 1020, so the tap is again 18 below its edge.
    // With no list to go by, even an ordinary link must not open the browser.
    host.tap({30, 1038});
    host.sleep(0);
    EXPECT_THAT(server.requests("/shop"), SizeIs(1));
    EXPECT_THAT(host.device.openedLinks, IsEmpty());
}

struct HouseInterstitialTest : WebAdsTest {
    HouseInterstitialTest() {
        const auto noting = [this](const std::string& what) {
            // The text is captured by value because the returned function is called long after
            // this one has ended.
            return [this, what](bool, int kind) { notices.push_back(what + std::to_string(kind)); };
        };
        manager.useInterAdMC(noting("start"), noting("end"));
        overlay().setHouchiDispSec(60);
    }
    InterAdMC& overlay() { return *manager.interAdMC; }

    std::vector<std::string> notices;
};

TEST_F(HouseInterstitialTest, WithoutAPageItOnlyCountsIdleFrames) {
    // A reference, so that each check reads the current count.
    const int& idle = manager.houchiFPSCntNow;
    frames(1439);
    EXPECT_EQ(idle, 1439);
    // The limit is 60 s * 24 = 1440 frames. The count starts over there even though there is no
    // page to show, so 1439 + 11 leaves 10.
    frames(11);
    EXPECT_EQ(idle, 10);
    suspended = true;
    // Suspended frames neither count as idle nor reset the count; a tap does reset it, and
    // switching the overlay off holds it at 0.
    frames(10);
    EXPECT_EQ(idle, 10);
    suspended = false;
    tap({320, 500});
    frames(3);
    EXPECT_EQ(idle, 3);
    overlay().setHouchiOn(false);
    frames(10);
    EXPECT_EQ(idle, 0);

    EXPECT_FALSE(manager._start_interAdMC() || overlay().visible());
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(HouseInterstitialTest, SwitchingItOnAgainLeavesOtherTouchesRegistered) {
    int taps = 0;
    clicks.addEventListener(runtime.root().emplace<Region>(Rect{0, 0, 100, 100}, Region::Kind::tap), [&] { ++taps; });
    // Switching on registers the overlay's own touch handling anew. That must not remove the
    // listener above or make it fire twice.
    for (int i = 0; i < 2; ++i) {
        overlay().setHouchiOn(true);
        frames();
    }
    tap({50, 50});
    frames();
    EXPECT_EQ(taps, 1);
}

TEST_F(HouseInterstitialTest, GivenAPageItCoversTheBannersAndPausesTheMusicUntilItIsClosed) {
    // Needed for the music that is checked below and for a loaded native ad, which the overlay
    // shows together with the page.
    startAds();
    footer._start();
    overlay().ad = &manager.addRectangle();
    overlay().setHouchiDispSec(1);
    // One second of idling is 24 frames.
    frames(24);
    EXPECT_TRUE(manager._is_disp_interAdMC() && onOverlay("native_ad"));
    EXPECT_FALSE(shown(footer) || musicPlays());

    tapOn(overlay().find("close_btn"));
    frames();
    EXPECT_FALSE(overlay().visible() || onOverlay("native_ad"));
    EXPECT_TRUE(shown(footer) && musicPlays());
    EXPECT_THAT(notices, ElementsAre("start1", "end1"));
}

TEST(VideoHooksTest, OnIosTheyHoldTheApplicationSuspended) {
    ServiceHost host({.facts = iosFacts()});
    AdManager manager(host.context, host.ads, "", 1, "trm", "");
    std::string steps;
    manager.lifeCycle = {.setChudanSystemFlg = [&](bool on) { steps += on ? "hold " : "let go "; },
                         .chudan = [&] { steps += "suspend "; },
                         .active = [&] { steps += "resume"; }};
    manager._videoStart();
    EXPECT_TRUE(manager.auto_active_ng && manager.fukki_no_ad);
    manager._videoEnd();
    EXPECT_FALSE(manager.auto_active_ng);
    // The hold has to come before the suspend, so that nothing resumes the game during the video,
    // and has to be released before the resume, which it would otherwise block.
    EXPECT_EQ(steps, "hold suspend let go resume");
}

}  // namespace
}  // namespace trm
