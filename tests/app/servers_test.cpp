/*
 * Points the game at a loopback server in place of the maker's, plays a stage and compares the
 * requests that arrived and the links that were opened. The replies and the domain are set before
 * the game is built, as it takes its options on construction.
 */
#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/test_game.h"

namespace trm {
namespace {

using namespace testing;

TEST(MakersServers, APlayShowsTheFooterPageAndTheInstallIsToldOnce) {
    LoopbackServer server;
    server.reply("/install/", "");
    server.reply("/api_v1/ad_ng_list.php", "/inside/");
    server.reply("/ad/", R"(<title>ad</title><a href="https://shop.example/">a link to tap</a>)");
    GameOptions options;
    options.settings.maker.domain = server.host();
    TestGame game(options);

    game.run("stage 1; until visible web_view; tap 30 1038");
    EXPECT_THAT(game.host().device.openedLinks, ElementsAre("https://shop.example/"));
    game.run("suspend; expect hidden web_view; resume 5; expect visible web_view");

    // The result hides the footer, and fetches the rectangle without showing it.
    game.run("finish; expect hidden web_view");
    EXPECT_THAT(server.requests("/ad/trm/trm_600_500.php"), SizeIs(1));

    game.run("restart; until scene TitleScene");
    EXPECT_THAT(server.requests("/install/"), SizeIs(1));
    // Two starts ask for the list twice, while the install is told only at the first.
    EXPECT_THAT(server.requests("/api_v1/ad_ng_list.php"), SizeIs(2));
}

}  // namespace
}  // namespace trm
