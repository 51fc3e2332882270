/*
 * Starts the game inside the test process and checks what is settled at the start or upset early
 * on: the visible area, the stored defaults and a long suspension in the middle of a scene change.
 * Each screen, and each pair of scene and delay, gets a new TestGame, while the sound test
 * restarts a single one so that stored values are read back.
 */
#include <gmock/gmock.h>

#include "data/save/my_sql_lite.h"
#include "framework/sound/sound_master_capsule.h"
#include "support/test_game.h"

namespace trm {
namespace {

TEST(StartUp, TheVisibleAreaFollowsTheScreen) {
    struct Case {
        Size screen;
        std::array<int, 4> widthHeightAndOffsets;
        std::string os;
    };
    // The shorter side is kept at 640 or 1120 and the other grows with the screen: 1120 * 768 /
    // 1024 = 840. An offset is half the excess, negated and cut: (1137 - 1120) / 2 gives -8. There
    // are limits: 1125x2436 stops at a height of 1270, and the square screen at an offset of -120,
    // though half its excess is 240. On Windows nothing grows.
    const Case cases[] = {
        {{640, 1120}, {640, 1120, 0, 0}},      {{1080, 1920}, {640, 1137, 0, -8}},
        {{750, 1334}, {640, 1138, 0, -9}},     {{1125, 2436}, {640, 1270, 0, -75}},
        {{768, 1024}, {840, 1120, -100, 0}},   {{640, 960}, {746, 1120, -53, 0}},
        {{2048, 2048}, {1120, 1120, -120, 0}}, {{768, 1024}, {640, 1120, 0, 0}, "Windows 10"},
    };
    for (const auto& [screen, expected, os] : cases) {
        GameOptions options{.screen = screen};
        options.settings.device.os = os;
        const TestGame game(options);
        const Services& root = game.services();
        EXPECT_EQ((std::array{root.displayWidth, root.displayHeight, root.stdX, root.stdY}), expected)
            << screen.width << "x" << screen.height;
    }
}

TEST(StartUp, StoresDefaultsOnceAndObeysTheStoredSoundSetting) {
    TestGame game;
    // Starts the music itself, then asks whether anything sounds at a volume above zero; a track
    // playing at zero is not heard.
    const auto musicIsHeard = [&] {
        game.services().soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
        return std::ranges::any_of(game.host().audio.sounding(), [](const auto& pass) { return pass.volume > 0; });
    };
    // The flush has to come before the restart, which reads the setting back from the store.
    const auto restartWithSoundNg = [&](const SaveValue& value) {
        game.services().so.data["soundNg"] = value;
        game.services().so.flush();
        game.restart();
    };
    EXPECT_TRUE(musicIsHeard());
    game.restart();
    std::map<std::string, int> stored;
    for (const auto& [key, value] : game.services().so.data) stored[key] = value.toInt();
    EXPECT_EQ(
        stored,
        (std::map<std::string, int>{
            {"ini", 1}, {"op", 0}, {"ed", 0}, {"review", 0}, {"soundNg", 0}, {"ad_start", 0}, {"useMovieInter", 1}}));
    EXPECT_TRUE(musicIsHeard());

    restartWithSoundNg(1);
    EXPECT_FALSE(musicIsHeard());
    // A stored null is not taken for the default 0: the music stays off as it does with 1.
    restartWithSoundNg(nullptr);
    EXPECT_FALSE(musicIsHeard());
}

TEST(LongAbsence, EverySceneBearsBeingLeftBeforeItHasStarted) {
    using enum SceneId;
    for (const SceneId id : {TitleScene, GameScene, SelectScene, CollectionScene}) {
        // While the cover closes, and once the scene is built under it.
        for (const int frames : {4, 12}) {
            SCOPED_TRACE(std::string(nameOf(id)) + " after " + std::to_string(frames));
            TestGame game;
            game.enterScene(SelectScene);
            SceneController& controller = game.services().sceneController;
            // Covers both ways into a scene, addScene() for the collection and toScene() for the
            // others.
            id == CollectionScene ? controller.addScene(id) : controller.toScene(id);
            game.frames(frames);
            game.run("suspend; resume 900; until scene title; wait 30; expect not visible Loading");
            // A scene left over from the interrupted change would make this two.
            EXPECT_EQ(std::ranges::count_if(game.runtime().root().children(),
                                            [](Node* child) { return dynamic_cast<IFScene*>(child); }),
                      1);
            game.run("tap start_btn; until scene game");
        }
    }
}

}  // namespace
}  // namespace trm
