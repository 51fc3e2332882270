/*
 * Opens the share, licence and friend page pop-ups over an idle scene and checks their layout,
 * paging, sounds and links. Shown owns the game, a manager and one pop-up, and its open and close
 * let frames pass until the pop-up reports the new state. Tests fill the pop-up's public fields
 * before opening it, and two of them open the same instance again to see what it keeps.
 */
#include <gmock/gmock.h>

#include "framework/pop_up_manager.h"
#include "popups/license_pop.h"
#include "popups/line_at_pop.h"
#include "popups/share_pop.h"
#include "replay/player.h"
#include "runtime/text_field.h"
#include "shell/scene.h"

namespace trm {
namespace {

// The app ID comes back in the link that LineAtPop opens: 7 gives an address ending in
// "/kv-friend?7-banner".
GameOptions withAServer() {
    GameOptions options;
    options.settings.maker.appID = 7;
    options.settings.maker.domain = "127.0.0.1:9";
    return options;
}

/// One pop-up, laid over an idle scene.
template <class T>
struct Shown {
    // The clip is entered first because the manager is built on its scene, and the pop-up is
    // registered before _init. The listener subscribes last, since its tick dereferences the
    // manager.
    explicit Shown(const GameOptions& options = {}) : game(options) {
        game.enterClip("ui/ribbon");
        popUp = &manager.emplace(*player.sight().scene()).template regist<T>(0, game.services());
        manager->_init();
        ticks.subscribe();
    }
    void open() {
        manager->template openPopUp<T>();
        game.waitUntil([&] { return popUp->isOpen(); }, "the opening");
    }
    void close() {
        player.tap("close_btn");
        game.waitUntil([&] { return popUp->stat() == PopUp::STAT_CLOSED; }, "the closing");
    }

    HeadlessGame game;
    Player player{game};
    std::optional<PopUpManager> manager;
    // Declared after the manager, so it is destroyed before it.
    FrameListener ticks{game.runtime(), [this] { manager->play_loop(); }};
    T* popUp = nullptr;
};

TEST(SharePop, FitsAnyPictureIntoItsBoxAndKeepsTheLastText) {
    Shown<SharePop> shown;
    SharePop& share = *shown.popUp;
    const Container& holder = share.clip("_in.photo_container._in");
    const auto photo = [&] { return holder.children().back()->bounds(holder); };

    // The larger scale that still fits a box of 360 by 450 wins: min(360/450, 450/900) is 0.5,
    // which gives 225 by 450, centred on the origin.
    share.shareBd = std::make_shared<Picture>(Rect{0, 0, 450, 900});
    share.shareText = "シール";
    share.type = SharePop::TYPE_COLLECTION;
    shown.open();
    EXPECT_EQ(photo(), (Rect{-112.5, -225, 225, 450}));
    EXPECT_FALSE(share.node("_in.photo_container.waku").visible());
    shown.close();

    // Small pictures are enlarged: min(360/90, 450/20) is 4, which gives 360 by 80. The type is
    // not set again, and waku shows this time, whereas the text stays.
    share.shareBd = std::make_shared<Picture>(Rect{-45, -10, 90, 20});
    shown.open();
    EXPECT_EQ(photo(), (Rect{-180, -40, 360, 80}));
    EXPECT_TRUE(share.node("_in.photo_container.waku").visible());
    EXPECT_EQ(share.text("_in._text").text(), "シール");
}

TEST(LicensePop, TurnsBetweenTwoPagesAndReopensOnTheLast) {
    Shown<LicensePop> shown;
    LicensePop& viewer = *shown.popUp;
    const auto page = [&] { return viewer.clip("_in").currentFrame(); };
    shown.open();
    EXPECT_EQ(viewer.clip("prev_btn").currentLabel(), "FRAME_OFF");
    shown.player.tap("next_btn");
    // On the last page next_btn does nothing, so the poke must not add a second sound.
    shown.player.poke("next_btn");
    EXPECT_EQ(shown.game.host().audio.timesPlayed("SYSTEM_BUTTON"), 1);
    shown.close();
    EXPECT_FALSE(viewer.node("next_btn").visible());

    shown.open();
    EXPECT_EQ(page(), 2);
    shown.player.tap("prev_btn");
    EXPECT_EQ(page(), 1);
}

TEST(LineAtPop, OpensTheFriendPageAndStaysOpen) {
    Shown<LineAtPop> shown(withAServer());
    shown.open();
    shown.player.tap("lineAt_btn");
    // ElementsAre also proves that the tap opened a single link.
    EXPECT_THAT(shown.game.host().device.openedLinks, testing::ElementsAre(testing::EndsWith("/kv-friend?7-banner")));
    EXPECT_TRUE(shown.popUp->isOpen());
    shown.close();
    // One sound is for the link and one for close_btn.
    EXPECT_EQ(shown.game.host().audio.timesPlayed("SYSTEM_BUTTON"), 2);
}

}  // namespace
}  // namespace trm
