/*
 * Checks when the footer advertisement runs, with a local server as the game's domain.
 */
#include "play/test_stage.h"
#include "services/ads/ad.h"
#include "support/loopback_server.h"

namespace trm {
namespace {

struct AppServer {
    AppServer() { server.reply("/ad/", "<title>ad</title>a banner"); }
    GameOptions options() const {
        GameOptions options;
        options.settings.maker.domain = server.host();
        return options;
    }

    LoopbackServer server;
};

// AppServer is the first base, so the server is up before PlayTest takes the options that name its
// host.
class Footer : private AppServer, public PlayTest {
protected:
    Footer() : PlayTest(options()) {}

    bool showsAfterABreak() {
        game.suspend();
        game.resume(5);
        game.frames(2);
        return services().ad_footer.is_start();
    }
};

TEST_F(Footer, ShowsFromTheStartOfAnOrdinaryPlayUntilItsResult) {
    enterOpeningPlay();
    EXPECT_FALSE(showsAfterABreak());

    game.enterStage(2);
    EXPECT_TRUE(services().ad_footer.is_start());
    EXPECT_TRUE(showsAfterABreak());

    util().gameover();
    // The result is up after 37 frames; the footer has stopped by then, and a break must not bring
    // it back.
    game.frames(37);
    EXPECT_FALSE(services().ad_footer.is_start());
    EXPECT_FALSE(showsAfterABreak());
}

}  // namespace
}  // namespace trm
