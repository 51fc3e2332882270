/*
 * Plays a timed exchange of glances that ends in one of two ways. eachFrame() counts through the
 * rounds, and when they are used up leaveHimBehind() asks for the game over. A tap on tap_mc2
 * before that asks for the clear instead. Either request makes an ending pending, which freezes
 * the count and refuses further taps, so from then on only clip callbacks move the three actors.
 * The delay given with the ending is the time those callbacks have to play their scene.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// Two classmates steal glances at the hero. He has two rounds of glances to return the fallen eraser.
class Situation1 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_CHIRA,
        HR_STAT_SOPPO,
        HR_STAT_KIZUKI_HIROI,
        HR_STAT_WATASHI,
        HR_STAT_CLEAR,
        HR_STAT_YOBITOME,
        HR_STAT_BAD,
        HR_STAT_WATASHI2,
        HR_STAT_WATASHI3
    };
    // This actor stops the clips it hides, because his glances are cut off by the frame count or
    // by a tap and not by their own end.
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_CHIRA, {started("hr_chira")}},
        {HR_STAT_SOPPO, {started("hr_soppo"), SOUND_ID::EFFECT_BLINK}},
        {HR_STAT_KIZUKI_HIROI, {started("hr_kizuki_hiroi")}},
        {HR_STAT_WATASHI, {started("hr_watashi")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_YOBITOME, {started("hr_yobitome")}},
        {HR_STAT_BAD, {started("hr_bad")}},
        {HR_STAT_WATASHI2, {shown("hr_watashi2")}},
        {HR_STAT_WATASHI3, {shown("hr_watashi3")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum IinchoStat { IINCHO_STAT_DEFAULT, IINCHO_STAT_CHIRA, IINCHO_STAT_CLEAR, IINCHO_STAT_STAND, IINCHO_STAT_BAD };
    Actor<IinchoStat> iinchoStat = actor<IinchoStat>({
        {IINCHO_STAT_DEFAULT, {shown("iincho_default"), shown("iincho_arms")}},
        {IINCHO_STAT_CHIRA, {shown("iincho_chira"), shown("iincho_arms")}},
        {IINCHO_STAT_CLEAR, {started("iincho_clear")}},
        {IINCHO_STAT_STAND, {started("iincho_stand"), shown("chair_mc"), SOUND_ID::EFFECT_CHAIR}},
        {IINCHO_STAT_BAD, {started("futari_sari"), shown("chair_mc")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum SpoconStat { SPOCON_STAT_DEFAULT, SPOCON_STAT_CHIRA, SPOCON_STAT_CLEAR, SPOCON_STAT_BAD };
    // The last state names the same clip as the other classmate's last state. Setting any state of
    // either actor therefore hides `futari_sari`, and it is shown again only if that state starts
    // it.
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_DEFAULT, {shown("spocon_default"), shown("spocon_arms")}},
        {SPOCON_STAT_CHIRA, {shown("spocon_chira"), shown("spocon_arms")}},
        {SPOCON_STAT_CLEAR, {started("spocon_clear"), started("spocon_arms_clear")}},
        {SPOCON_STAT_BAD, {started("futari_sari")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum Seal { kOnlyGlanced, kEraserLeft, kHandedBack };
    static constexpr int kRoundsOfGlances = 2;

    /// The frame of the round of glances, and the rounds completed.
    int counter = 0;
    int chiraCount = 0;
    bool eraserFallFlg = false;

    void setUp() override {
        onTap("tap_mc1", &Situation1::event_tap_mc1);
        onTap("tap_mc2", &Situation1::event_tap_mc2);

        onCall("call_hrGetEraser", [this] {
            node("eraser_mc").hide();
            setClassmatesGlancing(true);
        });
        onCall("call_endHrKizukiHiroi", [this] { setHrStat(HR_STAT_WATASHI); });
        onCall("call_endHrWatashi", [this] { setIinchoStat(IINCHO_STAT_CLEAR); });
        onCall("call_iinchoTaiki", [this] { setHrStat(HR_STAT_WATASHI2); });
        onCall("call_iinchoUketori", [this] { setHrStat(HR_STAT_WATASHI3); });
        onCall("call_endIinchoClear", [this] {
            node("eraser_mc2").show();
            setHrStat(HR_STAT_CLEAR);
            setSpoconStat(SPOCON_STAT_CLEAR);
        });
        onCall("call_endIinchoStand", [this] {
            // Both are set in one callback: the second call hides the shared clip and starts it
            // again from frame 2, so the two leave in a single animation.
            setIinchoStat(IINCHO_STAT_BAD);
            setSpoconStat(SPOCON_STAT_BAD);
        });
        onCall("call_endFutariSari", [this] { setHrStat(HR_STAT_BAD); });

        setHrStat(HR_STAT_CHIRA);
        setClassmatesGlancing(false);
        node("eraser_mc2").hide();
    }

    void setClassmatesGlancing(bool glancing) {
        setIinchoStat(glancing ? IINCHO_STAT_CHIRA : IINCHO_STAT_DEFAULT);
        setSpoconStat(glancing ? SPOCON_STAT_CHIRA : SPOCON_STAT_DEFAULT);
    }

    void eachFrame() override {
        // Once an ending is pending the count must stand still, or a later step would overwrite
        // the states that the ending's callbacks set.
        if (endingPending()) return;
        // One round is 130 frames. The hero turns away at 30 and the classmates glance until 70,
        // then he glances again from 90. Two rounds give the player 260 frames.
        switch (++counter) {
            case 30:
                setHrStat(HR_STAT_SOPPO);
                setClassmatesGlancing(true);
                break;
            case 70: setClassmatesGlancing(false); break;
            case 90: setHrStat(HR_STAT_CHIRA); break;
            case 130:
                // Back to 0, so the next frame counts as 1 and the second round has the same
                // length as the first.
                counter = 0;
                if (++chiraCount >= kRoundsOfGlances) leaveHimBehind();
                break;
        }
    }

    void leaveHimBehind() {
        setIinchoStat(IINCHO_STAT_STAND);
        setSpoconStat(SPOCON_STAT_DEFAULT);
        setHrStat(HR_STAT_YOBITOME);
        // The report comes 5 seconds later, which leaves room for the classmates to stand up and
        // go.
        toGameOver(0, 5, {kOnlyGlanced});
        // An extra seal on top of the one above: a player who dropped the eraser but never had it
        // returned gets both 0 and 1.
        if (eraserFallFlg) grantSeal(kEraserLeft);
    }

    void event_tap_mc1() {
        // Dropping the eraser does not stop the rounds. Hiding the tap area keeps it from being
        // dropped twice, and the flag matters only to leaveHimBehind().
        clip("eraser_mc").start();
        node("tap_mc1").hide();
        eraserFallFlg = true;
    }

    void event_tap_mc2() {
        setHrStat(HR_STAT_KIZUKI_HIROI);
        node("tap_mc2").hide();
        // Ends a glance that may be under way. They look again in call_hrGetEraser, when he has
        // the eraser in hand.
        setClassmatesGlancing(false);
        // The handing over runs through six callbacks, from call_hrGetEraser to
        // call_endIinchoClear, within these 12 seconds.
        toClear(0, 12, {kHandedBack});
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<1>(const StageContext& context) {
    return std::make_unique<Situation1>(context);
}

}  // namespace trm
