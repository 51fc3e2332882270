/*
 * Pins down, frame by frame, how one scene gives way to the next: a cover closes, the old scene is
 * deleted and the new one built behind it, and the new one starts once the frames keep pace. Under
 * ShellGame the scenes only note their calls, so a test asks the controller for a change, advances
 * the game with frames() or settle(), and compares the notes. told() hands the notes out and
 * clears them, so where it is called decides what the next expectation sees. The later tests lay
 * waiting scenes, interstitial ads, the push request and the front layers over this same timing.
 */
#include "data/save/my_sql_lite.h"
#include "data/states_manager.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/leaves.h"
#include "runtime/text_field.h"
#include "services/ads/ad_manager.h"
#include "services/ads/tamsel_ad_manager.h"
#include "shell/shell_fixture.h"

namespace trm {
namespace {

using enum SceneId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The tests that use this run 240 frames before they ask for an ad, so that one has had time to
// load.
GameOptions withEveryAd() {
    GameOptions options;
    options.settings.ads.fill = AdFill::all;
    return options;
}

TEST(Splash, GivesWayToTheTitleAfterASecondAndAHalf) {
    ShellGame game;
    // At 24 frames a second, 1.5 s are 36 frames: 35 leave the splash up, and the next one swaps
    // it for the cover.
    game.frames(35);
    game.run("expect visible splash; expect not visible Loading");
    EXPECT_TRUE(game.services().stm.states().situationReleaseFlgs.empty()) << "the progress is loaded under the cover";
    game.frames();
    game.run("expect not visible splash; expect visible Loading");

    // The closing takes too long for the first window of 0.1 s. Two frames fill the next, and the third opens.
    EXPECT_EQ(game.settle(), 7 + 3);
    EXPECT_THAT(game.told(), ElementsAre("Title.made", "Title._start"));
    EXPECT_EQ(game.controller().getBeforeClass(), std::nullopt);
    EXPECT_TRUE(game.services().stm.isSituationRelease(0));
}

// Counted from toScene(), seven frames close the cover, the eighth swaps the scenes, twelve more
// make 20, and the 21st starts the new scene. `_remove` comes at once with the request, `_delete`
// only at the swap.
TEST(SceneChange, SwapsUnderTheClosedCoverAndStartsWhenTwentyFramesCameInTime) {
    ShellGame game;
    game.beIn(TitleScene);
    game.controller().toScene(SelectScene);
    EXPECT_THAT(game.told(), ElementsAre("Title._remove"));
    game.frames(7);
    EXPECT_EQ(game.scene().name(), "Title");
    game.frames();
    EXPECT_THAT(game.told(), ElementsAre("Title._delete", "Title.destroyed", "Select.made"));
    // The last child lies in front, so the cover has to be last again once the new scene has been
    // added, or the swap would show.
    EXPECT_EQ(game.runtime().root().children().back(), &game.controller().loading());
    game.frames(12);
    game.run("expect frame Loading 11; expect not scene select");
    game.frames();
    EXPECT_THAT(game.told(), ElementsAre("Select._start"));
    EXPECT_EQ(game.controller().getBeforeClass(), TitleScene);

    game.frames(5);
    EXPECT_TRUE(game.controller().loading().onDisplay());
    game.frames();
    EXPECT_FALSE(game.controller().loading().onDisplay());
    // A hidden cover must be at rest as well, with no clip running on unseen. Nodes that are not
    // clips give a null pointer here and pass.
    game.controller().loading().forEachDescendant([](Node& node) {
        const auto* clip = dynamic_cast<Clip*>(&node);
        EXPECT_FALSE(clip && clip->isPlaying()) << node.path();
    });
}

TEST(SceneChange, ASlowBuildCostsAnotherWindow) {
    ShellGame game;
    game.beIn(TitleScene);
    game.controller().toScene(SelectScene);
    game.frames(8);
    // The swap on the eighth frame is done, and the sleep falls into the window being counted.
    // That window is lost and a full one follows: 20 + 20 + 1 = 41 frames in place of 21.
    game.host().sleep(200);
    EXPECT_EQ(8 + game.settle(), 20 + 20 + 1);
}

TEST(SceneChange, TheCoverTakesEveryTouchAndHidesTheWholeSceneAtTheSwap) {
    for (const Size screen : {Size{640, 1120}, Size{640, 1270}, Size{880, 1120}, Size{2000, 1000}}) {
        ShellGame game({.screen = screen});
        game.beIn(TitleScene);
        // Larger than all four screens, and in a colour that can be counted. None of it may be
        // left after seven frames, because the eighth swaps the scenes.
        game.scene().emplace<Box>(Rect{-2000, -2000, 5000, 5000}, Color::rgb(0xff00ff));
        game.controller().toScene(SelectScene);
        const Rect all = game.runtime().screenArea();
        for (const Point point : {all.topLeft(), all.center(), Point{all.right(), all.bottom()}}) {
            EXPECT_EQ(&game.runtime().pointer().targetAt(point), &game.controller().loading());
        }
        game.frames(7);
        EXPECT_EQ(std::ranges::count(game.host().screen().pixels(), 0xffff00ff), 0);
    }
}

TEST(SceneChange, BacksTheSaveUp) {
    ShellGame game;
    const auto backup = game.options().data / "trmDB_BACKUP.db";
    game.beIn(TitleScene);
    // remove() answers false when there is no such file, so this also proves that a backup was
    // there before. The one found at the end must therefore be new.
    ASSERT_TRUE(std::filesystem::remove(backup));
    game.services().so.data["op"] = 1;
    game.services().so.flush();
    game.beIn(SelectScene);
    EXPECT_TRUE(std::filesystem::exists(backup));
}

TEST(SceneChange, AnUnregisteredSceneIsAnError) {
    ShellGame game;
    game.beIn(TitleScene);
    // The empty factory replaces the one that the fixture registered. toScene() stands outside the
    // expectation, as the error comes only in the frames after it.
    game.controller().registScence(GameScene, nullptr);
    game.controller().toScene(GameScene);
    EXPECT_THAT([&] { game.frames(8); }, ThrowsMessage<std::logic_error>(HasSubstr("★ERROR:GameSceneは")));
}

/// The collection lies over stage select, and that over the title.
class WaitingScenes : public testing::Test {
protected:
    // The notes of both additions are kept, since only beIn() clears them. ComeBackOneByOne reads
    // them; the other tests call told() first to drop them.
    WaitingScenes() {
        game.beIn(TitleScene);
        for (const SceneId id : {SelectScene, CollectionScene}) {
            controller.addScene(id);
            game.settle();
        }
    }

    ShellGame game;
    // Must be declared after `game`, from which it is initialised: members are set up in the order
    // of their declaration.
    SceneController& controller = game.controller();
};

TEST_F(WaitingScenes, ComeBackOneByOne) {
    EXPECT_THAT(game.told(), ElementsAre("Title._taiki", "Select.made", "Select._start", "Select._taiki",
                                         "Collection.made", "Collection._start"));
    EXPECT_EQ(controller.getBeforeClass(), SelectScene);
    // A waiting scene stays alive but hangs in no tree, so it is not on the display.
    EXPECT_EQ(controller.getTaikiScene()->parent(), nullptr);
    // Title and Select are waiting already. The refused third call must leave CollectionScene as
    // the scene that started.
    EXPECT_THAT([&] { controller.addScene(GameScene); }, ThrowsMessage<std::logic_error>(HasSubstr("二回まで")));
    EXPECT_EQ(controller.getStartClass(), CollectionScene);

    // The last scene to wait is the first to return. Select gets `_fukki` and is neither made nor
    // started again, and Title is then the next in line.
    controller.toTaikiFukki();
    game.settle();
    EXPECT_THAT(game.told(),
                ElementsAre("Collection._remove", "Collection._delete", "Collection.destroyed", "Select._fukki"));
    EXPECT_EQ(game.scene().name(), "Select");
    EXPECT_EQ(controller.getTaikiClass(), TitleScene);
    EXPECT_EQ(controller.getParentScene(game.scene().emplace<Container>()), &game.scene());

    controller.toTaikiFukki();
    game.settle();
    EXPECT_EQ(controller.getBeforeClass(), SelectScene);
    controller.toTaikiFukki();
    EXPECT_EQ(controller.getStartClass(), TitleScene) << "with nothing waiting there is nowhere to return to";
}

TEST_F(WaitingScenes, TheFirstCanBeSkipped) {
    game.told();
    // Both scenes hear `_remove` before either is deleted, and Select goes without ever hearing
    // `_fukki`.
    controller.toTaikiAndTaikiFukki();
    game.settle();
    EXPECT_THAT(game.told(), ElementsAre("Collection._remove", "Select._remove", "Collection._delete",
                                         "Collection.destroyed", "Select._delete", "Select.destroyed", "Title._fukki"));
    EXPECT_EQ(controller.getTaikiScene(), nullptr);
}

TEST_F(WaitingScenes, AllGoOnceWhenAChangeIsOvertakenByOthers) {
    game.told();
    // The requests come at frames 0, 3 and 6, all before the swap that the first would make on its
    // eighth frame. So neither overtaken target is built or brought back, each old scene hears
    // `_remove` once, and the 21 frames count from the last request.
    controller.toTaikiFukki();
    game.frames(3);
    controller.toScene(TitleScene);
    game.frames(3);
    controller.toScene(GameScene);
    EXPECT_THAT(game.told(), ElementsAre("Collection._remove", "Select._remove", "Title._remove"));
    EXPECT_EQ(game.settle(), 21);
    EXPECT_THAT(game.told(),
                ElementsAre("Collection._delete", "Collection.destroyed", "Select._delete", "Select.destroyed",
                            "Title._delete", "Title.destroyed", "Game.made", "Game._start"));
}

TEST(Interstitial, FollowsOnlyAPlayThatLeadsToAnotherOrToStageSelect) {
    const std::tuple<SceneId, SceneId, bool> changes[] = {
        {TitleScene, SelectScene, false}, {TitleScene, GameScene, false},        {GameScene, TitleScene, false},
        {SelectScene, GameScene, false},  {SelectScene, CollectionScene, false}, {CollectionScene, SelectScene, false},
        {GameScene, GameScene, true},     {GameScene, SelectScene, true},
    };
    for (const auto& [from, to, shown] : changes) {
        SCOPED_TRACE(std::string(nameOf(from)) + " to " + std::string(nameOf(to)));
        // A new game for each row, so that no count and no ad carries over from the row before.
        ShellGame game(withEveryAd());
        game.beIn(from);
        game.frames(240);
        game.controller().toScene(to);
        // Asked before any frame has run: toScene() itself decides whether the change will wait
        // for an ad.
        EXPECT_EQ(game.sight().find("cm_inter") != nullptr, shown);
        // One frame enters the wait, ten pass, one shows the ad, and the scene starts under it.
        EXPECT_EQ(game.settle(), shown ? 20 + 12 + 1 : 21);
        EXPECT_EQ(game.services().tamselAdManager.isInterPlaying, shown);
        // The count reads 0 after a change with an ad, and 1 after one without.
        EXPECT_EQ(game.services().adManager.getLastInterChangeCnt(), shown ? 0 : 1);
    }
}

TEST(Interstitial, ThatIsNotLoadedOrDoesNotShowHoldsNothingUp) {
    ShellGame unfilled;
    unfilled.beIn(GameScene);
    unfilled.controller().toScene(GameScene);
    EXPECT_EQ(unfilled.settle(), 21);

    ShellGame game(withEveryAd());
    game.beIn(GameScene);
    game.frames(240);
    game.controller().toScene(GameScene);
    // Set after toScene(), when the wait is already decided. Its twelve frames still pass, but no
    // ad comes up, and the scene starts after 32 frames where a shown ad makes it 33.
    game.services().tamselAdManager.no_ads = true;
    EXPECT_EQ(game.settle(), 20 + 12);
}

TEST(Interstitial, CanBeShownWithoutAChangeOnceAnAdPageHasLoaded) {
    ShellGame game(withEveryAd());
    game.beIn(SelectScene);
    game.frames(240);
    // Without checkOKFlg the call does nothing, not even close the cover, although the ads have
    // had their 240 frames.
    game.controller().showInterNow();
    EXPECT_FALSE(game.controller().loading().onDisplay());

    game.services().adManager.checkOKFlg = true;
    game.controller().showInterNow();
    // The ad comes up on the 27th frame, and seven frames later the cover has gone. The scene
    // below hears nothing of it.
    game.frames(7 + 19);
    EXPECT_FALSE(game.services().tamselAdManager.isInterPlaying);
    game.frames();
    EXPECT_TRUE(game.services().tamselAdManager.isInterPlaying);
    game.frames(7);
    EXPECT_FALSE(game.controller().loading().onDisplay());
    EXPECT_THAT(game.told(), IsEmpty());
}

TEST(Push, IsAskedForOnceInTheLifeOfTheSaveAndNeverOnAndroid) {
    ShellGame android;
    android.controller().push_display();
    EXPECT_EQ(android.services().so.getInt("pushFlg"), 0);

    GameOptions options;
    options.settings.device.kind = Settings::Phone::Kind::ios;
    TestGame ios(options);
    ios.services().sceneController.push_display();
    EXPECT_EQ(ios.services().adManager.zengamenCnt, 1);
    EXPECT_EQ(ios.services().sceneController.pushCnt, 1);
    // Coming back from the suspension returns pushCnt to 0, so a second request after the restart
    // would show up as 1.
    ios.run("suspend; resume 3");
    EXPECT_EQ(ios.services().sceneController.pushCnt, 0);
    ios.restart();
    ios.services().sceneController.push_display();
    EXPECT_EQ(ios.services().sceneController.pushCnt, 0);
}

TEST(Overlays, TheBlackBandsAndTheMonitorStayInFrontOfEachNewScene) {
    ShellGame game({.screen = {640, 1200}});
    game.controller().kuroobiFlg = true;
    game.controller().set_debug_on({10, 10});
    game.beIn(TitleScene);
    // Two seconds at 24 frames each, after which the monitor has a rate to show.
    game.frames(48);
    const auto& layers = game.runtime().root().children();
    // Counted from the front, the monitor is first and the bands are second, with the new scene
    // somewhere behind both. The bands' edges lie evenly about 560: (-189 + 1309) / 2.
    EXPECT_EQ(layers.rbegin()[1]->globalBounds(), Rect::fromEdges(0, -189, 640, 1309));
    const auto& monitor = dynamic_cast<Container&>(*layers.back());
    EXPECT_EQ(dynamic_cast<TextField&>(*monitor.children().back()).text(), "24 fps");
}

}  // namespace
}  // namespace trm
