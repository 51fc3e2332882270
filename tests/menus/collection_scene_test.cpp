/*
 * Drives the collection screen inside a launched game, mixing script strings passed to run with
 * direct checks on nodes. A test first saves its seals and comes in through enter, then waits in
 * arrive until the screen takes input. From there it reads which panels show through pages, and
 * which bitmap a holder carries through picture. Seals count from zero, sixteen to a page, so seal
 * 50 is icon2 of panel3 (3 * 16 + 2).
 */
#include "menus/collection_scene.h"

#include "data/bitmap_data_master.h"
#include "menu_test.h"
#include "runtime/leaves.h"

namespace trm {
namespace {

/// On a screen whose width is no multiple of a slide's ten steps.
class Collection : public MenuTest {
protected:
    Collection() : MenuTest({.screen = {777, 1120}}) {}

    // Seals are saved before the selection scene opens. The closing forget lets a test count
    // sounds from zero, without the tap that led here.
    void enter(std::initializer_list<int> seals) {
        for (const int seal : seals) stm().saveCollection(seal);
        open(SceneId::SelectScene);
        run("tap collection_btn; until scene CollectionScene; forget");
    }
    void arrive() { frames(30); }
    /// The pages that show.
    std::string pages() const {
        // Joins the digits of the showing panels: "01" means two pages are in view during a slide,
        // and an empty string means none is.
        std::string shown;
        for (int page = 0; page < 8; ++page) {
            if (shows("panel" + std::to_string(page))) shown += std::to_string(page);
        }
        return shown;
    }
    BitmapDataMaster::Shared picture(const std::string& holder) const {
        // An empty holder gives null. A holder or first child of another type makes the reference
        // cast throw, which fails the test.
        const auto& inside = dynamic_cast<Container&>(at(holder)).children();
        return inside.empty() ? nullptr : dynamic_cast<Bitmap&>(*inside.front()).picture();
    }
};

TEST_F(Collection, NothingActsUntilTheFirstPageHasComeIn) {
    enter({});
    frames(12);
    EXPECT_EQ(pages(), "");
    frames(6);
    // The cover is already gone here, so it cannot be what swallows the pokes and the swipe below.
    ASSERT_FALSE(covered());
    run("poke back_btn; poke next_btn; poke panel0.icon0");
    swipe({-100, 0});
    run("expect sound SYSTEM_BUTTON 0");
    arrive();
    run("poke back_btn; until scene SelectScene");
}

TEST_F(Collection, PagesSlideOneAtATimeAndComeToRestInTheSamePlace) {
    enter({});
    arrive();
    const Point place = at("panel0").position();
    swipe({200, 0});
    // The second poke comes four frames into the slide and must be lost: one button sound in
    // total, and the slide ends on page 1, not 2.
    run("expect hidden prev_btn; expect sound SYSTEM_BUTTON 0; poke next_btn; wait 4; poke next_btn; poke "
        "panel1.icon0");
    EXPECT_EQ(pages(), "01");
    run("wait 10; expect sound SYSTEM_BUTTON 1; expect popup none");
    EXPECT_EQ(pages(), "1");

    // Six swipes lead from page 1 to page 7; the seventh finds no further page and must change
    // nothing.
    for (int turn = 0; turn < 7; ++turn, frames(11)) swipe({-100, 0});
    EXPECT_EQ(pages(), "7");
    // 777 / 10 gives steps of 77.7, so a rounding remainder would show up as a different resting
    // place.
    EXPECT_EQ(at("panel7").position(), place);
    // Stage numbers on the labels count from one: 7 * 16 + 5 = 117 is labelled No.118. It is the
    // last seal, so icon6 stays hidden.
    run("expect hidden next_btn; expect text panel7.icon5.iconNo_text No.118; expect hidden panel7.icon6");
    run("tap prev_btn; wait 11");
    EXPECT_EQ(pages(), "6");
}

TEST_F(Collection, ASealOpensItsCardAndABlankItsHintAndBothHoldThePage) {
    // Seal 1 is icon1 of panel0; seal 40 is icon8 of panel2 (2 * 16 + 8), owned but two pages
    // away.
    enter({1, 40});
    arrive();
    BitmapDataMaster& cache = services().bitmapDataMaster;
    const Pro& pro = services().pro;
    EXPECT_EQ(picture("panel0.icon0.mount"), cache.getSealNone());
    EXPECT_EQ(picture("panel0.icon0.seal"), nullptr);
    EXPECT_EQ(picture("panel0.icon1.mount"), cache.getSealWaku());
    EXPECT_EQ(picture("panel0.icon1.seal"),
              cache.getSealImg(pro.getCollectionSituationNo(1), pro.getCollectionSituationIndex(1)));
    EXPECT_NEAR(picture("panel0.icon1.seal")->pixelsPerUnit(),
                at("panel0.icon1.seal").scaleX() * runtime().pixelsPerUnit(), 1e-9)
        << "a thumbnail is shown pixel for pixel";
    EXPECT_EQ(picture("panel2.icon8.seal"), nullptr) << "a far page has not asked for its pictures";

    run("tap panel0.icon0; until popup collection_hint_pop");
    swipe({-100, 0});
    run("tap close_btn; until popup none; tap panel0.icon1; until popup collection_pop");
    run("expect text card_mc.no_text No.002");
    EXPECT_EQ(pages(), "0");
}

TEST_F(Collection, ThePagesFollowTheCardOneByOne) {
    enter({15, 50});
    arrive();
    // The next owned seal after 15 is 50, on page 3, so the pages behind the card have three
    // slides to make. After 15 frames the second is under way.
    run("tap panel0.icon15; tap collection_pop.next_btn; forget; wait 15");
    EXPECT_EQ(pages(), "12");
    // The card is closed while the pages still slide, so the back button must not act until they
    // reach page 3.
    run("tap 5 5; until popup none; poke back_btn; expect sound SYSTEM_BUTTON 0; wait 12");
    EXPECT_EQ(pages(), "3");
    EXPECT_NE(picture("panel3.icon2.seal"), nullptr);
    run("tap panel3.icon2; until popup collection_pop; expect text card_mc.no_text No.051");
}

}  // namespace
}  // namespace trm
