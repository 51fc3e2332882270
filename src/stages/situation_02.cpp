/*
 * Offers three ways out of one scene: tipping the eraser and giving the manga each lead to a game
 * over, and giving the book leads to the clear. The book takes no touches until the hero has
 * hopped aside, so the path to the clear is tap him, take the book, and drop it on him. hrStat
 * guards the order, since items are accepted only while he sits in his default state. His clips
 * and the drop area share one x position, which updateHrPos() moves together.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The heroine, at the next desk, has forgotten her textbook. The hero's own is on the shelf behind his back.
class Situation2 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_BAD1_KIZUKI,
        HR_STAT_BAD1_HIROI,
        HR_STAT_BAD1_KIZETSU,
        HR_STAT_JUMP,
        HR_STAT_MANGA,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_BAD1_KIZUKI, {shown("hr_bad1_kizuki")}},
        {HR_STAT_BAD1_HIROI, {started("hr_bad1_hiroi")}},
        {HR_STAT_BAD1_KIZETSU, {started("hr_bad1_kizetsu")}},
        {HR_STAT_JUMP, {started("hr_jump"), SOUND_ID::EFFECT_BLINK}},
        {HR_STAT_MANGA, {started("hr_bad2_manga")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_DEFAULT, MADONNA_STAT_BAD1_KIZUKI, MADONNA_STAT_BAD1_HIROI, MADONNA_STAT_CLEAR };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_DEFAULT, {started("madonna_default")}},
        {MADONNA_STAT_BAD1_KIZUKI, {started("madonna_bad1_kizuki")}},
        {MADONNA_STAT_BAD1_HIROI, {started("madonna_bad1_hiroi")}},
        {MADONNA_STAT_CLEAR, {started("madonna_clear")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum EraserStat { ERASER_STAT_ON_DESK, ERASER_STAT_FALL, ERASER_STAT_ON_FLOOR };
    // The effect in the falling state runs after the clip has started, and switches off its
    // touches so that a falling eraser cannot be tapped again.
    Actor<EraserStat> eraserStat = actor<EraserStat>({
        {ERASER_STAT_ON_DESK, {held("eraser_mc", 1)}},
        {ERASER_STAT_FALL, {started("eraser_mc"), [this] { setTakesTouches("eraser_mc", false); }}},
        {ERASER_STAT_ON_FLOOR, {shown("eraser_mc2")}},
    });
    void setEraserStat(EraserStat stat) { eraserStat.set(stat); }

    enum Seal { kHandsTouched, kCaughtReading, kSharedTheBook };
    static constexpr int HR_TAP_CNT_MAX = 1;
    static constexpr int HR_MOVE_DEF_X = -25;

    double hrStdX = 0;
    int hrTapCnt = 0;

    void setUp() override {
        initItems({"MANGA", "BOOK"});
        onTap("manga_mc", [this] { pickUp("MANGA", "manga_mc"); });
        onTap("book_mc", &Situation2::event_book_mc);
        onTap("eraser_mc", &Situation2::event_eraser_mc);
        onTap("hr_default", &Situation2::event_hr_default);
        onDrop("MANGA", "itemUse_area", &Situation2::giveManga);
        onDrop("BOOK", "itemUse_area", &Situation2::giveBook);

        onCall("call_endEraserFall", [this] {
            setEraserStat(ERASER_STAT_ON_FLOOR);
            setMadonnaStat(MADONNA_STAT_BAD1_HIROI);
            setHrStat(HR_STAT_BAD1_HIROI);
        });
        onCall("call_endHrHiroi", [this] { setHrStat(HR_STAT_BAD1_KIZETSU); });
        onCall("call_endHrJump", &Situation2::call_endHrJump);
        onCall("call_hrMangaBare", [this] { clip("sensei_bad2").start(); });
        onCall("call_endSensei", [this] {
            clip("bad2_effect").start();
            playSE(SOUND_ID::EFFECT_HORROR);
        });

        setMadonnaStat(MADONNA_STAT_DEFAULT);
        setEraserStat(ERASER_STAT_ON_DESK);
        setHrStat(HR_STAT_DEFAULT);
        // His home position must be read before the first updateHrPos(), because each later
        // position is reckoned from it and not from where he stands.
        hrStdX = node("hr_default").x();
        setTakesTouches("book_mc", false);
    }

    // The clips he can switch to while aside move with him, or he would leap sideways at a change
    // of state. The drop area must follow too, so that items still land on him.
    void updateHrPos(double x) {
        for (const char* name : {"hr_jump", "hr_default", "hr_bad1_kizuki", "hr_bad2_manga", "itemUse_area"}) {
            node(name).setX(x);
        }
    }

    void event_hr_default() {
        if (hrTapCnt >= HR_TAP_CNT_MAX) return;
        setHrStat(HR_STAT_JUMP);
        // The count is raised within the sum, so the first hop puts him at hrStdX - 25. A higher
        // HR_TAP_CNT_MAX would send a second hop to hrStdX - 50.
        updateHrPos(hrStdX + HR_MOVE_DEF_X * ++hrTapCnt);
    }

    void call_endHrJump() {
        // The eraser may have been tipped over in mid-hop, and then he is already after it.
        if (endingPending()) return;
        setHrStat(HR_STAT_DEFAULT);
        if (hrTapCnt < HR_TAP_CNT_MAX) return;
        // After the last hop the input is swapped: the book can now be touched, and he no longer
        // can, so he stays aside until the book is taken.
        setTakesTouches("book_mc", true);
        setTakesTouches("hr_default", false);
    }

    void event_book_mc() {
        // If the panel is full nothing changes: he stays aside and the book can be tapped again.
        if (!pickUp("BOOK", "book_mc")) return;
        // He returns to his desk, and as his touches remain off he cannot hop away again.
        updateHrPos(hrStdX);
        setHrStat(HR_STAT_DEFAULT);
    }

    void event_eraser_mc() {
        setEraserStat(ERASER_STAT_FALL);
        setMadonnaStat(MADONNA_STAT_BAD1_KIZUKI);
        setHrStat(HR_STAT_BAD1_KIZUKI);
        // This can happen in the middle of a hop. The pending ending then makes call_endHrJump()
        // return early, and the chain goes on from call_endEraserFall.
        toGameOver(0, 7, {kHandsTouched});
    }

    Drop giveManga() {
        // In mid-hop the manga goes back to its slot. It is accepted both at his desk and aside,
        // as hr_bad2_manga moves with him.
        if (hrStat != HR_STAT_DEFAULT) return Drop::stays;
        setHrStat(HR_STAT_MANGA);
        toGameOver(1, 6, {kCaughtReading});
        return Drop::usedUp;
    }

    Drop giveBook() {
        if (hrStat != HR_STAT_DEFAULT) return Drop::stays;
        // hr_clear is not among the clips that updateHrPos() moves. It fits because taking the
        // book has already brought him back to hrStdX.
        setHrStat(HR_STAT_CLEAR);
        setMadonnaStat(MADONNA_STAT_CLEAR);
        toClear(0, 7, {kSharedTheBook});
        return Drop::usedUp;
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<2>(const StageContext& context) {
    return std::make_unique<Situation2>(context);
}

}  // namespace trm
