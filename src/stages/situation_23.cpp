/*
 * Runs a stage in which the player picks a passenger, presses the go button and sees the seat
 * accepted or refused. Tapping a passenger stores targetNo and places marker and button; the
 * button starts HR_STAT_GO, whose end callback calls offerSeat to fix the outcome. Only an offer
 * to the otaku in OTAKU_STAT_TSURAI clears. That pose is reached by dropping the school bag on its
 * area, which shifts the luggage, makes the paper bag fall and leads to the second lift. Four
 * flags mark what is in motion, and takesTaps is true only when all are false.
 */
#include <algorithm>
#include <cmath>

#include "stages/situation.h"

namespace trm {
namespace {

// The hero would like to give up his seat on the train, but nobody wants it until one of them has been tired out.
class Situation23 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_GO,
        HR_STAT_DOUZO_TO_KOUNI,
        HR_STAT_DOUZO_TO_JIISAN,
        HR_STAT_DOUZO_TO_OBASAN,
        HR_STAT_DOUZO_TO_OTAKU,
        HR_STAT_FAIL_KOUNI,
        HR_STAT_FAIL_JIISAN,
        HR_STAT_FAIL_OBASAN,
        HR_STAT_FAIL_OTAKU,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_GO, {started("hr_go")}},
        {HR_STAT_DOUZO_TO_KOUNI, {started("hr_douzoToKouni")}},
        {HR_STAT_DOUZO_TO_JIISAN, {started("hr_douzoToJiisan")}},
        {HR_STAT_DOUZO_TO_OBASAN, {started("hr_douzoToObasan")}},
        {HR_STAT_DOUZO_TO_OTAKU, {started("hr_douzoToOtaku")}},
        {HR_STAT_FAIL_KOUNI, {started("hr_fail_kouni")}},
        {HR_STAT_FAIL_JIISAN, {started("hr_fail_jiisan")}},
        {HR_STAT_FAIL_OBASAN, {started("hr_fail_obasan")}},
        {HR_STAT_FAIL_OTAKU, {started("hr_fail_otaku")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum KouniStat { KOUNI_STAT_DEFAULT, KOUNI_STAT_NOTHANKS };
    Actor<KouniStat> kouniStat = stoppingActor<KouniStat>({
        {KOUNI_STAT_DEFAULT, {started("kouni_default")}},
        {KOUNI_STAT_NOTHANKS, {started("kouni_nothanks")}},
    });
    void setKouniStat(KouniStat stat) { kouniStat.set(stat); }

    enum JiisanStat { JIISAN_STAT_DEFAULT, JIISAN_STAT_KIZUKI, JIISAN_STAT_NOTHANKS };
    // A table entry may hold a sound beside its clip, so entering NOTHANKS also plays it.
    Actor<JiisanStat> jiisanStat = actor<JiisanStat>({
        {JIISAN_STAT_DEFAULT, {shown("jiisan_default")}},
        {JIISAN_STAT_KIZUKI, {shown("jiisan_kizuki")}},
        {JIISAN_STAT_NOTHANKS, {started("jiisan_nothanks"), SOUND_ID::EFFECT_SHAKIN}},
    });
    void setJiisanStat(JiisanStat stat) { jiisanStat.set(stat); }

    enum ObasanStat { OBASAN_STAT_DEFAULT, OBASAN_STAT_NOTHANKS };
    Actor<ObasanStat> obasanStat = actor<ObasanStat>({
        {OBASAN_STAT_DEFAULT, {shown("obasan_default")}},
        {OBASAN_STAT_NOTHANKS, {started("obasan_nothanks")}},
    });
    void setObasanStat(ObasanStat stat) { obasanStat.set(stat); }

    // Without the school bag a fall runs LIFTUP and returns to DEFAULT; with it, LIFTUP2 ends in
    // TSURAI. An offer then takes DEFAULT through KIZUKI to NOTHANKS, or TSURAI through THANKS to
    // CLEAR.
    enum OtakuStat {
        OTAKU_STAT_DEFAULT,
        OTAKU_STAT_KIZUKI,
        OTAKU_STAT_NOTHANKS,
        OTAKU_STAT_LIFTUP,
        OTAKU_STAT_LIFTUP2,
        OTAKU_STAT_TSURAI,
        OTAKU_STAT_THANKS,
        OTAKU_STAT_CLEAR
    };
    Actor<OtakuStat> otakuStat = actor<OtakuStat>({
        {OTAKU_STAT_DEFAULT, {shown("otaku_default")}},
        {OTAKU_STAT_KIZUKI, {shown("otaku_kizuki")}},
        {OTAKU_STAT_NOTHANKS, {started("otaku_nothanks")}},
        {OTAKU_STAT_LIFTUP, {started("otaku_liftup")}},
        {OTAKU_STAT_LIFTUP2, {started("otaku_liftup2")}},
        {OTAKU_STAT_TSURAI, {started("otaku_tsurai")}},
        {OTAKU_STAT_THANKS, {started("otaku_thanks")}},
        {OTAKU_STAT_CLEAR, {started("otaku_clear")}},
    });
    void setOtakuStat(OtakuStat stat) { otakuStat.set(stat); }

    enum TargetNo { TARGET_NO_NONE = -1, TARGET_NO_KOUNI, TARGET_NO_JIISAN, TARGET_NO_OBASAN, TARGET_NO_OTAKU };
    enum Seal { kTooCool, kTooFit, kNotExpecting, kNotTired, kSeatTaken };
    // Over 18 frames at -2 each, every piece of luggage moves by -36 in all.
    static constexpr int NIMOTSU_MOVE_CNT_MAX = 18;
    static constexpr int NIMOTSU_MOVE_SPEED = -2;
    static constexpr double GO_BTN_X_MIN = 72;
    static constexpr double GO_BTN_X_MAX = 566;
    /// How far beside the arrow the go button stands, and the hero's seat, from which it keeps away.
    static constexpr double GO_BTN_OFFSET = 108;
    static constexpr double SEAT_X = 320;
    /// The share of the way left that the go button covers each frame.
    static constexpr double GO_BTN_GLIDE = 0.3;
    static constexpr const char* kLuggage[] = {"guiter", "furoshiki", "carrycase"};

    TargetNo targetNo = TARGET_NO_NONE;
    /// Where the go button belongs: beside the arrow over the passenger chosen. It glides there when the choice
    /// changes.
    double goBtnX = 0;
    // Set by the go button and never cleared, because an offer ends the play.
    bool goTapFlg = false;
    /// The paper bag is falling or being lifted.
    bool otakubagFallFlg = false;
    /// The school bag is being forced onto the rack.
    bool schollbagUsingFlg = false;
    bool nimotsuMoveFlg = false;
    int nimotsuMoveCnt = 0;

    void setUp() override {
        initItems({"SCHOOLBAG"});
        // Starting from the button's own place keeps glideGoBtn still until a passenger is chosen.
        goBtnX = node("go_btn").x();
        onTap("go_btn", &Situation23::event_go_btn);
        onTap("schoolbag", [this] { pickUp("SCHOOLBAG", "schoolbag"); });
        // The flag is raised before suspendChoice, which updates the button from canTap and so
        // needs the new state.
        onTap("otakubag", [this] {
            dropOtakubag();
            suspendChoice();
        });
        for (const char* luggage : kLuggage) onTap(luggage, [this, luggage] { clip(luggage).start(); });
        choosable("jiisan_default", TARGET_NO_JIISAN);
        choosable("otaku_default", TARGET_NO_OTAKU);
        choosable("otaku_tsurai", TARGET_NO_OTAKU);
        choosable("kouni_default", TARGET_NO_KOUNI);
        choosable("obasan_default", TARGET_NO_OBASAN);

        guardDropsLikeTaps();
        onDrop("SCHOOLBAG", "schoolbag_area", [this] {
            // From here to the end of the lift one flag hands over to the next: schollbagUsingFlg
            // until call_nimotsuMove, nimotsuMoveFlg while the luggage shifts, and otakubagFallFlg
            // from halfway through that shift. No tap gets in between.
            clip("schoolbag_amidana").start();
            schollbagUsingFlg = true;
            suspendChoice();
            return Drop::usedUp;
        });
        setUpLuggageCallbacks();
        setUpOfferCallbacks();

        updateGoBtn();
        setKouniStat(KOUNI_STAT_DEFAULT);
        setJiisanStat(JIISAN_STAT_DEFAULT);
        setObasanStat(OBASAN_STAT_DEFAULT);
        setOtakuStat(OTAKU_STAT_DEFAULT);
        setHrStat(HR_STAT_DEFAULT);
        clip("keshiki").start();
        clip("sora").start();
    }

    void setUpLuggageCallbacks() {
        onCall("call_nimotsuMove", [this] {
            nimotsuMoveFlg = true;
            nimotsuMoveCnt = 0;
            schollbagUsingFlg = false;
        });
        onCall("call_endOtakubagFall", [this] {
            // The drop has used up the school bag by the time the shifting luggage brings the
            // paper bag down, so used tells that fall from one caused by a tap on the bag.
            setOtakuStat(item("SCHOOLBAG").used ? OTAKU_STAT_LIFTUP2 : OTAKU_STAT_LIFTUP);
            node("otakubag").hide();
        });
        onCall("call_endOtakuLiftUp", [this] {
            // After the plain lift the paper bag is set back in place and can be dropped again.
            // The second lift skips this step, so the bag stays hidden.
            held("otakubag", 1).perform(*this);
            endLift(OTAKU_STAT_DEFAULT);
        });
        onCall("call_endOtakuLiftUp2", [this] { endLift(OTAKU_STAT_TSURAI); });
    }

    void setUpOfferCallbacks() {
        onCall("call_endHrGo", &Situation23::offerSeat);

        // Each refusal is a relay: the hero's offer ends, the passenger declines, and the end of
        // that clip puts the hero into the matching FAIL pose.
        onCall("call_endHrDouzoToKouni", [this] { setKouniStat(KOUNI_STAT_NOTHANKS); });
        onCall("call_endKouniNothanks", [this] { setHrStat(HR_STAT_FAIL_KOUNI); });

        onCall("call_jiisanKizuki", [this] { setJiisanStat(JIISAN_STAT_KIZUKI); });
        onCall("call_endHrDouzoToJiisan", [this] { setJiisanStat(JIISAN_STAT_NOTHANKS); });
        onCall("call_endJiisanNothanks", [this] { setHrStat(HR_STAT_FAIL_JIISAN); });

        onCall("call_endHrDouzoToObasan", [this] { setObasanStat(OBASAN_STAT_NOTHANKS); });
        onCall("call_endObasanNothanks", [this] { setHrStat(HR_STAT_FAIL_OBASAN); });

        onCall("call_otakuKizuki", [this] {
            // The order of the two tests does no harm: TSURAI becomes THANKS, which the second
            // test does not match.
            if (otakuStat == OTAKU_STAT_TSURAI) setOtakuStat(OTAKU_STAT_THANKS);
            if (otakuStat == OTAKU_STAT_DEFAULT) setOtakuStat(OTAKU_STAT_KIZUKI);
        });
        onCall("call_endHrDouzoToOtaku", [this] {
            // On the clearing path the pose is already THANKS, and this test keeps the refusal
            // from replacing it.
            if (otakuStat == OTAKU_STAT_KIZUKI) setOtakuStat(OTAKU_STAT_NOTHANKS);
        });
        onCall("call_endOtakuNothanks", [this] { setHrStat(HR_STAT_FAIL_OTAKU); });
        onCall("call_hrClear", [this] { setHrStat(HR_STAT_CLEAR); });
        onCall("call_endOtakuThanks", [this] { setOtakuStat(OTAKU_STAT_CLEAR); });
    }

    // Everybody is at rest unless one of these is set.
    bool takesTaps() const override { return !goTapFlg && !otakubagFallFlg && !nimotsuMoveFlg && !schollbagUsingFlg; }

    void eachFrame() override {
        glideGoBtn();
        if (!nimotsuMoveFlg) return;
        // The end is noticed one frame after the last step: frame 18 makes the last move and
        // brings the count to 18, and frame 19 only clears the flag.
        if (nimotsuMoveCnt == NIMOTSU_MOVE_CNT_MAX) {
            nimotsuMoveFlg = false;
            return;
        }
        for (const char* luggage : kLuggage) node(luggage).moveBy({NIMOTSU_MOVE_SPEED, 0});
        // The paper bag falls at the ninth step, when the luggage has moved by -18. suspendChoice
        // is not needed here, since the school bag's drop has already called it.
        if (++nimotsuMoveCnt == NIMOTSU_MOVE_CNT_MAX / 2) dropOtakubag();
    }

    // One passenger may have several poses, as the otaku does with otaku_default and otaku_tsurai;
    // each needs its own call, and all set the same targetNo.
    void choosable(const char* pose, TargetNo passenger) {
        onTap(pose, [this, pose, passenger] {
            targetNo = passenger;
            // The arrow over the chosen passenger, and the button beside it: the hero offers his seat to this one.
            node("marker").setX(node(pose).x());
            goBtnX = besideArrow(node(pose).x());
            // A hidden button jumps to its place before updateGoBtn shows it; only one already in
            // view glides.
            if (!node("go_btn").visible()) node("go_btn").setX(goBtnX);
            clip("marker").start();
            updateGoBtn();
            playSE(SOUND_ID::EFFECT_SELECT);
        });
    }

    // On the side away from the seat, so that it keeps off the hero's head; towards it where the screen ends.
    static double besideArrow(double x) {
        // At x = 400 this gives 508, which is within 72 to 566 and is used. At x = 150 it gives
        // 42, and at x = 500 it gives 608; both are out of range and go on to the other side.
        const double away = x < SEAT_X ? x - GO_BTN_OFFSET : x + GO_BTN_OFFSET;
        if (away >= GO_BTN_X_MIN && away <= GO_BTN_X_MAX) return away;
        // For the two values above this gives 258 and 392. The clamp takes effect only for
        // passengers beyond the screen's edges, with x below -36 or above 674.
        return std::clamp(x < SEAT_X ? x + GO_BTN_OFFSET : x - GO_BTN_OFFSET, GO_BTN_X_MIN, GO_BTN_X_MAX);
    }

    void glideGoBtn() {
        Node& button = node("go_btn");
        const double x = button.x();
        // Each frame leaves 0.7 of the distance, which alone would never reach zero, so the last
        // bit below 1 is jumped. From 100 away the gap is 70, 49, 34.3 and so on; after 13 frames
        // it is about 0.97, and the next frame lands on goBtnX.
        if (x != goBtnX) button.setX(std::abs(goBtnX - x) < 1 ? goBtnX : x + (goBtnX - x) * GO_BTN_GLIDE);
    }

    // The visibility is set only when this is called, so whoever changes a flag or targetNo must
    // call it afterwards.
    void updateGoBtn() { node("go_btn").setVisible(canTap() && targetNo != TARGET_NO_NONE); }

    // Hides the marker but keeps targetNo, so that endLift can bring the same choice back.
    void suspendChoice() {
        updateGoBtn();
        clip("marker").stop();
        node("marker").hide();
    }

    void dropOtakubag() {
        clip("otakubag").start();
        otakubagFallFlg = true;
    }

    // The flag has to be cleared before updateGoBtn, or the button would stay hidden. If nobody
    // had been chosen before the fall, the marker stays away as well.
    void endLift(OtakuStat after) {
        setOtakuStat(after);
        otakubagFallFlg = false;
        updateGoBtn();
        if (targetNo == TARGET_NO_NONE) return;
        clip("marker").play();
        node("marker").show();
    }

    void event_go_btn() {
        // Every offer ends the play: the panel makes way for the hero, who stands up in front of it. A school bag still
        // in it is put back at his feet, so that it is not lost with the panel: the player's hand brings it back up
        // from below and sets it down where it lay, and there it is left.
        if (item("SCHOOLBAG").taken && !item("SCHOOLBAG").used) {
            situationUtil.delAllItemCtrl();
            clip("schoolbag_back").start();
        }
        situationUtil.delItemCtrl();
        goTapFlg = true;
        setHrStat(HR_STAT_GO);
        updateGoBtn();
        playSE(SOUND_ID::EFFECT_DECISITON);
    }

    // Runs when the HR_STAT_GO clip ends. targetNo can no longer change by then, because goTapFlg
    // has shut out taps since the button was pressed.
    void offerSeat() {
        switch (targetNo) {
            case TARGET_NO_KOUNI:
                setHrStat(HR_STAT_DOUZO_TO_KOUNI);
                toGameOver(0, 6, {kTooCool});
                break;
            case TARGET_NO_JIISAN:
                setHrStat(HR_STAT_DOUZO_TO_JIISAN);
                toGameOver(1, 6, {kTooFit});
                break;
            case TARGET_NO_OBASAN:
                setHrStat(HR_STAT_DOUZO_TO_OBASAN);
                toGameOver(2, 8, {kNotExpecting});
                break;
            case TARGET_NO_OTAKU:
                setHrStat(HR_STAT_DOUZO_TO_OTAKU);
                // The pose must be read now: call_otakuKizuki later changes TSURAI to THANKS, and
                // the two outcomes could no longer be told apart by this test.
                if (otakuStat == OTAKU_STAT_TSURAI) {
                    toClear(0, 8, {kSeatTaken});
                } else {
                    toGameOver(3, 6, {kNotTired});
                }
                break;
            // The button is hidden while nobody is chosen, so this case is here only to complete
            // the switch.
            case TARGET_NO_NONE: break;
        }
        suspendChoice();
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<23>(const StageContext& context) {
    return std::make_unique<Situation23>(context);
}

}  // namespace trm
