/*
 * Opens the clear and game-over results on a bench and checks their figures, sounds, buttons, ads
 * and fade. The stage number or the released seals are set before the opening, since the result is
 * built from them; frames are then counted from that moment, mostly as kFadeIn plus a remainder.
 * The templates run the same checks on both results, and GreenPlay stands behind them in a colour
 * that betrays each spot they leave open.
 */
#include "data/bitmap_data_master.h"
#include "play/clear_pop.h"
#include "play/gameover_pop.h"
#include "play/hint_pop.h"
#include "services/ads/tamsel_ad_manager.h"
#include "support/pop_up_fixture.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Frames from opening a result to the end of its fade. The fade tests also use a quarter and a
// half of it, 3 and 6 frames, by whole-number division.
constexpr int kFadeIn = 12;

// Joins the names of the drawn direct children in child order, each with a space behind it.
// Expected strings therefore end in a space and depend on that order.
std::string shownIn(const Container& group) {
    std::string names;
    for (const Node* child : group.children()) names += child->drawn() ? child->name() + " " : "";
    return names;
}

TEST(ClearResult, ShowsTheStagesPairAndItsStampSoundsTheJingle) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "hr_default sensei_default ", "SYSTEM_CLEAR"},
        {-1, "hr_default sensei_default ", "SYSTEM_CLEAR"},
        {7, "hr_black sensei_default ", "SYSTEM_CLEAR"},
        {9, "hr_formal wedding ", "SYSTEM_CLEAR"},
        {11, "hr_default trmmama ", "SYSTEM_CLEAR"},
        {14, "hr_default madonna_mimamori ", "SYSTEM_CLEAR"},
        {15, "hr_default girl_mimamori ", "SYSTEM_CLEAR"},
        {16, "hr_taisoufuku sensei_jaji ", "SYSTEM_CLEAR"},
        {17, "hr_rpg trmmama_rpg ", "EFFECT_FC_CLEAR"},
        {18, "hr_halloween sensei_witch ", "SYSTEM_CLEAR"},
        {20, "hr_default kaiga ", "SYSTEM_CLEAR"},
        {22, "hr_default trmmama_epuron ", "SYSTEM_CLEAR"},
        {27, "hr_taisou taisou_card taisou_stamp ", "SYSTEM_CLEAR"},
        {29, "hr_peace sensei_jaji ", "SYSTEM_CLEAR"},
    };
    for (const auto& [stage, figures, jingle] : cases) {
        SCOPED_TRACE(stage);
        // A new bench for each stage, so that the sounds played are counted from zero.
        PopUpBench bench;
        const auto& pop = bench.add<ClearPop>();
        bench.services.stm.states().situationNo = stage;
        bench.open<ClearPop>();
        // Silent up to frame 31; the jingle belongs to frame 32.
        bench.game.frames(kFadeIn + 19);
        EXPECT_TRUE(bench.game.host().audio.played.empty());
        bench.game.frames();
        EXPECT_EQ(bench.game.host().audio.timesPlayed(jingle), 1);

        bench.game.frames(200);
        // 200 frames later there is still one sound in all, so the jingle neither repeats nor is
        // joined by another.
        EXPECT_EQ(bench.game.host().audio.played.size(), 1U);
        EXPECT_EQ(shownIn(pop.clip("hr")) + shownIn(pop.clip("hogosha")), figures);
        // Stage 27 has taisou_stamp among its figures and hides the common stamp.
        EXPECT_EQ(bench.shows("stamp"), stage != 27);
    }
}

TEST(ClearResult, OffersItsButtonsAfterTwoSecondsAndReportsTheFinish) {
    PopUpBench bench(AdFill::all);
    bench.add<ClearPop>({ClearPop::EVENT_RETRY, ClearPop::EVENT_SELECT, ClearPop::EVENT_COLLECTION});
    auto& reported = bench.extensions().attribution.calls;
    // Drops what was reported while the bench was set up, so that the single call left comes from
    // the opening.
    reported.clear();
    bench.open<ClearPop>();
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_THAT(reported[0].arguments,
                testing::Contains(ExtensionValue(bench.services.settings.analytics.FINISH_TOKEN)));

    bench.game.frames(kFadeIn + 45);
    // The poke comes while the buttons are still hidden. It leaves no event: EVENT_RETRY ends at
    // 1, from the later tap.
    bench.game.run("poke retry_btn; expect hidden select_btn; wait 1; expect visible select_btn");
    for (const char* part : {"share_btn", "tw_btn", "line_btn", "lineAt_btn", "collectionGet_icon", "banner_ad"}) {
        EXPECT_FALSE(bench.shows(part)) << part;
    }
    // collectionGet_icon is hidden here, so the poke must not report EVENT_COLLECTION. The banner
    // comes with the tap on retry_btn, not with the result.
    bench.game.run("poke collectionGet_icon; tap retry_btn; expect visible banner_ad");
    // Taken away again to show that select_btn brings the banner back by itself.
    bench.services.tamselAdManager.hideBanner();
    bench.game.run("tap select_btn; expect visible banner_ad; expect sound SYSTEM_BUTTON 2");
    EXPECT_THAT(bench.events, ElementsAre(Pair("EVENT_RETRY", 1), Pair("EVENT_SELECT", 1)));
}

/// Opens the result with and without the native ad, and answers how far each part stands lower without it.
template <class Result>
std::vector<double> shiftsWithoutAd(const std::vector<const char*>& parts) {
    // Both fills play videos, but only the first has a native ad, so differences in layout come
    // from that ad alone.
    PopUpBench withAd(AdFill::all), without(AdFill::video);
    const Result& a = withAd.add<Result>();
    const Result& b = without.add<Result>();
    for (PopUpBench* bench : {&withAd, &without}) {
        bench->open<Result>();
        // One frame before the fade ends the ad is still held back, even where there is one.
        bench->game.frames(kFadeIn - 1);
        EXPECT_FALSE(bench->shows("native_ad"));
        bench->game.frames(72);
    }
    EXPECT_FALSE(without.shows("native_ad"));
    // The art's own ad_rectan marks the ad's place; the ad's centre must lie less than 1 away from
    // it.
    const Rect guide = a.node("ad_rectan").globalBounds();
    EXPECT_EQ(Point(guide.width, guide.height), Point(600, 500));
    EXPECT_LT((withAd.game.sight().get("native_ad").globalBounds().center() - guide.center()).length(), 1);

    std::vector<double> shifts;
    for (const std::string part : parts) {
        // Positive means lower without the ad. The logo of ClearPop gives 150 and its buttons
        // -200, so the parts close in from above and below.
        shifts.push_back(b.node(part).y() - a.node(part).y());
        // Only names ending in _btn must keep clear of the ad; the other parts may overlap its
        // place.
        EXPECT_TRUE(!part.ends_with("_btn") || a.node(part).globalBounds().intersected(guide).empty()) << part;
    }
    return shifts;
}

TEST(Results, CloseUpWithoutTheNativeAd) {
    EXPECT_THAT(
        shiftsWithoutAd<ClearPop>({"logo", "stamp", "hr", "hogosha", "collectionGet_icon", "retry_btn", "select_btn"}),
        ElementsAre(150, 200, 200, 200, 200, -200, -200));
    EXPECT_THAT(shiftsWithoutAd<GameoverPop>({"logo", "logo_effect", "collectionGet_icon", "stamp", "hr", "hint_btn",
                                              "retry_btn", "select_btn"}),
                ElementsAre(200, 200, 200, 250, 250, -200, -200, -200));
}

/// A play that is all green, and counts how often it is drawn.
struct GreenPlay : RectangularLeaf {
    // Spans x from -120 to 760 and y from -75 to 1195, enough for the widest and the tallest
    // screen tested.
    Rect rect() const override { return {-120, -75, 880, 1270}; }
    void paintContent(Canvas& canvas, const Paint& paint) const override {
        canvas.fill(rect(), Color::rgb(0x00ff00), paint);
        ++drawn;
    }
    // Mutable because painting is a const operation.
    mutable int drawn = 0;
};

bool greenish(std::uint32_t argb) {
    // The mask keeps the top bit of each channel: red and blue must be below 128, green at least
    // 128 and then above 200. 0x00ff00 passes; 0x46528c fails with a green of 82. Alpha is
    // ignored.
    return (argb & 0x808080) == 0x008000 && (argb >> 8 & 0xff) > 200;
}

/// The scene behind an open result is not drawn, so any gap in its art would show.
template <class Result>
void expectToFill(Size screen, AdFill fill) {
    PopUpBench bench(fill, screen);
    const GreenPlay& stage = bench.game.scene().emplace<GreenPlay>();
    bench.add<Result>();
    bench.open<Result>();
    // Looks after frames 1, 11 and 12. The count stays at 1 throughout, so the play is painted
    // once for the fade and not again.
    for (const int frames : {1, kFadeIn - 2, 1}) {
        bench.game.frames(frames);
        bench.game.host().screen();
        EXPECT_EQ(stage.drawn, 1);
    }
    // Removes the scene's filler, which could otherwise cover a gap in the result's art.
    bench.game.scene().setScreenFiller(nullptr);
    EXPECT_EQ(std::ranges::count_if(bench.game.host().screen().pixels(), greenish), 0);
}

/// The play goes into the card's own colour before the card comes out of it, so that the figures of the two never show
/// through each other.
template <class Result>
void expectToFadeThrough(std::uint32_t dip) {
    PopUpBench bench;
    bench.game.scene().emplace<GreenPlay>();
    bench.add<Result>();
    bench.open<Result>();
    bench.game.frames(kFadeIn / 4);
    const std::vector<std::uint32_t> going = bench.game.host().screen().pixels();
    // After 3 of 12 frames the whole screen has one colour, so no figure of either picture is left
    // in it.
    EXPECT_TRUE(std::ranges::all_of(going, [&](std::uint32_t argb) { return argb == going[0]; }));
    // Each channel is some way from the play's towards the card's colour, and not yet there.
    for (const int shift : {16, 8, 0}) {
        const auto channel = [shift](std::uint32_t argb) { return int(argb >> shift & 0xff); };
        // The share of the way covered: a green of 250 between 255 and 244 gives 5/11, about 0.45.
        // The channels are signed because green falls. The dip colour must differ from 0x00ff00 in
        // each channel, or this divides by zero.
        const double way = double(channel(going[0]) - channel(0x00ff00)) / (channel(dip) - channel(0x00ff00));
        EXPECT_GT(way, 0.2) << shift;
        EXPECT_LT(way, 0.8) << shift;
    }
    bench.game.frames(kFadeIn / 2);
    EXPECT_EQ(std::ranges::count_if(bench.game.host().screen().pixels(), greenish), 0);
}

TEST(Results, FadeInThroughTheirOwnLightOrGloom) {
    expectToFadeThrough<ClearPop>(0xfff4d8);
    expectToFadeThrough<GameoverPop>(0x46528c);
}

TEST(Results, FillTheTallestAndTheWidestScreen) {
    for (const Size screen : {Size{640, 1270}, Size{880, 1120}}) {
        // The parts shift when the native ad is missing, so the art has to fill the screen in both
        // layouts.
        for (const AdFill fill : {AdFill::none, AdFill::all}) {
            expectToFill<ClearPop>(screen, fill);
            expectToFill<GameoverPop>(screen, fill);
        }
    }
}

TEST(GameoverResult, WaitsBehindTheHintAndThenBringsItsAdBack) {
    PopUpBench bench(AdFill::all);
    auto& pop = bench.add<GameoverPop>();
    bench.add<HintPop>();
    // The result only reports the event; opening the hint is left to its listener, here the test.
    const Connection routing = pop.on(GameoverPop::EVENT_HINT, [&] { bench.open<HintPop>(); });
    bench.open<GameoverPop>();
    bench.game.frames(kFadeIn + 34);
    bench.game.run("expect hidden hint_btn; wait 1; expect visible hint_btn; expect visible native_ad; tap hint_btn");
    // Opening the hints plays a video first, and its reward uncovers hint0.
    bench.game.waitUntil([&] { return bench.shows("hint0"); }, "the video's reward");
    EXPECT_FALSE(bench.shows("native_ad"));
    // Asks the node's own flag: the result hides its buttons while the hint is in front, not
    // merely covers them.
    EXPECT_FALSE(pop.node("retry_btn").visible());

    // On return the ad is there at once, while the buttons wait once more before they can be
    // tapped.
    bench.game.run("tap close_btn; until popup gameover_pop; expect visible native_ad; expect hidden retry_btn");
    bench.game.run("wait 13; expect visible retry_btn");
}

TEST(GameoverResult, OnlyTheRetroStageHasAJingle) {
    for (const int stage : {16, 17}) {
        PopUpBench bench;
        bench.add<GameoverPop>();
        bench.services.stm.states().situationNo = stage;
        bench.open<GameoverPop>();
        bench.game.frames(100);
        // The total is checked as well as the name, so stage 16 must be entirely silent.
        EXPECT_EQ(bench.game.host().audio.played.size(), stage == 17 ? 1U : 0U);
        EXPECT_EQ(bench.game.host().audio.timesPlayed("EFFECT_FC_GAMEOVER"), stage == 17 ? 1 : 0);
    }
}

TEST(NewSealIcon, ShowsTheFirstSealAndTakesTapsOnceItHasArrived) {
    for (const std::vector<int>& seals : {std::vector{2}, std::vector{2, 1, 3}}) {
        PopUpBench bench;
        auto& pop = bench.add<GameoverPop>({GameoverPop::EVENT_COLLECTION});
        // Set before the opening; the icon shows the first number in the list, not the smallest.
        pop.setCollectionNoReleased(seals);
        bench.open<GameoverPop>();
        bench.game.frames(kFadeIn + 13);
        // The first poke falls before the new mark appears and must report nothing; the second,
        // after it, counts.
        bench.game.run("expect hidden new_mark; poke collectionGet_icon; expect visible new_mark");
        EXPECT_TRUE(bench.events.empty());
        bench.game.run("poke collectionGet_icon");
        EXPECT_EQ(bench.events[GameoverPop::EVENT_COLLECTION], 1);

        const auto& bitmap = dynamic_cast<Bitmap&>(*pop.clip("collectionGet_icon._in._in").children().back());
        // Seal 2 is the first in both lists and has index 1 here, as seals count from 1 and
        // pictures from 0.
        EXPECT_EQ(bitmap.picture(), bench.services.bitmapDataMaster.getSealImg(1, 1));
        // A single seal shows no badge. An absent badge reads as an empty string, so both cases
        // fit one comparison.
        EXPECT_EQ(bench.shows("num_badge") ? bench.textOf("num_badge._in.no_text") : "", seals.size() > 1 ? "3" : "");
    }
}

}  // namespace
}  // namespace trm
