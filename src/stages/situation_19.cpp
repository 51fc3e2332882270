/*
 * Turns the time that a box stays over the hero into one of six outcomes. The box goes round a
 * ring of states: a drop closes it, a tap opens it, and clip callbacks finish both moves. While it
 * is closed, eachFrame adds to countFrames; the tap raises boxUpFlg, and lift then compares the
 * count with the thresholds. A poke makes the hero hide, and counting waits until he is back in
 * HR_STAT_DEFAULT.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The hero is a hermit crab who will move to his new shell only while nobody looks. All that counts is how long the
// player leaves the box over him.
class Situation19 final : public Situation {
public:
    /// It has room for a second clear, which it never asks for.
    explicit Situation19(const StageContext& context) : Situation(context, {.gameover = 4, .clear = 2}) {}

private:
    // The order matters, because setHrStat compares states with HR_STAT_WALK to decide which empty
    // shells are in view.
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_HIDE1,
        HR_STAT_HIDE2,
        HR_STAT_HIDE3,
        HR_STAT_IDOU1,
        HR_STAT_IDOU2,
        HR_STAT_WALK,
        HR_STAT_ENTER,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_DEFAULT, {started("hr_default")}},
        {HR_STAT_HIDE1, {started("hr_hide1")}},
        {HR_STAT_HIDE2, {started("hr_hide2")}},
        {HR_STAT_HIDE3, {started("hr_hide3")}},
        {HR_STAT_IDOU1, {started("hr_idou1")}},
        {HR_STAT_IDOU2, {started("hr_idou2")}},
        {HR_STAT_WALK, {[this] { placeWalk(); }, started("hr_walk")}},
        {HR_STAT_ENTER, {started("hr_enter")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    /// The shell that he is in belongs to his own clip; the scenery shows the empty ones.
    void setHrStat(HrStat stat) {
        hrStat.set(stat);
        // Both conditions hold for HR_STAT_WALK: caught between the shells, he leaves the two of
        // them empty.
        node("kai_new").setVisible(stat <= HR_STAT_WALK);
        node("kai_old").setVisible(stat >= HR_STAT_WALK);
    }

    enum BoxStat { BOX_STAT_OPENED, BOX_STAT_CLOSING, BOX_STAT_CLOSED, BOX_STAT_OPENING };
    Actor<BoxStat> boxStat = actor<BoxStat>({
        {BOX_STAT_OPENED, {[this] { putBoxAway(); }}},
        {BOX_STAT_CLOSING, {started("box", "FRAME_CLOSING"), started("box_shadow", "FRAME_CLOSING")}},
        {BOX_STAT_CLOSED, {held("box", "FRAME_CLOSED"), held("box_shadow", "FRAME_CLOSED")}},
        {BOX_STAT_OPENING, {started("box", "FRAME_OPENING"), started("box_shadow", "FRAME_OPENING")}},
    });
    void setBoxStat(BoxStat stat) { boxStat.set(stat); }

    static constexpr int COUNT_FRAMES_1 = DEFALT_FPS;
    static constexpr int COUNT_FRAMES_2 = DEFALT_FPS * 2;
    static constexpr int COUNT_FRAMES_4 = DEFALT_FPS * 4;
    static constexpr int COUNT_FRAMES_10 = DEFALT_FPS * 10;
    static constexpr int COUNT_FRAMES_12 = DEFALT_FPS * 12;
    /// The whole way across.
    static constexpr int COUNT_FRAMES_MAX = COUNT_FRAMES_12;
    int IDOU_STARTX = 0;
    int IDOU_ENDX = 0;

    bool countingFlg = false;
    int countFrames = 0;
    /// A lift is judged on the next stage frame.
    bool boxUpFlg = false;
    int tapHrCnt = 0;

    enum Seal { kPoked, kCaughtMoving, kMovedIn };

    void setUp() override {
        initItems({"BOX"});
        onTap("hr_default", [this] {
            // The && keeps refused pokes out of tapHrCnt, so the seal goes out with the first poke
            // that he reacts to.
            if (poke(HR_STAT_HIDE1) && tapHrCnt++ == 0) grantSeal(kPoked);
        });
        onTap("hr_hide1", [this] { poke(HR_STAT_HIDE1); });
        onTap("hr_hide2", [this] { poke(HR_STAT_HIDE2); });
        onTap("hr_hide3", [this] { poke(HR_STAT_HIDE1); });
        onTap("box", [this] {
            if (boxStat != BOX_STAT_CLOSED) return;
            // The count stops at the tap, but countFrames keeps its value for lift.
            countingFlg = false;
            boxUpFlg = true;
        });
        guardDropsLikeTaps();
        onDrop("BOX", "box_area", [this] {
            // It may be lifted again before the counting has begun.
            countFrames = 0;
            setBoxStat(BOX_STAT_CLOSING);
            return Drop::usedUp;
        });

        onCall("call_boxClosed", [this] { setBoxStat(BOX_STAT_CLOSED); });
        onCall("call_boxOpened", &Situation19::call_boxOpened);
        onCall("call_endHrHide1", [this] { setHrStat(HR_STAT_HIDE2); });
        onCall("call_endHrHide2", [this] { setHrStat(HR_STAT_HIDE3); });
        for (const char* end : {"call_endHrHide3", "call_endIdou1", "call_endIdou2"})
            onCall(end, [this] { setHrStat(HR_STAT_DEFAULT); });

        setHrStat(HR_STAT_DEFAULT);
        call_boxOpened();
        const Rect way = node("idou_area").bounds(*this);
        // He walks from right to left, so the start is the right edge of the area.
        IDOU_STARTX = int(way.x + way.width);
        IDOU_ENDX = int(way.x);
    }

    bool takesTaps() const override { return hrStat.is(HR_STAT_DEFAULT, HR_STAT_HIDE1, HR_STAT_HIDE2, HR_STAT_HIDE3); }

    void eachFrame() override {
        // This comes before the counting: lift sets BOX_STAT_OPENING, so the next test returns and
        // the frame of the lift is not counted.
        if (boxUpFlg) lift();
        if (boxStat != BOX_STAT_CLOSED) return;
        if (countingFlg) {
            ++countFrames;
        } else {
            // This frame only starts the count, which rises from the next one on.
            countingFlg = hrStat == HR_STAT_DEFAULT;
        }
    }

    /// False while he is on his way under the box.
    bool poke(HrStat reaction) {
        if (countingFlg) return false;
        setHrStat(reaction);
        playSE(SOUND_ID::EFFECT_PUYON);
        return true;
    }

    void lift() {
        boxUpFlg = false;
        setBoxStat(BOX_STAT_OPENING);
        // Tested from the longest wait down, so each branch needs only its lower bound. In
        // multiples of DEFALT_FPS, a count of 3 gives HR_STAT_IDOU2 and play goes on, 5 gives the
        // walk and game over, 11 gives HR_STAT_ENTER and a clear. Below 1 no branch is taken and
        // he keeps his pose.
        if (countFrames >= COUNT_FRAMES_10) {
            setHrStat(countFrames >= COUNT_FRAMES_12 ? HR_STAT_CLEAR : HR_STAT_ENTER);
            toClear(0, 3, {kMovedIn});
        } else if (countFrames >= COUNT_FRAMES_4) {
            setHrStat(HR_STAT_WALK);
            toGameOver(0, 3, {kCaughtMoving});
        } else if (countFrames >= COUNT_FRAMES_1) {
            setHrStat(countFrames >= COUNT_FRAMES_2 ? HR_STAT_IDOU2 : HR_STAT_IDOU1);
        }
    }

    void placeWalk() {
        // The 1.0 forces a floating-point division; with integers the quotient would be 0 all the
        // way. With a start of 600, an end of 120 and half of COUNT_FRAMES_MAX counted, he is put
        // at 600 - 0.5 * 480 = 360.
        node("hr_walk").setX(IDOU_STARTX - 1.0 * countFrames / COUNT_FRAMES_MAX * (IDOU_STARTX - IDOU_ENDX));
    }

    void putBoxAway() {
        for (const char* name : {"box", "box_shadow"}) clip(name).gotoAndStop("FRAME_OPENED");
    }

    // The drop used the item up, so it is granted anew here for the next try. setUp calls this
    // too, for the first grant.
    void call_boxOpened() {
        setBoxStat(BOX_STAT_OPENED);
        grantSilently("BOX");
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<19>(const StageContext& context) {
    return std::make_unique<Situation19>(context);
}

}  // namespace trm
