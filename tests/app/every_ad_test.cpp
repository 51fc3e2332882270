// A few days of play with every kind of ad, and with the maker's pages served on this machine.
#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/test_game.h"
#include "support/test_host.h"

namespace trm {
namespace {

using namespace testing;

/// The command that plays a walkthrough's own script.
std::string play(const std::string& script) {
    return "play \"" + (sourceFolder() / "tests/walkthroughs" / script).string() + "\"";
}

TEST(EveryAd, ComesWhereItShouldAndAbsencesKeepTheProgress) {
    LoopbackServer server;
    server.reply("/install/", "");
    server.reply("/api_v1/", "");
    server.reply("/ad/", "<title>ad</title><p>our other games</p>");
    GameOptions options;
    options.settings.maker.domain = server.host();
    options.settings.ads.fill = AdFill::all;
    TestGame game(options);

    // A banner lies under the opening play, and an interstitial, in silence, comes before stage select.
    game.run(play("menus/opening.replay") + "; expect visible banner_ad");
    game.run("tap start_btn; until scene select; expect visible interstitial_ad; expect not sounding BGM_MAIN");
    game.run("tap interstitial_ad.close_btn; until visible banner_ad; expect sounding BGM_MAIN");
    game.run("until visible footer.right_btn; expect visible web_view");

    // From stage select straight into a play. Its result shows the native ad and the maker's rectangle instead of
    // the banner and the footer, also after a short absence.
    game.run("tap icon1; tap icon1; " + play("stages/01_clear.replay"));
    game.run("expect visible native_ad; expect not visible banner_ad; expect hidden web_view");
    EXPECT_THAT(server.requests("/ad/trm/trm_fotter.php"), Not(IsEmpty()));
    EXPECT_THAT(server.requests("/ad/trm/trm_600_500.php"), SizeIs(1));
    game.run("suspend; wait 60; resume 30; wait 5; expect popup clear_pop; expect visible native_ad");

    // Out of a play, an interstitial comes first.
    game.run("tap select_btn; until visible interstitial_ad; expect not visible native_ad");
    game.run("tap interstitial_ad.close_btn; until scene select; until visible footer.right_btn");
    game.run("expect visible banner_ad; tap icon2; tap icon2; " + play("stages/02_clear.replay"));
    game.run("expect visible native_ad; tap select_btn; until visible interstitial_ad; tap interstitial_ad.close_btn");

    // A short absence in the middle of a play goes on where it stood, banner and all.
    game.run("until visible footer.right_btn; tap icon2; until scene GameScene; expect stage 2; wait 60");
    game.run("expect visible banner_ad; expect visible web_view; suspend; wait 300; expect not sounding BGM_MAIN");
    game.run("resume 800; expect stage 2; expect playing; expect sounding BGM_MAIN; expect visible banner_ad");

    // A long one starts over at the title, with no interstitial, and the progress is all there.
    game.run("suspend; resume 900; until scene title; expect not visible interstitial_ad; tap start_btn");
    game.run("until scene select; until visible footer.right_btn; expect not visible interstitial_ad");
    game.run("expect visible icon1.clear_mark; expect visible icon2.clear_mark; expect album 3; expect cleared 3");
    game.run("expect visible banner_ad");
}

}  // namespace
}  // namespace trm
