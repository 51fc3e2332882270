/*
 * Opens the hint list on a bench and compares which hints and covers are visible. Opening the list
 * or tapping a cover plays a video whose reward releases the next hint of the stage. The releases
 * are kept in services.stm, so within one bench a reopened list starts from what earlier videos
 * unlocked.
 */
#include "play/hint_pop.h"

#include "support/pop_up_fixture.h"

namespace trm {
namespace {

struct HintBench : PopUpBench {
    explicit HintBench(int stage, AdFill fill = AdFill::video) : PopUpBench(fill) { pop.setSituationNo(stage); }

    void watchVideo() {
        game.run("until visible video_ad");
        // Needs the wait above: before the video appears this condition already holds and would
        // end the wait at once.
        game.waitUntil([this] { return !shows("video_ad"); }, "the video's end");
        game.frames(120);  // for the next one to load
    }
    void reopen() {
        game.run("tap close_btn; until popup none");
        open<HintPop>();
    }
    /// For each hint: H when it can be read, C for its cover, - for neither.
    std::string rows() const {
        std::string rows;
        for (const std::string i : {"0", "1", "2"}) {
            // A hint visible together with its cover adds two letters, so the result grows beyond
            // three and matches no valid state.
            const std::string row = std::string(shows("hint" + i) ? "H" : "") + (shows("hint_btn" + i) ? "C" : "");
            rows += row.empty() ? "-" : row;
        }
        return rows;
    }

    HintPop& pop = add<HintPop>();
};

TEST(StageHints, EachOpeningOrCoverPlaysAVideoThatUnlocksTheNext) {
    HintBench bench(1);
    bench.open<HintPop>();
    EXPECT_EQ(bench.rows(), "C--");
    bench.watchVideo();
    EXPECT_EQ(bench.rows(), "HC-");
    EXPECT_EQ(bench.textOf("hint0.title_text"), "提示１");
    EXPECT_EQ(bench.textOf("hint0.hint_text"), bench.services.pro.getSituationHintArray(1)->at(0));

    bench.extensions().ads.withholdsReward = true;
    bench.reopen();
    bench.watchVideo();
    EXPECT_EQ(bench.rows(), "HC-");
    bench.extensions().ads.withholdsReward = false;
    bench.game.run("tap hint_btn1");
    bench.watchVideo();
    EXPECT_EQ(bench.rows(), "HHC");

    // The first round releases the last hint; the second shows that a complete list still plays
    // its video and stays as it is.
    for (int opening = 0; opening < 2; ++opening) {
        bench.reopen();
        bench.watchVideo();
        EXPECT_EQ(bench.rows(), "HHH");
    }
    EXPECT_TRUE(bench.services.stm.isSituationHintReleased(1, 2));
    EXPECT_FALSE(bench.services.stm.isSituationHintReleased(0, 0));
}

TEST(StageHints, WithoutAVideoTheNoticeCoversTheList) {
    HintBench bench(1, AdFill::none);
    bench.services.stm.releaseSituationHint(1, 0);
    bench.open<HintPop>();
    bench.game.run("until popup ad_movie_fail_pop");
    // Taps a position instead of a name, so the touch meets whatever lies on top there, here the
    // notice, and the list stays open.
    bench.game.player.tap(bench.pop.node("_in.close_btn").globalBounds().center());
    EXPECT_TRUE(bench.pop.isOpen());

    bench.game.run("tap close_btn; until popup hint_pop; tap hint_btn1; until popup ad_movie_fail_pop");
    bench.game.run("tap close_btn; until popup hint_pop");
    EXPECT_EQ(bench.rows(), "HC-");
    bench.game.run("tap close_btn");
    EXPECT_EQ(bench.pop.stat(), PopUp::STAT_CLOSING);
    EXPECT_TRUE(bench.manager->isActive_Group(0));
}

TEST(StageHints, AStageWithoutHintsShowsNone) {
    HintBench bench(99);
    bench.open<HintPop>();
    bench.watchVideo();
    EXPECT_EQ(bench.rows(), "---");
}

TEST(StageHints, AVideoThatOutlivesThePopUpUnlocksNothing) {
    HintBench bench(1);
    bench.open<HintPop>();
    // The opening has already asked for the video, so its end arrives after the old manager is
    // gone.
    bench.manager.emplace(bench.game.scene());
    bench.watchVideo();
    EXPECT_FALSE(bench.services.stm.isSituationHintReleased(1, 0));
}

TEST(StageHints, AllFitTheirPanel) {
    HintBench bench(0);
    // One field measures the hints of all stages in turn; the list is never opened.
    TextField& field = bench.pop.text("_in.hint0.hint_text");
    for (int stage = 0; stage < bench.services.pro.SITUATION_NUM(); ++stage) {
        for (const std::string& hint : *bench.services.pro.getSituationHintArray(stage)) {
            field.setText(hint);
            EXPECT_TRUE(readable(field, bench.game.host().graphics)) << hint;
        }
    }
}

}  // namespace
}  // namespace trm
