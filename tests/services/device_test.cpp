#include "service_host.h"
#include "services/device/my_db.h"
#include "services/device/my_tweet.h"
#include "services/device/push_ios.h"

namespace trm {
namespace {

using namespace testing;

struct InstallTest : Test, ServiceHost {
    void notify() { installs._install(server.host(), "trm", so, 2); }

    LoopbackServer server;
    MyDB installs{context};
};

TEST_F(InstallTest, OnlyAGoodStatusRecordsTheInstall) {
    // The second call comes while the first is still unanswered and must not add a request. No
    // good reply has been set up for that path yet, so the install stays unrecorded and the later
    // call may try again.
    notify();
    notify();
    sleep(0);
    EXPECT_EQ(so.getInt("install"), 0);
    EXPECT_THAT(server.requests(), ElementsAre(MatchesRegex(R"(/install/trm_install.php\?ram=[0-9]{1,5}&os=2)")));

    server.reply("/install/", "");
    notify();
    sleep(0);
    // Fresh stores on the same device show that the mark was saved, not merely held in so.
    EXPECT_EQ(SaveStores(runtime, device).getLocal("trm").getInt("install"), 1);
}

TEST_F(InstallTest, ASilentServerIsGivenThreeSeconds) {
    server.hang("/install/");
    networkPatience = {};
    notify();
    ASSERT_TRUE(server.waitUntil([&] { return server.requests().size() == 1; }));
    // The limit is 3000 ms: at 2999 no failure may be traced yet, and one more millisecond must
    // close the connection.
    sleep(2999);
    EXPECT_THAT(traced, Not(HasSubstr("install notification failed")));
    sleep(1);
    EXPECT_TRUE(server.waitUntil([&] { return server.openConnections() == 0; }));
    EXPECT_EQ(so.getInt("install"), 0);
}

TEST(PushTest, TheTokenGoesToTheServerWithTheDescriptorsEnvironment) {
    // Comments in the descriptor don't count and white space around the value is dropped,
    // including the ideographic space. With both values present production wins; with the sole
    // value commented out there is no environment, so nothing may be sent.
    const std::pair<std::string, std::string> cases[] = {
        {"<string>development</string><string>production</string>", "production"},
        {"<!-- <string>production</string> -->\n<string>\tdevelopment\u3000</string>", "development"},
        {"<!--<string>development</string>-->", ""},
    };
    for (const auto& [descriptor, environment] : cases) {
        LoopbackServer server;
        ServiceHost host;
        host.ports.push.givenDescriptor = descriptor;
        host.ports.push.givenToken = "T0KEN&x";
        PushIOS push(host.context, "kv-trm", "1", server.host());
        push._regist();
        host.sleep(600'000);
        std::vector<std::string> expected;
        if (!environment.empty())
            expected = {"/APN/regist.php?registration_id=T0KEN%26x&app_id=kv-trm&client_id=1&apn_div=" + environment};
        EXPECT_EQ(server.requests(), expected);
        // The token belongs in the request, where its & becomes %26, but must not reach the trace.
        EXPECT_THAT(host.traced, Not(HasSubstr("T0KEN")));
    }
}

TEST(PushTest, ItSubscribesAtMostOnceAMinuteAndOnlyWhereItCan) {
    ServiceHost host;
    PushIOS push(host.context, "kv-trm", "1", "");
    // The waits add up: at 0 s the first subscription, at 59 s still one, at 60 s the second.
    for (const auto& [wait, subscriptions] : {std::pair(0, 1), std::pair(59'000, 1), std::pair(1000, 2)}) {
        host.sleep(wait);
        push._regist();
        EXPECT_EQ(host.ports.push.subscriptions, subscriptions);
    }
    // Without notification styles the call must not subscribe, even though the minute has passed.
    host.ports.push.givenStyles.clear();
    host.sleep(60'000);
    push._regist();
    EXPECT_EQ(host.ports.push.subscriptions, 2);
}

struct Sharer : ServiceHost {
    explicit Sharer(const DeviceFacts& facts) : ServiceHost({.facts = facts}) {}

    MyTweet share{context, "host", "app", "trm"};
    RecordingExtension& android = ports.extensions.shareAndroid;
    RecordingExtension& ios = ports.extensions.shareIos;
};

TEST(ShareTest, EachDeviceSharesItsOwnWay) {
    const std::string message = "app\nhi\nアプリ→http://host/kv-trm";
    const Picture picture({0, 0, 3, 2});

    Sharer android(androidFacts());
    android.share._send_for_image("hi", &picture);
    // Sharing a null picture does nothing, which is why two tweet calls are expected below for
    // three shares.
    android.share._send_for_image("hi", nullptr);
    android.share._send_for_movie("hi", "link");
    const auto png = android.graphics.encodePng(picture);
    EXPECT_THAT(android.android.calls,
                ElementsAre(Call{"adid_func", {"adid_init"}}, Call{"tweet", {message, png, 3, 2, "png"}},
                            Call{"tweet", {message + "\n\nlink"}}));

    Sharer iphone(iosFacts());
    // The iOS extension takes the link as an argument of its own, so the text ends in the blank
    // line. With a picture as well, the link goes into the text instead.
    iphone.share._send_for_movie("hi", "link");
    EXPECT_EQ(iphone.ios.calls.back(), (Call{"tweetWithTextURL", {message + "\n\n", "link"}}));
    iphone.share._send_for_image_movie("hi", &picture, "link");
    EXPECT_EQ(iphone.ios.calls.back(), (Call{"tweetWithTextImage", {message + "\n\nlink", png}}));

    Sharer windows(desktopFacts("Windows 10"));
    windows.share._send_for_image("a&b", &picture);
    EXPECT_THAT(windows.device.openedLinks,
                ElementsAre(StartsWith("http://host/api_v1/tw_common.php?in_msg=app%0Aa%26b%0A%E3")));
    // The text is percent-encoded as UTF-8: the line break is %0A, & is %26, and %E3 is the first
    // byte of the Japanese part, where the comparison stops.
    EXPECT_EQ(windows.share.get_ad_id(), "windows dummy ad_id");
}

TEST(ShareTest, AnErrorIsNeverTakenForTheAdvertisingId) {
    for (const DeviceFacts& facts : {androidFacts(), iosFacts()}) {
        Sharer host(facts);
        host.android.answers = {{"adid_func", "id"}};
        host.ios.answers = {{"isSupportedIDFA", true}, {"getUUID", "id"}};
        EXPECT_EQ(host.share.get_ad_id(), "id");
        host.android.error = host.ios.error = "Error #1";
        EXPECT_EQ(host.share.get_ad_id(), "");
        EXPECT_EQ(host.share.get_api_level(), 0);
        // The extension wrapper itself hands the error text back like an answer, so get_ad_id has
        // to tell the two apart and return an empty text.
        EXPECT_EQ(TweetExtension(host.context).tweet_text("hi"), "Error #1");
    }
}

TEST(ShareTest, AnyStatusOfTheAndroidExtensionQuits) {
    Sharer host(androidFacts());
    host.android.report("anything");
    host.sleep(0);
    EXPECT_TRUE(host.device.hasQuit);
}

}  // namespace
}  // namespace trm
