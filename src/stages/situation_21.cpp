/*
 * Runs the stage on three state tables, one for the hero's pose and one for each sliding door,
 * moved on by taps, drops and named callbacks. Outside the endings, a pose or door motion runs
 * until its call_ handler sets the resting state again, and takesTaps is false in between. The
 * phone book can be laid as a stool once the shouji stands open, and with the oshiire open too, a
 * tap on the bag decides between clear and game over. From then on the callbacks only play out the
 * outcome.
 */
#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// A telephone rings at home. It is not the landline, but Mother's own, in a bag at the top of the closet behind the
// paper doors. The hero reaches it only from the phone book.
class Situation21 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_STANDBY,
        HR_STAT_DENWACHOU,
        HR_STAT_BAD2,
        HR_STAT_BAD3,
        HR_STAT_DENWASEN,
        HR_STAT_CHEST_TOP,
        HR_STAT_CHEST_MIDDLE,
        HR_STAT_CHEST_BOTTOM,
        HR_STAT_CLEAR1,
        HR_STAT_CLEAR2,
        HR_STAT_CLEAR3,
        HR_STAT_CLEAR4
    };
    // Built as a member initialiser, so it runs after the Situation base, whose helpers it calls,
    // has been constructed.
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_STANDBY, {started("hr_standby")}},
        {HR_STAT_DENWACHOU, {started("hr_denwachou")}},
        {HR_STAT_BAD2, {started("hr_bad2")}},
        {HR_STAT_BAD3, {started("hr_bad3")}},
        {HR_STAT_DENWASEN, {started("hr_denwasen")}},
        {HR_STAT_CHEST_TOP, {started("hr_chest_top")}},
        {HR_STAT_CHEST_MIDDLE, {started("hr_chest_middle")}},
        {HR_STAT_CHEST_BOTTOM, {started("hr_chest_bottom")}},
        {HR_STAT_CLEAR1, {started("hr_clear1")}},
        {HR_STAT_CLEAR2, {started("hr_clear2")}},
        {HR_STAT_CLEAR3, {started("hr_clear3")}},
        {HR_STAT_CLEAR4, {started("hr_clear4")}},
    });
    // Poses are changed through here and not by hrStat.set, because denwasen_default must be
    // hidden for just as long as HR_STAT_DENWASEN lasts; whichever pose follows shows it again.
    void setHrStat(HrStat stat) {
        hrStat.set(stat);
        node("denwasen_default").setVisible(stat != HR_STAT_DENWASEN);
    }

    // CLOSED and OPENED are held on a frame and count as rest. CLOSING and OPENING last until
    // call_closedShouji or call_openedShouji settles them; until then takesTaps stays false.
    enum ShoujiStat { SHOUJI_STAT_CLOSED, SHOUJI_STAT_OPENED, SHOUJI_STAT_CLOSING, SHOUJI_STAT_OPENING };
    Actor<ShoujiStat> shoujiStat = actor<ShoujiStat>({
        {SHOUJI_STAT_CLOSED, {held("shouji", "FRAME_CLOSED")}},
        {SHOUJI_STAT_OPENED, {held("shouji", "FRAME_OPENED")}},
        {SHOUJI_STAT_CLOSING, {started("shouji", "FRAME_CLOSING")}},
        {SHOUJI_STAT_OPENING, {started("shouji", "FRAME_OPENING")}},
    });
    void setShoujiStat(ShoujiStat stat) { shoujiStat.set(stat); }

    enum OshiireStat { OSHIIRE_STAT_CLOSED, OSHIIRE_STAT_OPENED, OSHIIRE_STAT_CLOSING, OSHIIRE_STAT_OPENING };
    Actor<OshiireStat> oshiireStat = actor<OshiireStat>({
        {OSHIIRE_STAT_CLOSED, {held("oshiire", "FRAME_CLOSED")}},
        {OSHIIRE_STAT_OPENED, {held("oshiire", "FRAME_OPENED")}},
        {OSHIIRE_STAT_CLOSING, {started("oshiire", "FRAME_CLOSING")}},
        {OSHIIRE_STAT_OPENING, {started("oshiire", "FRAME_OPENING")}},
    });
    void setOshiireStat(OshiireStat stat) { oshiireStat.set(stat); }

    /// The phone book lies before the closet as a stool.
    bool denwachouFumidaiFlg = false;

    void setUp() override {
        initItems({"DENWACHOU"});
        wireRoom();
        wireEndings();

        setShoujiStat(SHOUJI_STAT_CLOSED);
        setOshiireStat(OSHIIRE_STAT_CLOSED);
        setHrStat(HR_STAT_STANDBY);
        situationUtil.lockStageMove();
        // Both nodes wait for a later step: denwachou_fumidai for layStool, bag_kara for
        // call_hrPutBag.
        node("denwachou_fumidai").hide();
        node("bag_kara").hide();
        clip("ring_eff").start();
        playSE(SOUND_ID::EFFECT_PHONE_RINGING1_SMALL);
    }

    void wireRoom() {
        onTap("denwachou", [this] { pickUp("DENWACHOU", "denwachou"); });
        // takesTaps holds only while both doors are at rest, so a door that is not CLOSED here is
        // OPENED. From CLOSED the path is OPENING, then OPENED through call_openedShouji.
        onTap("shouji",
              [this] { setShoujiStat(shoujiStat == SHOUJI_STAT_CLOSED ? SHOUJI_STAT_OPENING : SHOUJI_STAT_CLOSING); });
        onTap("oshiire", [this] {
            setOshiireStat(oshiireStat == OSHIIRE_STAT_CLOSED ? OSHIIRE_STAT_OPENING : OSHIIRE_STAT_CLOSING);
        });
        onTap("denwasen_tap", [this] {
            setHrStat(HR_STAT_DENWASEN);
            grantSeal(1);
        });
        onTap("hikidashi1", [this] { setHrStat(HR_STAT_CHEST_TOP); });
        onTap("hikidashi2", [this] { setHrStat(HR_STAT_CHEST_MIDDLE); });
        onTap("hikidashi3", [this] { setHrStat(HR_STAT_CHEST_BOTTOM); });

        guardDropsLikeTaps();
        // The book is used up only for the length of this pose: call_endHrDenwachou picks it up
        // again, so it can still become the stool.
        onDrop("DENWACHOU", "hr_area", [this] {
            setHrStat(HR_STAT_DENWACHOU);
            grantSeal(2);
            return Drop::usedUp;
        });
        onDrop("DENWACHOU", "fumidai_area", &Situation21::layStool);

        onCall("call_openedShouji", [this] { setShoujiStat(SHOUJI_STAT_OPENED); });
        onCall("call_closedShouji", [this] { setShoujiStat(SHOUJI_STAT_CLOSED); });
        onCall("call_openedOshiire", [this] { setOshiireStat(OSHIIRE_STAT_OPENED); });
        onCall("call_closedOshiire", [this] { setOshiireStat(OSHIIRE_STAT_CLOSED); });
        onCall("call_endHrDenwachou", [this] {
            pickUp("DENWACHOU");
            setHrStat(HR_STAT_STANDBY);
        });
        onCall("call_endHrDenwasen", [this] { setHrStat(HR_STAT_STANDBY); });
        onCall("call_endHrCheckChest", [this] { setHrStat(HR_STAT_STANDBY); });
    }

    void wireEndings() {
        onTap("denwaki_default", [this] {
            setHrStat(HR_STAT_BAD3);
            toGameOver(0, 5.5, {0});
        });
        onTap("bag", &Situation21::event_bag);

        onCall("call_denwaUp", [this] { clip("denwaki_default").gotoAndStop("FRAME_UP"); });
        // Stops both pairs, whichever is ringing: ring_eff runs from setUp, ring_eff2 only from
        // call_endHrClear2.
        onCall("call_stopBell", [this] {
            stopRinging("ring_eff", SOUND_ID::EFFECT_PHONE_RINGING1_SMALL);
            stopRinging("ring_eff2", SOUND_ID::EFFECT_PHONE_RINGING1);
        });
        onCall("call_fallBag", [this] {
            node("bag").hide();
            clip("bag_fall").start();
        });
        onCall("call_hrCatchBag", [this] { node("bag").hide(); });
        // The clear ending is a chain of callbacks: CLEAR1, CLEAR2 here, CLEAR3, mama_toujou, then
        // CLEAR4 together with mama_clear. The bell changes here, but its marks ring_eff2 start
        // one step later.
        onCall("call_endHrClear1", [this] {
            setHrStat(HR_STAT_CLEAR2);
            stopRinging("ring_eff", SOUND_ID::EFFECT_PHONE_RINGING1_SMALL);
            playSE(SOUND_ID::EFFECT_PHONE_RINGING1);
        });
        onCall("call_hrPutBag", [this] { node("bag_kara").show(); });
        onCall("call_stageMoveToLeft", [this] { situationUtil.moveStageLeft(); });
        onCall("call_endHrClear2", [this] {
            setHrStat(HR_STAT_CLEAR3);
            clip("ring_eff2").start();
        });
        onCall("call_endHrClear3", [this] { clip("mama_toujou").start(); });
        onCall("call_endMamaToujou", [this] {
            clip("mama_clear").start();
            setHrStat(HR_STAT_CLEAR4);
        });
    }

    bool takesTaps() const override {
        return hrStat == HR_STAT_STANDBY && shoujiStat.is(SHOUJI_STAT_CLOSED, SHOUJI_STAT_OPENED) &&
               oshiireStat.is(OSHIIRE_STAT_CLOSED, OSHIIRE_STAT_OPENED);
    }

    // Refuses the book until the shouji is fully open. Once laid, the book is used up and nothing
    // resets denwachouFumidaiFlg, so the stool stays for the rest of the play.
    Drop layStool() {
        if (shoujiStat != SHOUJI_STAT_OPENED) return Drop::stays;
        node("denwachou_fumidai").show();
        denwachouFumidaiFlg = true;
        return Drop::usedUp;
    }

    // With either door not open the tap has no effect. With both open the stool alone decides:
    // CLEAR1 with it, BAD2 without it. Both poses differ from STANDBY, so takesTaps turns down a
    // second tap.
    void event_bag() {
        if (shoujiStat != SHOUJI_STAT_OPENED || oshiireStat != OSHIIRE_STAT_OPENED) return;
        if (denwachouFumidaiFlg) {
            setHrStat(HR_STAT_CLEAR1);
            toClear(0, 12, {4});
        } else {
            setHrStat(HR_STAT_BAD2);
            toGameOver(1, 5, {3});
        }
    }

    // The marks and the sound stop separately, so a caller must name a matching pair.
    void stopRinging(std::string_view marks, SOUND_ID bell) {
        clip(marks).stop();
        node(marks).hide();
        sound().stopSE(bell);
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<21>(const StageContext& context) {
    // The class sits in an unnamed namespace, so other sources reach it through this
    // specialisation.
    return std::make_unique<Situation21>(context);
}

}  // namespace trm
