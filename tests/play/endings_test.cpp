/*
 * Plays stages to their end and checks the result, the seals and clears written to disk, and the
 * scene around them. A test enters a stage, uses util() to grant seals or to end the play, and
 * then counts frames or waits, since the result comes some frames after the ending. Saved progress
 * is read back through a restart. The later tests do the same for the opening play and its
 * lessons.
 */
#include "data/pro.h"
#include "data/states_manager.h"
#include "framework/settings.h"
#include "play/test_stage.h"
#include "popups/collection_pop.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Endings : public PlayTest {
protected:
    /// The stage's ending indexes that are on the disk.
    std::vector<int> savedSeals(int stageNo) {
        // Restarting drops what is only in memory. The running stage is gone afterwards, so this
        // comes last in a test.
        restart();
        game.loadProgress();
        std::vector<int> saved;
        for (int index = 0; index < services().pro.getSituationCollectionNum(stageNo); ++index) {
            if (services().stm.isSituationCollectionRelesed(stageNo, index)) saved.push_back(index);
        }
        return saved;
    }
    void finish() {
        game.waitUntil([&] { return scene().resultShown(); }, "the result");
    }
};

TEST_F(Endings, AClearIsSavedOnceWithTheSealsThatAreNew) {
    displayArea.width += 640;
    game.enterStage(3);
    give({1});
    services().stm.saveSituationCollection(3, 0);
    // 0 is already saved, 4 comes twice, 99 and -1 are outside the stage's range: 4 and 2 remain,
    // in the order granted.
    for (const int index : {4, 0, 4, 99, -1, 2}) util().addSituationCollectionNo(index);
    util().clear();
    game.frames(20);
    // The second clear comes after 20 frames and must not restart the count: 20 + 16 = 36 frames
    // show nothing yet, the 37th brings the pop-up.
    util().clear();

    const Pro& pro = services().pro;
    EXPECT_THAT(scene().record().newSeals(), ElementsAre(pro.getCollectionNo(3, 4), pro.getCollectionNo(3, 2)));
    for (const char* gone : {"itemCtrl", "right_btn"}) EXPECT_FALSE(part(gone).showing()) << gone;
    EXPECT_LT(part("header_mc").globalBounds().bottom(), 0);
    game.frames(16);
    EXPECT_EQ(frontPopUp(), "");
    game.frames();
    EXPECT_EQ(frontPopUp(), "clear_pop");

    EXPECT_THAT(savedSeals(3), ElementsAre(0, 2, 4));
    EXPECT_TRUE(services().stm.isSituationClear(3));
}

TEST_F(Endings, ASealGrantedAfterTheEndingIsSavedAsWellAsShown) {
    game.enterStage(3);
    util().gameover();
    game.frames(10);
    // Arrives after the game over but before the result, and must still be saved.
    util().addSituationCollectionNo(1);
    finish();
    player.tap("collectionGet_icon");
    EXPECT_EQ(dynamic_cast<CollectionPop&>(*player.sight().popUp()).collectionNo(),
              services().pro.getCollectionNo(3, 1));
    EXPECT_THAT(savedSeals(3), ElementsAre(1));
}

TEST_F(Endings, PausedFramesDoNotCountTowardsTheResult) {
    game.enterStage(3);
    util().gameover();
    game.frames(30);
    util().registGetItem(1);
    // The pop-up pauses the play for these 100 frames; had they counted, the result would be long
    // up by now.
    game.frames(100);
    closePopUp();
    game.frames(5);
    EXPECT_FALSE(scene().resultShown());
    game.frames();
    EXPECT_EQ(frontPopUp(), "gameover_pop");
}

TEST_F(Endings, TheHeaderAndThePanelLeaveOverSeveralFramesAndAreGoneBeforeTheResult) {
    game.enterStage(3);
    give({1});
    game.frames(20);
    const Node& header = part("header_mc");
    const Node& strip = part("itemCtrl._in");
    const double headerHeight = header.globalBounds().height;
    ASSERT_EQ(header.y(), 0);

    util().gameover();
    int headerFramesInSight = 0;
    int panelFramesHalfWay = 0;
    double lastY = header.y();
    double lastAlpha = strip.alpha();
    // 20 frames are fewer than the result needs, so the leaving is over before it.
    for (int frame = 0; frame < 20; ++frame) {
        game.frames();
        SCOPED_TRACE(frame);
        EXPECT_LE(header.y(), lastY);
        EXPECT_LT(lastY - header.y(), headerHeight / 3) << "no frame takes a big bite of the header";
        if (header.globalBounds().bottom() > 0) ++headerFramesInSight;
        // Once the panel is hidden its alpha no longer matters, so it is not compared.
        if (part("itemCtrl").showing()) {
            EXPECT_LE(strip.alpha(), lastAlpha);
            if (strip.alpha() > 0 && strip.alpha() < 1) ++panelFramesHalfWay;
            lastAlpha = strip.alpha();
        }
        lastY = header.y();
    }
    EXPECT_GE(headerFramesInSight, 6);
    EXPECT_GE(panelFramesHalfWay, 4);
    EXPECT_LT(header.globalBounds().bottom(), 0);
    EXPECT_FALSE(part("itemCtrl").showing());
}

TEST_F(Endings, TheHeaderKeepsLeavingWhileAPopUpPausesThePlay) {
    game.enterStage(3);
    game.frames(20);
    util().gameover();
    // Comes in the same frame as the ending, so the header does all its leaving under the pop-up.
    util().registGetItem(1);
    game.frames(20);
    EXPECT_EQ(frontPopUp(), "item_get_pop");
    EXPECT_LT(part("header_mc").globalBounds().bottom(), 0);
}

TEST_F(Endings, ARetryIsAFreshPlayThatSkipsTheOpening) {
    game.enterStage(5);
    EXPECT_FALSE(stage().startedDuringStart);
    EXPECT_TRUE(util().isStarted());
    EXPECT_THAT(stage().log, IsEmpty());
    give({1});
    util().addSituationCollectionNo(0);
    util().gameover();
    // The second call changes nothing: one game over is counted below.
    util().gameover();
    finish();
    player.tap("retry_btn");
    waitForScene(SceneId::GameScene);

    EXPECT_THAT(stage().log, ElementsAre("skipOpening"));
    // Seals and items belong to one play, so the retry starts with none.
    EXPECT_THAT(scene().record().newSeals(), IsEmpty());
    EXPECT_THAT(scene().itemCtrl().items(), IsEmpty());
    EXPECT_EQ(services().stm.getSituationGameOverCnt(5), 1);
    game.frames(30);
    EXPECT_EQ(part("header_mc").y(), 0) << "the header is back in its place";
    EXPECT_TRUE(part("header_mc").showing());
    EXPECT_EQ(scene().itemCtrl().stat(), ItemCtrl::STAT_CLOSED);
}

TEST_F(Endings, LeavingBeforeAnEndingSavesNothingEvenIfOneWasAboutToCome) {
    game.enterStage(3);
    util().addSituationCollectionNo(2);
    stage().onCall("call_endFadeout", [this] { util().clear(); });
    // Puts the fade near its end, where the clear hooked to it would soon follow if the scene were
    // not left.
    stage().fade.gotoAndPlay(26);
    game.enterScene(SceneId::SelectScene);
    EXPECT_THAT(savedSeals(3), IsEmpty());
    EXPECT_FALSE(services().stm.isSituationClear(3));
}

TEST_F(Endings, TheLastStageEndsInASingleButton) {
    game.enterStage(30);
    EXPECT_FALSE(scene().node("select_btn").showing());
    util().clear();
    finish();
    // No pop-up comes here: the button is in the scene itself.
    EXPECT_EQ(frontPopUp(), "");
    player.tap("select_btn");
    waitForScene(SceneId::SelectScene);
}

TEST_F(Endings, OnlyTheTenthClearIsReportedAsTheTenth) {
    const auto reports = [&] {
        const ExtensionValue token = services().settings.analytics.PLAY_10_TOKEN;
        return std::ranges::count_if(game.host().ports.extensions.attribution.calls,
                                     [&](const auto& call) { return std::ranges::count(call.arguments, token) > 0; });
    };
    for (const int stageNo : {8, 9, 10, 9}) {
        game.enterStage(stageNo);
        util().clear();
    }
    // Four clears are too few for a tally of ten, so it goes by stage: the two reports match the
    // two clears of stage 9.
    EXPECT_EQ(reports(), 2);
}

class OpeningPlay : public Endings {
protected:
    OpeningPlay() { enterOpeningPlay(); }
    HowToPlay& lesson(int number) const { return scene().get<HowToPlay>("howToPlay" + std::to_string(number)); }
};

TEST_F(OpeningPlay, TheTapLessonTakesOnePressAndStaysUntilTheFirstTap) {
    EXPECT_THAT(stage().log, ElementsAre("setOpMode"));
    EXPECT_LT(part("header_mc").globalBounds().bottom(), 0);
    EXPECT_FALSE(lesson(1).showing());

    util().unlockStageMove();
    game.frames(10);
    // The lesson has not settled yet and keeps this press, so the stage counts no tap; once at the
    // top it lets the next one through.
    player.tap(kOnStage);
    EXPECT_EQ(stage().taps, 0);
    game.frames(10);
    EXPECT_EQ(lesson(1).stat(), HowToPlay::STAT_TOP);
    EXPECT_EQ(lesson(1).node("_in").y(), 0);
    player.poke("howToPlay1._in");
    EXPECT_EQ(stage().taps, 1);

    stage().dispatch(IFSituation::EVENT_FIRST_TAP);
    // After the first tap another unlock must not bring the lesson back.
    util().unlockStageMove();
    EXPECT_FALSE(lesson(1).showing());
}

TEST_F(OpeningPlay, TheItemLessonComesWithTheFirstItemAndGivesWayToADrag) {
    give({0});
    util().registGetItem(1);
    player.tap("close_btn");
    EXPECT_EQ(lesson(2).stat(), HowToPlay::STAT_MOVE_TO_CENTER);
    game.frames(6);
    // The drag sends the lesson to the top instead of the centre, out of the way; the first use of
    // an item then hides it.
    drag(0, kOnStage);
    game.frames(10);
    EXPECT_EQ(lesson(2).stat(), HowToPlay::STAT_TOP);
    stage().dispatch(IFSituation::EVENT_FIRST_USE_ITEM);
    EXPECT_FALSE(lesson(2).showing());
}

TEST_F(OpeningPlay, EndsInTheTitleCardAndIsNotPlayedAgain) {
    // The opening is played without this music, which starts with the title card.
    EXPECT_FALSE(game.host().audio.isSounding("BGM_MAIN"));
    util().clear();
    finish();
    EXPECT_EQ(frontPopUp(), "title_pop");
    EXPECT_TRUE(game.host().audio.isSounding("BGM_MAIN"));
    EXPECT_THAT(stage().log, ElementsAre("setOpMode", "playTitleLettering"));

    game.frames(126);
    player.poke("start_btn");
    game.frames(2);
    EXPECT_FALSE(scene().paused());
    player.poke("start_btn");
    waitForScene(SceneId::SelectScene);

    restart();
    game.enterScene(SceneId::GameScene);
    // That the opening was played is remembered across a restart.
    EXPECT_EQ(scene().mode(), GameScene::MODE_DEFAULT);
}

}  // namespace
}  // namespace trm
