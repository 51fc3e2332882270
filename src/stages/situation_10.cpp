/*
 * Runs the apology as a set of actors and two sliding windows that must all be at rest before the
 * next tap counts. The man's anger starts at 3 and falls by one each time a candy, tea or cat
 * scene ends; all of these need the right window open, though the treats also pass through a
 * smashed one. Actions that must not be disturbed start with beginAction and finish with
 * endAction, which keep the go button and the item panel in step with the states. The go button
 * settles the ending at once from the windows and the anger, and the messages then act it out.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The hero's ball has gone through a neighbour's window. A candy, a cup of tea and a passing cat each calm the man by
// one step, and only when all three have can the hero get his apology out.
class Situation10 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_STANDBY,
        HR_STAT_AWAAWA,
        HR_STAT_SHOCKED,
        HR_STAT_BAD1,
        HR_STAT_CLEAR,
        HR_STAT_KYOHI,
        HR_STAT_CANDY,
        HR_STAT_TEA
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_STANDBY, {shown("hr_standby")}},
        {HR_STAT_AWAAWA, {started("hr_awaawa"), [this] { startFlusteredWalk(); }}},
        {HR_STAT_SHOCKED, {started("hr_shocked")}},
        {HR_STAT_BAD1, {started("hr_bad1")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_KYOHI, {shown("hr_kyohi"), [this] { clip("hr_kyohi._in").start(); }}},
        {HR_STAT_CANDY, {started("hr_candy")}},
        {HR_STAT_TEA, {started("hr_tea")}},
    });
    void setHrStat(HrStat stat) {
        // Stopped before set(), so that a walk he has left does not play on unseen, while entering
        // HR_STAT_AWAAWA can still start it afresh.
        clip("hr_awaawa").stop();
        // The candy is drawn separately in each of these poses, so all are brought into line with
        // the item on every change. The flustered walk is not in the list because
        // startFlusteredWalk picks a frame with or without the candy.
        for (const auto candy :
             {"hr_standby.candy", "hr_kyohi.candy", "hr_tea.candy", "hr_shocked.candy", "hr_bad1.candy"}) {
            node(candy).setVisible(!item("CANDY").taken);
        }
        hrStat.set(stat);
    }
    void startFlusteredWalk() {
        clip("hr_awaawa._in").gotoAndStop(item("CANDY").taken ? "FRAME_NOCANDY" : "FRAME_CANDY");
        clip("hr_awaawa._in._in").start();
    }

    enum OjisanStat { OJISAN_STAT_STANDBY, OJISAN_STAT_CANDY, OJISAN_STAT_TEA, OJISAN_STAT_CAT, OJISAN_STAT_CLEAR };
    Actor<OjisanStat> ojisanStat = actor<OjisanStat>({
        {OJISAN_STAT_STANDBY, {shown("ojisan_standby"), [this] { showAnger(); }}},
        {OJISAN_STAT_CANDY, {started("ojisan_candy")}},
        {OJISAN_STAT_TEA, {started("ojisan_tea")}},
        {OJISAN_STAT_CAT, {started("ojisan_cat")}},
        {OJISAN_STAT_CLEAR, {started("ojisan_clear")}},
    });
    void setOjisanStat(OjisanStat stat) { ojisanStat.set(stat); }
    // Frames count from 1 and the level from 0, so level 3 shows frame 4 and a fully calmed man
    // frame 1.
    void showAnger() {
        for (const auto path : {"ojisan_standby", "ikari_aura", "ikari_gauge"}) clip(path).gotoAndStop(ikariLevel + 1);
    }

    // The order here is not the order of play. The cat goes HIDE, TOUJOU, TOUJOU2, TOUJOU3, JUMP,
    // STANDBY, WALK, END, and rests at HIDE, TOUJOU3, STANDBY and END. END has no row in the table
    // below.
    enum CatStat {
        CAT_STAT_HIDE,
        CAT_STAT_TOUJOU,
        CAT_STAT_JUMP,
        CAT_STAT_STANDBY,
        CAT_STAT_WALK,
        CAT_STAT_END,
        CAT_STAT_TOUJOU2,
        CAT_STAT_TOUJOU3
    };
    Actor<CatStat> catStat = actor<CatStat>({
        {CAT_STAT_HIDE, {shown("cat_hide")}},
        {CAT_STAT_TOUJOU, {started("cat_hide"), SOUND_ID::EFFECT_BUSH}},
        {CAT_STAT_TOUJOU2, {started("cat_toujou"), SOUND_ID::EFFECT_MEW}},
        {CAT_STAT_TOUJOU3, {shown("cat_toujou")}},
        {CAT_STAT_JUMP, {started("cat_jump"), SOUND_ID::EFFECT_JUMP}},
        {CAT_STAT_STANDBY, {held("cat_walk", 1)}},
        {CAT_STAT_WALK, {started("cat_walk")}},
    });
    void setCatStat(CatStat stat) { catStat.set(stat); }

    enum WindowStat {
        WINDOW_STAT_CLOSED,
        WINDOW_STAT_OPENED,
        WINDOW_STAT_CLOSING,
        WINDOW_STAT_OPENING,
        WINDOW_STAT_CRASH
    };
    struct Window {
        std::string_view path;
        WindowStat stat = WINDOW_STAT_CLOSED;
        bool sliding() const { return stat == WINDOW_STAT_CLOSING || stat == WINDOW_STAT_OPENING; }
    };
    Window windowL{"window_left"};
    Window windowR{"window_right"};
    void setWindowStat(Window& window, WindowStat stat) {
        window.stat = stat;
        Clip& sash = clip(window.path);
        switch (stat) {
            case WINDOW_STAT_CLOSED: return sash.gotoAndStop("FRAME_CLOSED");
            case WINDOW_STAT_OPENED: return sash.gotoAndStop("FRAME_OPENED");
            case WINDOW_STAT_CLOSING: return sash.gotoAndPlay("FRAME_CLOSING");
            case WINDOW_STAT_OPENING: return sash.gotoAndPlay("FRAME_OPENING");
            // Only the glass inside the sash plays; the sash itself stays where it was.
            case WINDOW_STAT_CRASH: return sash.clip("_in").start();
        }
    }

    /// How far to the left of the glass the swinging bat's clip stands.
    static constexpr double kBatReach = 210;
    int ikariLevel = 3;
    bool batUsingFlg = false;
    // Finished swings. It also says which window the present swing hits: 0 is the left, 1 the
    // right.
    int batUseCnt = 0;

    void setUp() override {
        initItems({"BAT", "CANDY", "TEACUP"});
        onTap("go_btn", &Situation10::event_go_btn);
        onTap("bat", [this] { pickUp("BAT", "bat"); });
        onTap("teacup", [this] { pickUp("TEACUP", "teacup"); });
        onTap("hr_standby", &Situation10::event_hr_standby);
        onTap("tap_right_side", &Situation10::event_tap_right_side);
        onTap("tap_left_side", &Situation10::event_tap_left_side);
        onTap("cat_hide", &Situation10::event_cat_hide);
        onTap("cat_toujou", [this] { moveCat(CAT_STAT_JUMP); });
        onDrop("BAT", "room_area", &Situation10::smashWindows);
        onDrop("BAT", "hr_area", &Situation10::refuseBat);
        onDrop("CANDY", "ojisan_area", [this] { return treatOjisan(OJISAN_STAT_CANDY); });
        // The seals are plain numbers: 0 for smashed windows, 1 for a man still angry, 2 and 3 for
        // the hero having the candy or the tea himself, and 4 for the good ending.
        onDrop("CANDY", "hr_area", [this] { return treatHr(HR_STAT_CANDY, 2); });
        onDrop("TEACUP", "ojisan_area", [this] { return treatOjisan(OJISAN_STAT_TEA); });
        onDrop("TEACUP", "hr_area", [this] { return treatHr(HR_STAT_TEA, 3); });
        answerWindows();
        answerOjisanAndCat();
        answerHero();

        setHrStat(HR_STAT_STANDBY);
        setWindowStat(windowL, WINDOW_STAT_CLOSED);
        setWindowStat(windowR, WINDOW_STAT_CLOSED);
        setOjisanStat(OJISAN_STAT_STANDBY);
        setCatStat(CAT_STAT_HIDE);
        updateGoBtn();
        playSE(SOUND_ID::EFFECT_GLASS_BREAK2);
    }

    void answerWindows() {
        onCall("call_windowLOpened", [this] { endSlide(windowL, WINDOW_STAT_OPENED); });
        onCall("call_windowLClosed", [this] { endSlide(windowL, WINDOW_STAT_CLOSED); });
        onCall("call_windowROpened", [this] { endSlide(windowR, WINDOW_STAT_OPENED); });
        onCall("call_windowRClosed", [this] { endSlide(windowR, WINDOW_STAT_CLOSED); });
        onCall("call_crashWindow", [this] { setWindowStat(batUseCnt == 0 ? windowL : windowR, WINDOW_STAT_CRASH); });
        onCall("call_hahenLeft", [this] { startAtGlass("hahen_left", windowL); });
        onCall("call_hahenRight", [this] { startAtGlass("hahen_right", windowR); });
        // One drop of the bat makes two swings. After the first, batUseCnt becomes 1, the flag
        // stays true and the bat starts again at the right window; after the second it becomes 2,
        // the flag falls and endAction can give control back.
        onCall("call_endBatUse", [this] {
            batUsingFlg = ++batUseCnt <= 1;
            if (batUsingFlg) startAtGlass("bat_using", windowR, -kBatReach);
            endAction();
        });
    }

    void answerOjisanAndCat() {
        for (const auto calmed : {"call_endOjisanCandy", "call_endOjisanTea", "call_endOjisanCat"}) {
            onCall(calmed, [this] {
                // The level must drop before the man goes back to standby, because that row calls
                // showAnger, which reads it. After the first treat it is 2, and frame 3 is shown.
                --ikariLevel;
                setOjisanStat(OJISAN_STAT_STANDBY);
                endAction();
            });
        }
        onCall("call_endCatHide", [this] { setCatStat(CAT_STAT_TOUJOU2); });
        onCall("call_endCatToujou", [this] { restCat(CAT_STAT_TOUJOU3); });
        onCall("call_endCatJump", [this] { restCat(CAT_STAT_STANDBY); });
        onCall("call_ojisanCat", [this] { setOjisanStat(OJISAN_STAT_CAT); });
        onCall("call_endCatWalk", [this] { restCat(CAT_STAT_END); });
    }

    void answerHero() {
        for (const auto done : {"call_endHrCandy", "call_endHrTea", "call_endHrKyohi"}) {
            onCall(done, [this] {
                // A treat given during the refusal plays on unseen, and must not call him back from the ending.
                if (endingPending()) return;
                setHrStat(HR_STAT_STANDBY);
                endAction();
            });
        }
        // Smashed windows cut the flustered walk short with HR_STAT_SHOCKED. Otherwise
        // `call_endHrAwaawa` divides the ending by the same anger level that event_go_btn used.
        onCall("call_checkUsedBat", [this] {
            if (windowR.stat == WINDOW_STAT_CRASH) setHrStat(HR_STAT_SHOCKED);
        });
        onCall("call_endHrAwaawa", [this] {
            if (ikariLevel > 0) return setHrStat(HR_STAT_BAD1);
            setHrStat(HR_STAT_CLEAR);
            setOjisanStat(OJISAN_STAT_CLEAR);
        });
    }

    bool takesTaps() const override {
        return !batUsingFlg && ojisanStat == OJISAN_STAT_STANDBY && hrStat == HR_STAT_STANDBY &&
               catStat.is(CAT_STAT_END, CAT_STAT_TOUJOU3, CAT_STAT_STANDBY, CAT_STAT_HIDE) && !windowL.sliding() &&
               !windowR.sliding();
    }

    // The cat waits beyond the window and sets off in the first frame that finds the right one
    // fully open, whichever came first. moveCat leaves CAT_STAT_STANDBY, so this happens once. A
    // smashed window does not count as open here.
    void eachFrame() override {
        if (catStat == CAT_STAT_STANDBY && windowR.stat == WINDOW_STAT_OPENED) moveCat(CAT_STAT_WALK);
    }

    // He can go when only the right window is open, or when the left has been smashed; canTap()
    // still holds the button back until the second swing is over.
    void updateGoBtn() {
        const bool faceToFace = windowL.stat == WINDOW_STAT_CLOSED && windowR.stat == WINDOW_STAT_OPENED;
        node("go_btn").setVisible(canTap() && (faceToFace || windowL.stat == WINDOW_STAT_CRASH));
    }

    // A side is offered only while a tap there would change something. With the right window open
    // and the left closed, only the left side can be tapped.
    void updateWindowsTap() {
        node("tap_right_side").setVisible(windowL.stat == WINDOW_STAT_OPENED || windowR.stat == WINDOW_STAT_CLOSED);
        node("tap_left_side").setVisible(windowL.stat == WINDOW_STAT_CLOSED || windowR.stat == WINDOW_STAT_OPENED);
    }

    /// Drops are not guarded like taps: it is the closed panel that keeps them out of an animation.
    void beginAction() {
        // updateGoBtn judges by the present states, so callers change the state first and call
        // this afterwards.
        updateGoBtn();
        situationUtil.delItemCtrl();
    }
    void endAction() {
        updateGoBtn();
        // Actions can overlap, and the panel returns only when the last is over. If the man's cat
        // scene ends while the cat is still walking, canTap() is false and the panel stays shut
        // until `call_endCatWalk`.
        if (canTap()) situationUtil.setItemCtrl();
    }

    void moveCat(CatStat stat) {
        setCatStat(stat);
        beginAction();
    }
    void restCat(CatStat stat) {
        setCatStat(stat);
        endAction();
    }

    void endSlide(Window& window, WindowStat stat) {
        setWindowStat(window, stat);
        updateWindowsTap();
        endAction();
    }

    void startAtGlass(std::string_view path, const Window& window, double offset = 0) {
        Clip& sash = clip(window.path);
        // The glass stands at the sash's x plus that of its inner clip. With a sash at 100, an
        // inner clip at 40 and the bat's offset of -210, the clip is placed at -70.
        clip(path).setX(sash.x() + sash.node("_in").x() + offset);
        clip(path).start();
    }

    void event_hr_standby() {
        // The state stays the same, but setting it again makes setHrStat hide the candy he has
        // just given up, so pickUp has to come first.
        if (!item("CANDY").taken && pickUp("CANDY")) setHrStat(HR_STAT_STANDBY);
    }

    // One tap closes the right window and opens the left, so the two are not left open together.
    void event_tap_left_side() {
        if (windowR.stat == WINDOW_STAT_OPENED) setWindowStat(windowR, WINDOW_STAT_CLOSING);
        if (windowL.stat == WINDOW_STAT_CLOSED) setWindowStat(windowL, WINDOW_STAT_OPENING);
        updateWindowsTap();
        updateGoBtn();
    }

    void event_tap_right_side() {
        // With the left window open, this tap only closes it, and a second tap opens the right.
        // The tap areas and the button are brought up to date by endSlide.
        if (windowL.stat == WINDOW_STAT_OPENED) return setWindowStat(windowL, WINDOW_STAT_CLOSING);
        if (windowR.stat == WINDOW_STAT_CLOSED) setWindowStat(windowR, WINDOW_STAT_OPENING);
        updateWindowsTap();
        updateGoBtn();
    }

    void event_cat_hide() {
        clip("matsu").start();
        moveCat(CAT_STAT_TOUJOU);
    }

    void event_go_btn() {
        // The smashed window is tested first, so it decides the ending even when the man is fully
        // calmed.
        if (windowL.stat == WINDOW_STAT_CRASH) {
            toGameOver(0, 6, {0});
        } else if (ikariLevel > 0) {
            toGameOver(1, 10.5, {1});
        } else {
            toClear(0, 13, {4});
        }
        setHrStat(HR_STAT_AWAAWA);
        playSE(SOUND_ID::EFFECT_DECISITON);
        beginAction();
    }

    Drop smashWindows() {
        // The bat can be dropped while a window is sliding, since the slide leaves the item panel
        // open. Stopping both sashes freezes them, so that the swing is placed where the glass
        // really stands.
        clip(windowL.path).stop();
        clip(windowR.path).stop();
        batUsingFlg = true;
        startAtGlass("bat_using", windowL, -kBatReach);
        beginAction();
        return Drop::usedUp;
    }

    Drop refuseBat() {
        // Marked by hand, because the drop is answered with Drop::stays. The panel is left open
        // too, so another item can be dropped while he refuses.
        item("BAT").used = true;
        setHrStat(HR_STAT_KYOHI);
        updateGoBtn();
        return Drop::stays;
    }

    Drop treatOjisan(OjisanStat stat) {
        // Treats reach the man only through the right window, either open or smashed.
        if (windowR.stat != WINDOW_STAT_OPENED && windowR.stat != WINDOW_STAT_CRASH) return Drop::stays;
        // A drag can outlast the closing of the panel, and he is calmed by one thing at a time.
        if (ojisanStat != OJISAN_STAT_STANDBY || catStat == CAT_STAT_WALK) return Drop::stays;
        setOjisanStat(stat);
        beginAction();
        return Drop::usedUp;
    }

    // Whatever the hero consumes is lost to the man. If he takes the candy, tea and cat can bring
    // the anger down only to 1, and the go button then leads to a game over.
    Drop treatHr(HrStat stat, int seal) {
        setHrStat(stat);
        beginAction();
        grantSeal(seal);
        return Drop::usedUp;
    }
};

}  // namespace

// The caller receives the stage as a plain Situation and owns it through the unique_ptr.
template <>
std::unique_ptr<Situation> makeStage<10>(const StageContext& context) {
    return std::make_unique<Situation10>(context);
}

}  // namespace trm
