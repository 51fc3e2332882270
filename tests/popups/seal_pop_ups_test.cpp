/*
 * Drives the seal viewer and the seal hint pop-up through short scripts of taps, pokes and waits,
 * and checks the texts, arrows, events and save that result. Both benches build on PopUpBench:
 * they add their pop-up as a member, give it a seal number and then open it, in that order. Seal
 * numbers count from 0 in code and from 1 on the cards, so seal 2 reads No.003. The last test
 * needs no opened pop-up and measures the texts against the real fields.
 */
#include "popups/collection_hint_pop.h"
#include "popups/collection_pop.h"
#include "support/pop_up_fixture.h"

namespace trm {
namespace {

struct ViewerBench : PopUpBench {
    // Collects the seals in the save before the viewer opens. The list alone does not make a seal
    // reachable, as the test with seals 4, 5 and 6 shows.
    void view(const std::vector<int>& seals, int first) {
        for (const int seal : seals) services.stm.saveCollection(seal);
        viewer.setCollectionNoReleased(seals);
        viewer.setCollectionNo(first);
        open<CollectionPop>();
    }
    /// The card's number between the arrows that show.
    std::string face() const {
        // "<No.001>" means that both arrows show, and "No.006" that neither does.
        return (shows("prev_btn") ? "<" : "") + textOf("card_mc.no_text") + (shows("next_btn") ? ">" : "");
    }

    CollectionPop& viewer = add<CollectionPop>({CollectionPop::EVENT_RELOAD});
};

TEST(SealViewer, StepsThroughTheListInItsOrderOneSlideAtATime) {
    ViewerBench bench;
    bench.view({99, 0, 41}, 99);
    bench.game.run("wait 4; expect hidden card_mc; wait 1; expect visible card_mc");
    EXPECT_EQ(bench.face(), "No.100>");
    EXPECT_EQ(bench.textOf("card_mc.title_text"), bench.services.pro.getCollectionTitle(99));

    bench.game.run("poke next_btn; expect visible rightToCenter_mc; expect visible centerToLeft_mc");
    EXPECT_EQ(bench.textOf("rightToCenter_mc._in.no_text"), "No.001");
    EXPECT_EQ(bench.textOf("centerToLeft_mc._in.no_text"), "No.100");
    // These four pokes land while the first slide is still under way. Had one of them counted, the
    // viewer would have gone on to No.042.
    bench.game.run("repeat 4 poke next_btn; expect visible card_mc");
    EXPECT_EQ(bench.face(), "<No.001>");

    bench.game.run("poke next_btn; wait 5; expect hidden rightToCenter_mc; expect hidden centerToLeft_mc");
    EXPECT_EQ(bench.face(), "<No.042");
    // Three sounds stand for two steps forward and one back. The pokes during the slide were
    // silent.
    bench.game.run("poke prev_btn; expect visible leftToCenter_mc; expect sound SYSTEM_BUTTON 3");
    EXPECT_EQ(bench.viewer.collectionNo(), 0);
    EXPECT_EQ(bench.events[CollectionPop::EVENT_RELOAD], 4);
}

TEST(SealViewer, OffersNoStepToASealThatIsNotCollected) {
    ViewerBench bench;
    bench.view({5}, 5);
    EXPECT_EQ(bench.face(), "No.006");
    // Seals 4 and 6 now lie on both sides of 5 in the list, but view() saved just seal 5, so
    // neither arrow may show.
    bench.viewer.setCollectionNoReleased({4, 5, 6});
    bench.open<CollectionPop>();
    EXPECT_EQ(bench.face(), "No.006");
}

TEST(SealViewer, TheCardOpensASharePreviewAndTheBackgroundCloses) {
    ViewerBench bench;
    bench.view({2}, 2);
    bench.game.run("tap 10 10; until popup collection_pop; tap card_mc; until popup share_pop; expect hidden waku");
    EXPECT_EQ(bench.textOf("_text"), "シールNo.003 " + bench.services.pro.getCollectionTitle(2));
    // Over the share preview a tap on the background closes nothing, for close_btn is still there
    // to be tapped after it. Back on the viewer the same point starts the closing.
    bench.game.run("tap 10 10; tap close_btn; until popup collection_pop; press 10 10");
    EXPECT_EQ(bench.viewer.stat(), PopUp::STAT_CLOSING);
}

struct SealHintBench : PopUpBench {
    using PopUpBench::PopUpBench;

    void ask(int seal) {
        pop.setCollectionNo(seal);
        open<CollectionHintPop>();
    }

    CollectionHintPop& pop = add<CollectionHintPop>();
};

// Goes through backing out, a video without a reward and a video with one. Just the last may
// reveal the hint.
TEST(SealHint, IsUnlockedForGoodByAConfirmedVideo) {
    SealHintBench bench;
    bench.ask(2);
    EXPECT_EQ(bench.textOf("no_text"), "No.003");
    bench.game.run("tap hint_btn; until popup hint_reward_kakunin_pop; tap close_btn; until popup collection_hint_pop");
    EXPECT_FALSE(bench.shows("video_ad"));

    bench.extensions().ads.withholdsReward = true;
    // The 120 frames after the video leave time for a hint that wrongly comes late to show itself.
    bench.game.run("tap hint_btn; tap ok_btn; until visible video_ad; until not visible video_ad; wait 120");
    EXPECT_FALSE(bench.shows("hint"));
    bench.extensions().ads.withholdsReward = false;
    bench.game.run("tap hint_btn; tap ok_btn; until visible hint; expect hidden hint_btn");
    EXPECT_EQ(bench.textOf("situationNo_text"), "＜ ステージ2 ＞");
    EXPECT_EQ(bench.textOf("hint_text"), bench.services.pro.getCollectionHint(2));

    // Seal 3 in between proves that the release belongs to one seal, and that the pop-up does not
    // keep showing what it showed for the seal before. Seal 2 then needs no second video.
    bench.ask(3);
    bench.game.run("expect hidden hint; expect visible hint_btn");
    bench.ask(2);
    bench.game.run("expect visible hint; expect hidden hint_btn");
}

TEST(SealHint, WithoutAVideoTheNoticeTakesThePlaceOfTheConfirmation) {
    SealHintBench bench(AdFill::none);
    bench.ask(0);
    // A hidden ok_btn shows that the confirmation is gone and not merely covered, so closing the
    // notice leads straight back to the hint pop-up.
    bench.game.run("tap hint_btn; tap ok_btn; until popup ad_movie_fail_pop; expect hidden ok_btn");
    bench.game.run("tap close_btn; until popup collection_hint_pop; expect visible hint_btn");
    EXPECT_FALSE(bench.services.stm.isCollectionHintReleased(0));
}

TEST(SealTexts, AllFitTheirFields) {
    PopUpBench bench;
    // The fields come from the real pop-ups, so the texts are measured with the box and font that
    // the player gets.
    TextField& title = bench.add<CollectionPop>().text("card_mc.title_text");
    TextField& hint = bench.add<CollectionHintPop>().text("_in.hint.hint_text");
    const Pro& pro = bench.services.pro;
    for (int seal = 0; seal < pro.COLLECTION_NUM(); ++seal) {
        title.setText(pro.getCollectionTitle(seal));
        hint.setText(pro.getCollectionHint(seal));
        for (const TextField* field : {&title, &hint}) {
            EXPECT_TRUE(readable(*field, bench.game.host().graphics)) << field->text();
        }
    }
}

}  // namespace
}  // namespace trm
