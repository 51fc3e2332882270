/*
 * Checks the bridges between the game and the platform's extensions in both directions. Calls go
 * out through a `ServiceHost` that records them, so the tests can compare names and arguments for
 * each platform. Status reports come in through `report`, and the listeners add to a string or a
 * count that shows which of them ran and in what order.
 */
#include "service_host.h"

namespace trm {
namespace {

using namespace testing;

TEST(TamselAdvertTest, EachPlatformGetsTheArgumentsThatItExpects) {
    // Makes the same calls on a host of the given platform and returns what reached the extension.
    // Android gets the unit names and no splash; iOS gets the splash and the size of the native
    // ad, but no unit when hiding.
    const auto callsOn = [](const DeviceFacts& facts) {
        ServiceHost host({.facts = facts});
        TamselAdvert& advert = host.tamsel.advert;
        advert.sdkInitWithAppId("app", "0", "default");
        advert.hideBanner("B");
        advert.startNativeWithUnitId(100, 50, "N");
        advert.showNativeWithUnidId("1", "2", "3", "4", "N");
        advert.hideNative("N");
        advert.showSplash("a", "b");
        advert.receiveAdjustData("data");
        return host.network.calls;
    };
    EXPECT_THAT(callsOn(androidFacts()), ElementsAre(Call{"initSDKWithGameName", {"app", "0", "default"}},
                                                     Call{"hideBanner", {"B"}}, Call{"loadNativeWithUnitId", {"N"}},
                                                     Call{"showNativeWithUnitId", {"1", "2", "3", "4", "N"}},
                                                     Call{"hideNative", {"N"}}, Call{"receiveAdJustData", {"data"}}));
    EXPECT_THAT(
        callsOn(iosFacts()),
        ElementsAre(Call{"initSDKWithGameName", {"app"}}, Call{"hideBanner"},
                    Call{"loadNativeWithUnitId", {100.0, 50.0, "N"}}, Call{"showNativeWithUnitId", {"N"}},
                    Call{"hideNative"}, Call{"showNativeSplash", {"a", "b"}}, Call{"receiveAdJustData", {"data"}}));
    EXPECT_THAT(callsOn(desktopFacts()), IsEmpty());
    // The system's name alone is not enough: an iPhone OS on x86_64 gets no calls, like the
    // desktop.
    EXPECT_THAT(callsOn({.manufacturer = "iOS", .os = "iPhone OS x86_64"}), IsEmpty());
}

TEST(TamselAdvertTest, AMissingOrFailingExtensionMeansNoAds) {
    ServiceOptions options;
    // Empty names leave the host with no extension to call, so questions get a fallback answer;
    // below, the extension is there but its calls fail.
    options.settings.extensions = {"", "", "", "", "", ""};
    ServiceHost without(options);
    without.startAds();
    EXPECT_FALSE(without.ads.isVideoReady());
    EXPECT_EQ(without.tamsel.advert.sdkVersion(), "Tamsel-Function-sdkVersion-Not a Android/iOS module");

    ServiceHost failing;
    failing.network.error = "broken";
    failing.startAds();
    EXPECT_FALSE(failing.ads.isVideoReady());
}

TEST(TamselAdvertTest, AnyStatusTextReachesTheRightListenerOrNone) {
    ServiceHost host;
    std::string heard;
    TamselAdvert& advert = host.tamsel.advert;
    advert.setInterstitialCloseListener([&] { heard += "0"; });
    advert.setInterstitialDidLoadListener([&] { heard += "3"; });
    advert.setVideoCloseListener([&](const std::string&) { heard += "replaced"; });
    // Setting a listener replaces the one before it, and an empty function, as for the
    // interstitial show below, leaves none.
    advert.setVideoCloseListener([&](const std::string& status) { heard += "6:" + status; });
    advert.setReceiveUnitExtraListerner([&](const std::string& extra) { heard += "41:" + extra; });
    advert.setInterstitialShowListener([&] { heard += "emptied"; });
    advert.setInterstitialShowListener({});

    // A code may be a number or text, and a fraction is cut off, so 3.9 is 3. In a readable
    // object, a code that is missing or not a number counts as 0 and reaches the close listener. A
    // code out of range, a text that is not an object or one that cannot be parsed reaches nobody.
    // The last case nests 100,000 brackets, which could exhaust the stack of a parser that
    // recurses.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"what":"3"})", "3"},
        {R"({"what":3.9})", "3"},
        {R"({})", "0"},
        {R"({"what":"soon"})", "0"},
        {R"({"what":6,"reward_status":1})", "6:1"},
        {R"({"what":6,"reward_status":null})", "6:"},
        {R"({"what":41,"unit_extra":"x","app_extra":"y"})", "41:x"},
        {R"({"what":1})", ""},
        {R"({"what":42})", ""},
        {R"({"what":-7})", ""},
        {R"({"what":1e300})", ""},
        {R"([{"what":3}])", ""},
        {R"({"what":3)", ""},
        {"", ""},
        {"\xff\xfe", ""},
        {R"({"a":)" + std::string(100'000, '['), ""},
    };
    for (const auto& [level, expected] : cases) {
        // The exchange empties `heard` for the next case, and the message is cut so that a failure
        // does not print the long one.
        host.report(level);
        EXPECT_EQ(std::exchange(heard, ""), expected) << level.substr(0, 60);
    }
}

TEST(TamselAdvertTest, TheDisplayLinkCodesActOnlyThroughAHostWithHooks) {
    ServiceHost host({.facts = iosFacts()});
    std::string steps;
    TamselAdvert& advert = host.tamsel.advert;
    advert.setXcodeDidSendZeroListerner([&] { steps += "zero "; });
    advert.setxcodeDidSendSixtyListerner([&] { steps += "sixty "; });

    // With no hooks set, even the two listeners above stay silent.
    advert.setMain({});
    for (const int code : {23, 24}) host.report(code);
    EXPECT_EQ(steps, "");
    EXPECT_EQ(host.adCalls("stopDisplayLink"), 0);

    advert.setMain({.StopGame = [&] { steps += "stop "; }, .ActiveGame = [&] { steps += "active "; }});
    for (const int code : {23, 24}) host.report(code);
    // The hook runs before the listener for both codes, and the display link is stopped once in
    // all.
    EXPECT_EQ(steps, "stop zero active sixty ");
    EXPECT_EQ(host.adCalls("stopDisplayLink"), 1);
}

TEST(AnalyticsShareTest, EventsGoOutEverywhereAndTheRestOnIosOnly) {
    for (const DeviceFacts& facts : {iosFacts(), androidFacts(), desktopFacts()}) {
        ServiceHost host({.facts = facts});
        RecordingExtension& extension = host.ports.extensions.analytics;
        AnalyticsShareExtension& share = host.tamsel.analyticsShare;
        // The answer is there on all three platforms, so a false elsewhere than on iOS means that
        // the extension was not asked.
        extension.answers.emplace("isShowCross", true);

        share.eventWithLabel("event", "");
        share.SendTaskWithUrlString("link");
        EXPECT_EQ(share.isShowCross(), facts.isIos());
        std::deque<Call> expected{{"eventWithLabel", {"event", ""}}, {"sendTask", {"link"}}, {"isShowCross"}};
        // Keeps the event alone, the one call that Android and the desktop pass on.
        if (!facts.isIos()) expected.resize(1);
        EXPECT_EQ(extension.calls, expected);

        int cancelled = 0;
        share.setShareResultCancelListener([&] { ++cancelled; });
        // One of these four reports counts as a cancel, on all three platforms; the object without
        // a code and the bare number must not add to it.
        for (const char* level : {R"({"what":2})", R"({"what":4})", "{}", "2"}) extension.report(level);
        host.sleep(0);
        EXPECT_EQ(cancelled, 1);
    }
}

}  // namespace
}  // namespace trm
