/*
 * Runs the services on a `ServiceHost`, which records the calls they make, and checks what is
 * reported, stored and traced. A test of several launches builds one host after another on the
 * same `TempFolder`, so whatever a later host knows of an earlier one comes from storage.
 */
#include "service_host.h"
#include "services/local_store.h"

namespace trm {
namespace {

using namespace testing;

const Settings::Analytics tokens;

TEST(AnalyticsTest, TheRouterJoinsAndOrdersThePartsForEachTarget) {
    ServiceHost host;
    TamselAnalytics& analytics = host.tamsel.analytics;
    // Of the seven types, three lead somewhere, one to each target, and the rest are dropped. The
    // joined names skip the empty part, while the network call keeps it and takes the third part
    // before the second: a, "", c, d goes out as a, c, "", d.
    for (int type = 0; type <= 6; ++type) analytics.Event(TamselEventType(type), "a", "", "c", "d");
    EXPECT_THAT(host.takeEvents(), ElementsAre("a_c_d"));
    EXPECT_THAT(host.takeTokens(), ElementsAre("acd"));
    EXPECT_THAT(host.network.calls, ElementsAre(Call{"tamselEventLog", {"a", "c", "", "d"}}));
}

TEST(AnalyticsTest, TheSecondDayIsReportedOnlyOnTheDayAfterTheFirst) {
    struct Case {
        std::vector<int> launchDays;
        std::string reportedAt;
        int counter;
    };
    // Each entry is one launch, and `x` marks a launch that sent the token and no other. A second
    // launch on the same day leaves the counter at 1, the next day makes it 2, and a missed day
    // ends in -1, after which day 3 reports nothing.
    for (const Case& sample : {Case{{0, 0}, "--", 1}, Case{{0, 0, 1, 1, 2}, "--x--", 2}, Case{{0, 2, 3}, "---", -1}}) {
        const TempFolder storage;
        std::string reportedAt;
        for (const int day : sample.launchDays) {
            ServiceHost host({.storage = storage.path()});
            host.clock.setWallTime(1'780'000'000'000 + day * 86'400'000LL);
            host.tamsel.Init();
            reportedAt += host.takeTokens() == std::vector{tokens.SECOND_LAUNCH_DAY_TOKEN} ? 'x' : '-';
        }
        EXPECT_EQ(reportedAt, sample.reportedAt);
        StorageFiles files(storage.path() / "stores");
        EXPECT_EQ(LocalStore(files, "login_two_days_count").number("value"), sample.counter);
    }
}

TEST(AnalyticsTest, TheSeventhShowOfAllRunsIsReportedOnce) {
    const TempFolder storage;
    // A damaged store counts from nothing.
    storage.write("stores/all_ads_count_times", "{\"value\":\xff");
    // The runs add up: 6 shows, then the seventh, which reports, then 9 more that must not report
    // again.
    for (const auto& [shows, reports] : {std::pair(6, 0), std::pair(1, 1), std::pair(9, 0)}) {
        ServiceHost host({.storage = storage.path()});
        host.tamsel.Init();
        for (int i = 0; i < shows; ++i) host.tamsel.analytics.check2UploadAllAdsTimes();
        EXPECT_THAT(host.takeTokens(), Contains(tokens.VIDEO_AND_INTERITIAL_COUNT_TOKEN).Times(reports));
    }
}

TEST(AnalyticsTest, GameAnalyticsThatRefuseToStartStopNothingAndGetNoEvents) {
    ServiceHost host({.facts = iosFacts()});
    host.startAds();
    const Lifetime owner;
    EXPECT_TRUE(host.ads.PlayVideo("", {}, owner));
    host.frames(100);
    // Other calls to the extension are allowed; the video must play all the same.
    EXPECT_THAT(host.ports.extensions.gameAnalytics.calls, Each(Field(&Call::name, Ne("designEvent"))));
}

TEST(AnalyticsTest, SecretsComeFromTheSettingsAndNeverReachTheTrace) {
    ServiceOptions options;
    // The binding has to name all the fields of `ads`, so a field added there stops this test from
    // compiling until it is dealt with here.
    auto& [fill, app, banner, inter, reward, native, splash, androidKey, iosKey] = options.settings.ads;
    Settings::Analytics& keys = options.settings.analytics;
    fill = AdFill::all;
    for (std::string* secret :
         {&app, &banner, &inter, &reward, &native, &splash, &androidKey, &iosKey, &keys.GA_gameKey, &keys.GA_secretKey,
          &keys.ADJUST_APP_TOKEN, &keys.FIRST_RATE_TOKEN, &keys.VIDEO_SHOW_COUNT_TOKEN, &keys.NATIVE_SHOW_TOKEN})
        *secret = "SECRET";
    keys.ADJUST_APP_SECRET = 42;
    keys.ADJUST_APP_INFO1 = 9876543210;

    ServiceHost host(options);
    host.tamsel.Init();
    // Shows that the secrets do arrive where they are needed. The second number is too large for
    // 32 bits and must come through whole.
    EXPECT_THAT(toText(host.ports.extensions.attribution.calls.at(0).arguments.at(0)), HasSubstr("[42,9876543210,"));
    host.startAds();
    const Lifetime owner;
    host.ads.PlayVideo("", {}, owner);
    host.ads.showNative(0, 0, 600, 500);
    host.ads.hideBanner();
    host.tamsel.tool.OnReviewed();
    // From here the secret comes back from outside: in an attribution report, in an ad report and
    // in an error text.
    host.ports.extensions.attribution.report(R"({"trackerToken":"SECRET","campaign":"spring"})");
    host.report(R"({"what":41,"unit_extra":"of SECRET"})");
    host.network.error = "no unit SECRET";
    host.ads.showBanner();

    // Without this check an empty trace would pass the next one.
    EXPECT_THAT(host.traced, AllOf(HasSubstr("Tamsel-Function-hideBanner"), HasSubstr("spring")));
    EXPECT_THAT(host.traced, Not(AnyOf(HasSubstr("SECRET"), HasSubstr("9876543210"))));
}

TEST(OnlineParametersTest, TheLastReportHoldsAlsoAfterARestart) {
    const TempFolder storage;
    {
        ServiceHost first({.storage = storage.path()});
        first.startAds();
        first.report(R"({"what":40,"app_extra":"not JSON"})");
        EXPECT_EQ(first.tamsel.tool.GetOnlineParam("gmg_switch", "default"), "default");
        // `app_extra` is JSON written as a string inside JSON, so it is parsed a second time.
        first.report(
            R"({"what":40,"app_extra":"{\"gmg_switch\":true,\"cross_param\":{\"a\":[1]},\"n\":2.5,\"z\":null}"})");
        first.ads.initTamselCross();
        EXPECT_THAT(first.takeEvents(), IsEmpty());
    }
    ServiceHost second({.storage = storage.path()});
    second.startAds();
    const std::map<std::string, std::string> expected{
        {"gmg_switch", "true"}, {"cross_param", R"({"a":[1]})"}, {"n", "2.5"}, {"z", "default"}, {"other", "default"}};
    // Values come back as text, a nested one as compact JSON; a null counts as missing and gives
    // the default.
    for (const auto& [key, value] : expected) EXPECT_EQ(second.tamsel.tool.GetOnlineParam(key, "default"), value);
    second.ads.initTamselCross();
    second.ads.initTamselCross();
    // Two calls make one event, and the switch comes from the run before, as this host had no
    // report.
    EXPECT_THAT(second.takeEvents(), ElementsAre("gmg_show_succ"));
}

}  // namespace
}  // namespace trm
