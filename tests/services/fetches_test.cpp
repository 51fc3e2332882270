/*
 * Checks how the exclusion list and the video network ids are fetched, read, kept and retried. A
 * loopback server plays good, bad and silent replies while the host's clock is moved on, and the
 * number of requests shows when a retry happened and that a good reply ends the retries. The list
 * tests share one storage folder between hosts, so that what one run saved is there for the next.
 */
#include "service_host.h"
#include "services/ads/ad_manager.h"
#include "services/ads/video_rewards_plus.h"

namespace trm {
namespace {

using namespace testing;

const std::string listPath = "/api_v1/ad_ng_list.php";

struct ExclusionListTest : Test {
    /// The list after one run in which the server answers like this.
    std::vector<std::string> listAfter(const std::string& body, int status = 200) {
        server.reply(listPath, body, status);
        // A new host on the same folder for each call makes every call a restart, so a list seen
        // after a bad reply can only have come from storage.
        ServiceHost host({.storage = storage.path()});
        const AD_NG list(server.host(), host.context);
        host.sleep(0);
        return list.get_ng_list();
    }

    std::size_t tries() const { return server.requests(listPath).size(); }

    LoopbackServer server;
    TempFolder storage;
};

TEST_F(ExclusionListTest, OnlyAGoodReplyReplacesTheListAndItSurvivesARestart) {
    EXPECT_THAT(listAfter("Not Found", 404), IsEmpty());
    // Entries are split at CRLF alone, after the reply as a whole is trimmed: the space before
    // "one" goes, while the space before "two" and the bare line feed after it stay inside the
    // second entry.
    const auto list = ElementsAre("one", " two\nthree");
    EXPECT_THAT(listAfter(" one\r\n two\nthree\r\n"), list);
    EXPECT_THAT(listAfter("Not Found", 404), list);
    // A blank reply, bytes that aren't valid UTF-8 and a body of 1 MiB all come with status 200,
    // yet must leave the stored list as it was.
    EXPECT_THAT(listAfter(" \r\n"), list);
    EXPECT_THAT(listAfter("\xff\xfe\xfd"), list);
    EXPECT_THAT(listAfter(std::string(1 << 20, 'x')), list);
    EXPECT_THAT(listAfter("new"), ElementsAre("new"));
    EXPECT_THAT(server.requests(), Each(MatchesRegex(listPath + R"(\?xram=[0-9]{1,4})")));
}

TEST_F(ExclusionListTest, ASilentServerIsGivenTenSecondsAndTriedAgainOnABeatOfFifteen) {
    server.hang(listPath);
    ServiceHost host;
    host.networkPatience = {};
    const AD_NG list(server.host(), host.context);
    ASSERT_TRUE(server.waitUntil([&] { return tries() == 1; }));
    host.sleep(10'000);
    ASSERT_TRUE(server.waitUntil([&] { return server.openConnections() == 0; }));

    host.networkPatience = std::chrono::seconds(5);
    server.reply(listPath, "", 503);
    // The first try was given up at 10,000 ms, and the second is due 15,000 ms later, at 25,000.
    // The third gets a good reply, so ten more minutes bring no fourth.
    host.sleep(14'999);
    EXPECT_EQ(tries(), 1U);
    host.sleep(1);
    EXPECT_EQ(tries(), 2U);
    server.reply(listPath, "entry");
    host.sleep(600'000);
    EXPECT_EQ(tries(), 3U);
}

TEST_F(ExclusionListTest, AFailureWhileSuspendedWaitsForTheResume) {
    ServiceHost host;
    AD_NG list(server.host(), host.context);
    host.suspended = true;
    host.sleep(600'000);
    EXPECT_EQ(tries(), 1U);
    host.suspended = false;
    // The flag is cleared before the call, as in a real resume. The retry then comes within 15 s,
    // whereas ten suspended minutes brought none.
    list._fukki();
    host.sleep(15'000);
    EXPECT_EQ(tries(), 2U);
}

TEST(VideoIdsTest, TheFetchGoesOnUntilAReplyCanBeRead) {
    LoopbackServer server;
    ServiceOptions options;
    options.settings.maker = {.domain = server.host(), .appID = 77};
    ServiceHost host(options);
    AdManager manager(host.context, host.ads, "", 77, "trm", "1.0");
    VideoRewardsPlus videos(host.context, host.ads, manager);

    const std::string ids = "admob_key_and=k&admob_zone_and=a%2Fb+c&admob_per_and=30&admob_key_ios_inter=other";
    // These ids are readable, but the 404 must keep them from being used. The next reply has a
    // good status and an unreadable body, and it must be refused as well.
    server.reply("/api_v1/", ids, 404);
    videos.create();
    host.sleep(0);
    server.reply("/api_v1/", "<html>");
    host.sleep(15'000);
    EXPECT_FALSE(videos.admob.use);

    server.reply("/api_v1/", ids + "\r\n");
    host.sleep(600'000);
    // The key is URL-decoded, %2F to a slash and + to a space, and the trailing line break doesn't
    // spoil the last value. The interstitial id is given for iOS alone, so it stays unused on this
    // Android host.
    EXPECT_THAT(videos.admob, FieldsAre(true, 30, "a/b c"));
    EXPECT_FALSE(videos.admob_inter.use);
    EXPECT_THAT(server.requests(),
                AllOf(SizeIs(3), Each(MatchesRegex(R"(/api_v1/get_reword_ver2.php\?app_id=77\?xram=[0-9]+)"))));
}

TEST(VideoIdsTest, AbroadTheDomesticNetworksGiveWayToAnotherWithAShare) {
    // Rewarded videos and interstitials are judged apart. For rewarded ones vungle has a share of
    // 0, which is enough for maio to lose its key in English; for interstitials admob has -1,
    // which isn't, so nend keeps its key.
    const std::string reply = "maio_key_ios=m&nend_key_ios_inter=n&vungle_per_ios=0&admob_per_ios_inter=-1";
    DeviceFacts phone = iosFacts();
    EXPECT_EQ(VideoRewardID::read(reply, phone)->at("maio").rewarded.key, "m");
    phone.language = "en";
    EXPECT_EQ(VideoRewardID::read(reply, phone)->at("maio").rewarded.key, "");
    EXPECT_EQ(VideoRewardID::read(reply, phone)->at("nend").inter.key, "n");
}

}  // namespace
}  // namespace trm
