/*
 * Checks the page turn by calling play_loop by hand, so that ticks can be counted exactly. Flip
 * owns four pages, the turn that moves them between its holders, and a log that receives both
 * events with the tick they came on. A test starts a turn with _start, advances it with ticks,
 * then reads the log or the holders. The last test covers the row of page dots, which runs on the
 * game's own frames.
 */
#include "menus/page_change.h"

#include "menu_test.h"
#include "menus/page_controll.h"

namespace trm {
namespace {

class Flip : public MenuTest {
protected:
    Flip() {
        for (int page = 0; page < 4; ++page) pages.push_back(std::make_unique<SelectPage>(services(), page));
        for (const auto type : {PageChange::EVENT_CHANGED, PageChange::EVENT_COMPLETE}) {
            listening += flip.on(type, [this](const Event& event) { log += event.type + std::to_string(tick) + " "; });
        }
    }

    void ticks(int count) {
        // The counter is a member so that the listeners can log it. It restarts at 1 on every
        // call, so a logged tick counts from the start of that call.
        for (tick = 1; tick <= count; ++tick) flip.play_loop();
    }
    /// The holder of each page, or "-".
    std::string holders() const {
        std::string names;
        for (const auto& page : pages) names += (page->parent() ? page->parent()->name() : "-") + " ";
        return names;
    }

    // Declared before flip, because members are built in order of declaration and flip is handed
    // pages. The pages themselves are added in the constructor's body.
    PageChange::Pages pages;
    PageChange flip{runtime(), pages};
    Connections listening;
    std::string log;
    int tick = 0;
};

TEST_F(Flip, ATurnReportsOnItsSeventhAndFourteenthTickEitherWay) {
    for (const auto& [from, to] : {std::pair{1, 2}, {2, 1}}) {
        log.clear();
        ASSERT_TRUE(flip._start(from, to));
        // The same page, a target past the last page and a negative target are refused, and the
        // refusals must not disturb the turn already running.
        EXPECT_FALSE(flip._start(1, 1) || flip._start(3, 4) || flip._start(0, -1));
        // Runs well past tick 14, so an event reported twice would show in the log.
        ticks(30);
        EXPECT_EQ(log, "EVENT_CHANGED7 EVENT_COMPLETE14 ");
        EXPECT_FALSE(flip.visible());
    }
}

TEST_F(Flip, ANewTurnReplacesTheLastAndNoneOfItsPagesLinger) {
    flip._start(0, 1);
    ticks(10);
    EXPECT_EQ(holders(), "_in next_page2 - - ");
    flip._start(2, 3);
    EXPECT_EQ(holders(), "- - _in next_page ");
    ticks(8);
    flip._start(1, 0);
    EXPECT_EQ(holders(), "_in next_page2 - - ");
    ticks(14);
    EXPECT_EQ(holders(), "_in next_page - - ");
    // The first two turns are cut off after 10 and 8 ticks, past the change at 7 but short of the
    // end at 14, so just the third one completes.
    EXPECT_EQ(log, "EVENT_CHANGED7 EVENT_CHANGED7 EVENT_CHANGED7 EVENT_COMPLETE14 ");
}

TEST_F(Flip, TheFoldNeverMovesThePageThatItCuts) {
    flip._start(1, 0);
    for (int frame = 0; frame < 14; ++frame, flip.play_loop()) {
        // The point at x 572 on the page's top edge must map to itself on every frame; a page
        // shifted along with the fold would move it.
        EXPECT_LT((pages[0]->localToGlobal({572, 0}) - Point{572, 0}).length(), 1e-6) << flip.currentFrame();
    }
}

using PageDots = MenuTest;

TEST_F(PageDots, LieRoundTheirHolderAndOneMarkerStaysOpen) {
    Clip holder(runtime());
    PageControll dots(holder);
    dots._init(4, 50);
    // Four dots 50 apart are centred on the holder: the first lies at -(4 - 1) * 50 / 2 = -75, the
    // third at -75 + 2 * 50 = 25.
    EXPECT_EQ(holder.node("dot0").x(), -75);
    EXPECT_EQ(holder.node("dot2").x(), 25);

    const auto open = [&] {
        std::string shown;
        for (const Node* dot : holder.children()) shown += holder.node(dot->name() + "._in").visible() ? "o" : ".";
        return shown;
    };
    dots.update(3);
    EXPECT_EQ(open(), "...o");
    dots.update(2);
    // The marker left behind takes some frames to close, so two are visible just after a change.
    EXPECT_EQ(open(), "..oo");
    frames(30);
    EXPECT_EQ(open(), "..o.");
}

}  // namespace
}  // namespace trm
