/*
 * Follows items from registGetItem into the panel and, by a drag, out to the stage. The test stage
 * records each drop and answers whether the item was used, which decides if it leaves the list.
 * The slots' pictures are checked apart from the list because they lag behind it during a drag.
 */
#include "play/test_stage.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Items : public PlayTest {
protected:
    Items() {
        game.enterStage(2);
        game.frames(30);
    }
    const ItemCtrl& panel() const { return scene().itemCtrl(); }
    /// Which slots show a picture, like "xx---".
    std::string filled() const {
        std::string slots;
        for (int i = 0; i < ItemCtrl::ITEM_NUM_MAX; ++i) {
            slots += panel().slot(i).node("holder").localBounds().empty() ? '-' : 'x';
        }
        return slots;
    }
};

TEST_F(Items, TheNoticePausesTheStageUntilItHasFullyClosed) {
    ASSERT_TRUE(util().registGetItem(3));
    EXPECT_EQ(timesPlayed("SYSTEM_ITEMGET"), 1);
    const int frames = stage().frames;
    player.tap("close_btn");
    game.frames(5);
    EXPECT_EQ(frontPopUp(), "item_get_pop");
    EXPECT_EQ(stage().frames, frames);
    // The sixth frame after the tap removes the notice and already runs the stage again.
    game.frames();
    EXPECT_EQ(frontPopUp(), "");
    EXPECT_EQ(stage().frames, frames + 1);
}

TEST_F(Items, TheFirstItemOpensThePanelInEightFrames) {
    EXPECT_FALSE(panel().visible());
    util().registGetItem(3, true);
    EXPECT_EQ(frontPopUp(), "");
    EXPECT_EQ(timesPlayed("SYSTEM_ITEMGET"), 0);
    game.frames(5);
    // After the move the panel is still opening, after the release it is active; the drag began
    // too early and yields no drop.
    drag(0, kOnStage);
    EXPECT_EQ(panel().stat(), ItemCtrl::STAT_OPENING);
    player.release();
    EXPECT_TRUE(panel()._isActive());
    EXPECT_THAT(stage().drops, IsEmpty()) << "a sliding panel hands nothing out";
}

TEST_F(Items, ASixthItemIsRefusedUntilOneIsUsed) {
    give({1, 2, 3, 4, 5});
    EXPECT_FALSE(util().registGetItem(1));
    EXPECT_TRUE(part("itemMax_mc").showing());
    EXPECT_EQ(frontPopUp(), "");
    game.frames(60);
    EXPECT_FALSE(part("itemMax_mc").showing());

    // Slot 2 holds item 3. Using it closes the gap, and the new 1 joins at the end.
    drag(2, kOnStage);
    player.release();
    EXPECT_TRUE(util().registGetItem(1, true));
    EXPECT_THAT(panel().items(), ElementsAre(1, 2, 4, 5, 1));
}

TEST_F(Items, ADropLandsAboveTheFingerAndUsesUpTheFirstOfItsKind) {
    give({7, 8, 7});
    // The icon floats 75 above the finger, at 425.9. The stage receives whole numbers cut off, not
    // rounded: 200 and 425.
    drag(2, {200.9, 500.9});
    EXPECT_LT((part("dragIcon").globalBounds().center() - Point{200.9, 425.9}).length(), 0.01);
    util().registGetItem(9, true);
    EXPECT_EQ(filled(), "xx---") << "the slots wait for the end of the drag";

    player.release();
    EXPECT_THAT(stage().drops, ElementsAre(TestStage::Drop{7, 200, 425}));
    // The 7 from slot 2 was dragged, but the 7 in slot 0 goes: 7, 8, 7 becomes 8, 7, and the
    // waiting 9 follows.
    EXPECT_THAT(panel().items(), ElementsAre(8, 7, 9));
    EXPECT_EQ(filled(), "xxx--");
    EXPECT_TRUE(part("dragIcon").localBounds().empty());
}

TEST_F(Items, AnUnusedItemReturnsAndAnEmptySlotGivesNothing) {
    stage().usesItems = false;
    give({7});
    drag(1, kOnStage);
    player.release();
    EXPECT_THAT(stage().drops, IsEmpty());
    // The drop is recorded although the stage refuses the item, whose picture then comes back.
    drag(0, kOnStage);
    player.release();
    EXPECT_EQ(stage().drops.size(), 1U);
    EXPECT_EQ(filled(), "x----");
}

TEST_F(Items, ADragAlsoEndsWhenThePointerLeavesOrUnderAPopUp) {
    give({7, 8});
    drag(0, {100, 400});
    game.runtime().pointerLeave();
    // Slot 0 again: the 7 is used up, so the 8 has moved there. Opening the menu ends this drag,
    // and the later release adds no third drop.
    drag(0, {300, 400});
    util().openMenu();
    game.frames(20);
    player.release();
    EXPECT_THAT(stage().drops, ElementsAre(TestStage::Drop{7, 100, 325}, TestStage::Drop{8, 300, 325}));
    EXPECT_EQ(panel().stat(), ItemCtrl::STAT_CLOSING) << "it was the last item";
}

TEST_F(Items, APanelThatTheStageClosedStaysClosedUntilTheStageOpensIt) {
    give({7, 8});
    util().delItemCtrl();
    game.frames(8);
    util().registGetItem(9, true);
    game.frames(8);
    EXPECT_FALSE(panel().visible());

    util().setItemCtrl();
    game.frames(3);
    util().delItemCtrl();
    EXPECT_FALSE(panel().visible()) << "a panel that is still opening snaps shut";

    // With an empty list, setItemCtrl leaves the panel hidden.
    util().delAllItemCtrl();
    util().setItemCtrl();
    EXPECT_THAT(panel().items(), IsEmpty());
    EXPECT_FALSE(panel().visible());
}

}  // namespace
}  // namespace trm
