/*
 * Exercises the stage selection book: selecting and starting a stage, turning pages, stamping new
 * clears, unlocking the last stage, loading pictures and leaving. clearFirst and openOn prepare
 * the progress before the scene is entered; the tests then read icons, sounds, frame counts and
 * the stored state. Stages count from zero, five to a page, so icon1 on page 2 is stage 11. Page 6
 * holds stage 30 alone.
 */
#include "data/bitmap_data_master.h"
#include "framework/my_click_manager.h"
#include "menu_test.h"
#include "runtime/leaves.h"

namespace trm {
namespace {

class Select : public MenuTest {
protected:
    void clearFirst(int count, bool announced) {
        for (int position = 0; position < count; ++position) {
            stm().saveSituationClearData(position);
            // Marks the clear as already shown, so that entering the book does not stamp it again.
            if (announced) stm().saveStageClearAtTitleScene(position);
        }
    }
    void openOn(int page) {
        states().selectPageIndex = page;
        open(SceneId::SelectScene);
    }
    /// The picture in a holder of an icon's body.
    BitmapDataMaster::Shared picture(const std::string& holder) const {
        // at(0) throws on an empty holder, so a null result means that the bitmap is there but has
        // no picture yet.
        return dynamic_cast<Bitmap&>(*dynamic_cast<Container&>(at(holder)).children().at(0)).picture();
    }
};

TEST_F(Select, TheFirstTapSelectsAndTheSecondPlays) {
    openOn(2);
    // Selecting swaps the icon's logo for its title; nothing is played yet.
    run("tap icon1; expect visible icon1.title; expect hidden situationNo_logo1; expect sound SYSTEM_BUTTON 1");
    run("expect text icon1.title._in.no_text 第12话");
    EXPECT_EQ(scene().text("page_mc.SelectPage2.icon1.title._in.title_text").text(),
              services().pro.getSituationName(11));
    run("tap icon3; expect hidden icon1.title; expect hidden icon1._in.select; expect visible situationNo_logo1");
    // After the first tap on icon3 this reads 11, the stage selected before it. The second tap
    // brings it to 13 (2 * 5 + 3).
    EXPECT_EQ(stm().prevSituationNo, 11);
    EXPECT_FALSE(covered());

    run("tap icon3; expect sound EFFECT_DECISITON 1; until scene GameScene; wait 60; expect sounding BGM_MAIN");
    EXPECT_EQ(stm().prevSituationNo, 13);
    // Starts the game again and loads its progress, to show that the chosen stage was saved and
    // not just held in memory.
    restart();
    loadProgress();
    EXPECT_EQ(states().situationNo, 13);
}

TEST_F(Select, ArrowsAndSwipesTurnThePagesWithinTheBook) {
    openOn(0);
    run("expect hidden left_btn");
    swipe({200, 0});
    // One unit short of the 60 that turn a page in the swipe further down.
    swipe({-59, 0});
    // The drag starts 10 across but 25 down, so the 230 to the left that follow must not count as
    // a page swipe.
    run("press 340 420; move 330 445; move 100 445; release; expect sound SYSTEM_PAGE 0");

    swipe({-60, 0});
    run("until visible SelectPage1.icon0; expect sound SYSTEM_PAGE 1; expect sound SYSTEM_BUTTON 0");
    // The poke straight after the tap falls into the first half of the turn and is dropped, so the
    // sound count stays at 1.
    run("wait 14; tap right_btn; expect sound SYSTEM_BUTTON 1; poke right_btn; expect sound SYSTEM_BUTTON 1");
    EXPECT_EQ(states().selectPageIndex, 2);

    // From half-way on, a turn gives way to the next.
    run("repeat 20 poke right_btn; wait 8; poke right_btn; wait 8; poke right_btn; wait 20");
    run("expect visible SelectPage6; expect hidden right_btn; expect hidden PageChange");
    // Dots are named from zero but numbered from one, hence 7 on dot6.
    run("expect visible dot6._in; expect text dot6._in._in.no_text 7; expect hidden dot5._in; forget");
    swipe({-200, 0});
    run("expect sound SYSTEM_PAGE 0");
    swipe({200, 0});
    run("restart; until scene TitleScene");
    EXPECT_EQ(states().selectPageIndex, 5);
}

TEST_F(Select, AStoredPageOutsideTheBookOpensOnTheNearestOne) {
    // Tapping the arrow shows that the index itself was brought into range, not just the picture:
    // from -3 the next page must be 1, not -2.
    for (const auto& [stored, shown, arrow] : {std::tuple{-3, 0, "right_btn"}, {7, 6, "left_btn"}}) {
        openOn(stored);
        EXPECT_TRUE(shows("SelectPage" + std::to_string(shown)));
        player.tap(arrow);
        frames(14);
        EXPECT_TRUE(shows("page_mc.SelectPage" + std::to_string(shown == 0 ? 1 : 5)));
    }
}

TEST_F(Select, AClearIsStampedOnceAndLocksAllButTheHeaderMeanwhile) {
    clearFirst(2, false);
    // Enters without waiting for the cover, because the clear must be recorded as shown before the
    // stamp is seen.
    enterScene(SceneId::SelectScene);
    EXPECT_TRUE(stm().isSituationClearAtTitleScene(1));
    // The count starts under the cover, so the 23 frames expected below include its opening.
    const int began = frameCount();
    uncover();
    run("poke icon2");
    swipe({-200, 0});
    // The sound button sits in the header and still switches while the rest is locked.
    run("expect sound SYSTEM_BUTTON 0; expect sound SYSTEM_PAGE 0; poke sound_btn; expect frame sound_btn FRAME_OFF");
    run("until visible right_btn; expect sound SYSTEM_STAMP");
    EXPECT_EQ(frameCount() - began, 23);

    run("forget");
    enterScene(SceneId::SelectScene);
    // On the second visit the arrow is there at once and no stamp sounds, as both clears have been
    // recorded as shown.
    run("expect visible right_btn; wait 30; expect sound SYSTEM_STAMP 0");
    run("expect visible icon1.clear_mark; expect hidden icon2.clear_mark");
}

TEST_F(Select, TheLastStageIsLockedUntilAllOthersAreCleared) {
    // Clears stages 0 to 28, leaving stage 29 (icon4 of page 5) open and stage 30 locked.
    clearFirst(29, true);
    openOn(6);
    run("poke icon0; expect sound SYSTEM_BUTTON 0; expect visible icon0._in.locked; expect hidden clear_mc");
    run("tap left_btn; wait 14");
    EXPECT_EQ(picture("icon4._in._in"), services().bitmapDataMaster.getSituationIconMi29());

    // Now stage 29 is cleared too, so it gets its ordinary picture and stage 30 becomes due for
    // unlocking.
    clearFirst(30, true);
    openOn(5);
    EXPECT_EQ(picture("icon4._in._in"), services().bitmapDataMaster.getSituationIcon(29));
    // While the page is still turning, the last stage shows its unlocking clip and keeps its
    // picture hidden.
    run("tap right_btn; wait 10; expect visible SelectPage6.icon0._in.unlock_mc; expect hidden "
        "SelectPage6.icon0._in._in");
    run("until hidden PageChange; expect hidden left_btn");
    // The arrow stays hidden while the unlocking runs, which takes 40 frames from the end of the
    // turn.
    EXPECT_EQ(framesUntil([&] { return shows("left_btn"); }), 40);
    run("expect sound SYSTEM_RELEASE; expect visible icon0.new_mark; expect hidden icon0._in.unlock_mc");
    EXPECT_EQ(picture("icon0._in._in"), services().bitmapDataMaster.getSituationIconMi30());

    run("tap icon0; expect text icon0.title._in.no_text 最终话; tap icon0; wait 40; expect sounding BGM_MAIN");
    // An ordinary stage still has the menu music after 60 frames; for the last stage it plays at
    // 40 but is gone by 60.
    run("wait 20; expect not sounding BGM_MAIN");
}

TEST_F(Select, TheLastPageCelebratesTheLastClear) {
    clearFirst(31, false);
    openOn(6);
    // An unlock and a clear share the longer lock.
    EXPECT_LE(framesUntil([&] { return shows("left_btn"); }), 40);
    run("expect visible SelectPage6.clear_mc; expect hidden SelectPage6.situationNo_logo0");
    EXPECT_EQ(picture("icon0._in._in"), services().bitmapDataMaster.getSituationIcon(30));
}

TEST_F(Select, OnlyThePagesNearTheOpenOneAskForTheirPictures) {
    const auto loaded = [&](int page) {
        return picture("page_mc.SelectPage" + std::to_string(page) + ".icon4._in._in") != nullptr;
    };
    states().selectPageIndex = 2;
    enterScene(SceneId::SelectScene);
    EXPECT_TRUE(loaded(2));
    frames(60);
    // Once the scene has run for a while, the open page 2 and its neighbours 1 and 3 have
    // pictures. Page 6 is left out because its one stage is icon0.
    for (int page = 0; page < 6; ++page) EXPECT_EQ(loaded(page), page >= 1 && page <= 3) << page;
}

TEST_F(Select, LeavingWithdrawsEveryButtonTheFlipCopiesToo) {
    open(SceneId::GameScene);
    // Taken on the blank play screen, as the number of registered buttons to come back to once the
    // book is left.
    const std::size_t before = services().myClickManager.size();
    openOn(0);
    run("tap right_btn; wait 14; tap icon0; tap icon0");
    // The second tap on icon0 starts the stage; the count is compared as soon as the cover is up.
    ASSERT_TRUE(covered());
    EXPECT_EQ(services().myClickManager.size(), before);
}

TEST_F(Select, ADoubleTapLaysTheCollectionOverOnceAndTheBookKeepsItsPlace) {
    openOn(1);
    run("tap icon2; repeat 30 tap 448 50; until scene CollectionScene");
    EXPECT_EQ(services().sceneController.getTaikiAndTaikiScene(), nullptr);
    run("wait 40; tap back_btn; until scene SelectScene; expect visible SelectPage1.icon2.title");
    // One tap is enough to play, because icon2 is still selected from before the collection was
    // opened.
    run("tap icon2; until scene GameScene");
}

TEST_F(Select, ALongAbsenceUnderTheCoverLeadsToTheTitle) {
    for (const SceneId id : {SceneId::SelectScene, SceneId::CollectionScene}) {
        openOn(0);
        services().sceneController.addScene(id);
        const Ref<Node> before = scene();
        // The new scene is told from the old one by its address, which also works when both are
        // selection scenes.
        waitUntil([&] { return sight().scene() && sight().scene() != before.get(); }, "the new scene");
        ASSERT_EQ(services().sceneController.getStartScene(), nullptr);
        // The suspension falls while the cover is still up. Starting from the title up to the
        // chime then shows that the game still takes input.
        run("suspend; resume 900; until scene TitleScene; tap start_btn; until sound EFFECT_CHIME; forget");
    }
}

}  // namespace
}  // namespace trm
