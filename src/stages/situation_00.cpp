/*
 * Runs the tutorial stage as a chain of clip callbacks, with the player's input needed at a few
 * points. The teacher walks in, writes and invites, and only then does ctrlStartFlg let taps
 * through. Tapping the door and then the hidden hero starts his walk, which ends in standby, where
 * the chalk can be given. The chalk itself can be picked up as soon as he has entered. Writing and
 * bowing then lead to the clear. Stage movement is locked during the scripted parts, and each lock
 * is paired with a later callback that lifts it, except the last, which runs into the ending.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The first day at a new school, and the tutorial. The hero hides behind the classroom door: open it, coax him out,
// and give him the chalk to write his name.
class Situation0 final : public Situation {
public:
    using Situation::Situation;

    void setOpMode() override { opMode = true; }
    void playTitleLettering() override { clip("moji_trm_mc._in").start(); }

private:
    enum SenseiStat {
        SENSEI_STAT_WALK1,
        SENSEI_STAT_WRITE,
        SENSEI_STAT_DOUZO,
        SENSEI_STAT_MIMAMORI,
        SENSEI_STAT_MIMAMORI2
    };
    Actor<SenseiStat> senseiStat = actor<SenseiStat>({
        {SENSEI_STAT_WALK1, {started("sensei_walk_mc"), SOUND_ID::EFFECT_DOOR_SLIDE}},
        {SENSEI_STAT_WRITE, {started("sensei_write_mc"), SOUND_ID::EFFECT_CHALK}},
        {SENSEI_STAT_DOUZO, {started("sensei_douzo_mc")}},
        {SENSEI_STAT_MIMAMORI, {shown("sensei_mimamori_mc")}},
        {SENSEI_STAT_MIMAMORI2, {started("sensei_mimamori_mc2")}},
    });
    void setSenseiStat(SenseiStat stat) { senseiStat.set(stat); }

    enum DoorStat { DOOR_STAT_CLOSED, DOOR_STAT_OPENING, DOOR_STAT_OPENED };
    // The three states share one clip. The opened state only shows it, without moving its frame,
    // so the door stays as the opening left it.
    Actor<DoorStat> doorStat = actor<DoorStat>({
        {DOOR_STAT_CLOSED, {held("door_open_mc", 1)}},
        {DOOR_STAT_OPENING, {started("door_open_mc"), SOUND_ID::EFFECT_DOOR_SLIDE}},
        {DOOR_STAT_OPENED, {shown("door_open_mc")}},
    });
    void setDoorStat(DoorStat stat) { doorStat.set(stat); }

    enum HrStat {
        HR_STAT_KAKURE,
        HR_STAT_TOUJOU,
        HR_STAT_ENTER,
        HR_STAT_WALK,
        HR_STAT_STANDBY,
        HR_STAT_WRITE,
        HR_STAT_OJIGI
    };
    // In hiding, the hero is a clip inside the door's clip, so he is seen only while that one is
    // shown too. The other states use clips of their own.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_KAKURE, {shown("door_open_mc._in.hr")}},
        {HR_STAT_TOUJOU, {started("hr_toujou_mc")}},
        {HR_STAT_ENTER, {started("hr_enter_mc")}},
        {HR_STAT_WALK, {started("hr_walk_mc")}},
        {HR_STAT_STANDBY, {shown("hr_standby_mc")}},
        {HR_STAT_WRITE, {started("hr_write_mc")}},
        {HR_STAT_OJIGI, {started("hr_ojigi_mc")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    /// Frames that the hero waits for the chalk, in the opening play, before a hand points at it.
    static constexpr int TUTO_HAND_TIME_CNT_MAX = 120;
    int tutoHandTimeCnt = 0;
    bool tutoHandDisplayedFlg = false;
    bool opMode = false;
    /// The teacher has asked him in.
    bool ctrlStartFlg = false;

    void setUp() override {
        initItems({"CHALK"});
        onTap("chalk_tap", &Situation0::event_chalk_tap);
        onTap("door_tap", &Situation0::event_door_tap);
        onTap("hr_kakure_tap", &Situation0::event_hr_kakure_tap);
        onDrop("CHALK", "itemUse_area1", &Situation0::giveChalk);
        answerTeacher();
        answerHero();

        // The player cannot move the stage until call_ednSenseiDouzo lifts this lock.
        situationUtil.lockStageMove();
        setSenseiStat(SENSEI_STAT_WALK1);
        setDoorStat(DOOR_STAT_CLOSED);
        setHrStat(HR_STAT_KAKURE);
        node("yajirushi_mc").hide();
    }

    void answerTeacher() {
        onCall("call_endSenseiWalk1", [this] {
            setSenseiStat(SENSEI_STAT_WRITE);
            // The chalk cannot be tapped while the teacher writes. It comes back in
            // call_end_hr_enter, when she has turned to watching.
            node("chalk_tap").hide();
        });
        onCall("startMojiTenkou", [this] { clip("moji_tenkou_mc").start(); });
        onCall("startZawa", [this] {
            clip("mobu_mc").gotoAndStop("FRAME_TALK");
            playSE(SOUND_ID::EFFECT_ZAWA);
        });
        onCall("call_endSenseiWrite", [this] { setSenseiStat(SENSEI_STAT_DOUZO); });
        onCall("stopZawa", [this] { clip("mobu_mc").gotoAndStop("FRAME_DEFAULT"); });
        onCall("call_ednSenseiDouzo", [this] {
            // From here the player is in control: the stage moves, and takesTaps() answers true
            // for the rest of the stage.
            situationUtil.unlockStageMove();
            ctrlStartFlg = true;
        });
        onCall("call_endSenseiMimamori2", [] {});
    }

    void answerHero() {
        onCall("call_endDoorOpening", [this] { setDoorStat(DOOR_STAT_OPENED); });
        onCall("call_end_hr_toujou", [this] { setHrStat(HR_STAT_ENTER); });
        onCall("call_end_hr_enter", [this] {
            setHrStat(HR_STAT_WALK);
            setSenseiStat(SENSEI_STAT_MIMAMORI);
            node("chalk_tap").show();
            node("yajirushi_mc").show();
        });
        onCall("call_hr_walk_left", [this] { situationUtil.moveStage(0); });
        onCall("call_end_hr_walk", [this] {
            // Lifts the lock that event_hr_kakure_tap() set, now that the walk is over.
            situationUtil.unlockStageMove();
            setHrStat(HR_STAT_STANDBY);
            setSenseiStat(SENSEI_STAT_MIMAMORI2);
        });
        onCall("startMojiTrm", [this] {
            clip("moji_trm_mc").start();
            playSE(SOUND_ID::EFFECT_CHALK);
        });
        onCall("call_end_hr_write", [this] { setHrStat(HR_STAT_OJIGI); });
        // With no delay, seal 0 is granted and the clear reported within this callback, as the bow
        // has already been played out.
        onCall("call_end_hr_ojigi", [this] { toClear(0, 0, {0}); });
    }

    // This holds back taps only. The stage does not call guardDropsLikeTaps(), so giveChalk()
    // checks the hero's state itself.
    bool takesTaps() const override { return ctrlStartFlg; }

    void eachFrame() override {
        if (!opMode || tutoHandDisplayedFlg || hrStat != HR_STAT_STANDBY) return;
        // Only frames in standby are counted, and the count is raised before the test: frames 1 to
        // 120 return here, and the hand starts on the 121st.
        if (++tutoHandTimeCnt <= TUTO_HAND_TIME_CNT_MAX) return;
        clip("tuto_hand").start();
        tutoHandDisplayedFlg = true;
    }

    void event_door_tap() {
        // Both actors must still be in their first states, so the opening and its first-tap event
        // happen once.
        if (doorStat != DOOR_STAT_CLOSED || hrStat != HR_STAT_KAKURE) return;
        node("door_tap").hide();
        setDoorStat(DOOR_STAT_OPENING);
        dispatch(EVENT_FIRST_TAP);
    }

    void event_hr_kakure_tap() {
        // He can be coaxed out only when the door has finished opening, which call_endDoorOpening
        // reports. Leaving HR_STAT_KAKURE makes further taps do nothing.
        if (doorStat != DOOR_STAT_OPENED || hrStat != HR_STAT_KAKURE) return;
        setHrStat(HR_STAT_TOUJOU);
        situationUtil.lockStageMove();
    }

    void event_chalk_tap() {
        if (!senseiStat.is(SENSEI_STAT_MIMAMORI, SENSEI_STAT_MIMAMORI2) || item("CHALK").taken) return;
        // With a full panel the chalk stays where it is, the arrow stays up, and the tap can be
        // tried again.
        if (!pickUp("CHALK", "chalk_tap")) return;
        node("yajirushi_mc").hide();
        // Set even if the hand has never appeared: with the chalk already in the panel,
        // eachFrame() must not start it any more. The next line puts back a hand that is already
        // playing.
        tutoHandDisplayedFlg = true;
        clip("tuto_hand").gotoAndStop(1);
    }

    Drop giveChalk() {
        // The chalk may be in the panel while he is still walking. It then returns to its slot and
        // can be dropped again once he stands by.
        if (hrStat != HR_STAT_STANDBY) return Drop::stays;
        setHrStat(HR_STAT_WRITE);
        situationUtil.lockStageMove();
        dispatch(EVENT_FIRST_USE_ITEM);
        return Drop::usedUp;
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<0>(const StageContext& context) {
    return std::make_unique<Situation0>(context);
}

}  // namespace trm
