/*
 * Charges the player for taps in a hall and lets a kicked ball lead up to the hidden hero. A paid
 * tap goes through countTap, which blocks input and shortly after has stepGauge apply the row of
 * kGaugeSteps that belongs to tapCnt. Input returns with call_endHpGaugeDown, and the fifth row
 * ends the game. Once the ball has been kicked, moveUpStage makes eachFrame scroll the view to the
 * roof, where a tap on hr_tap starts the award; from there clip callbacks pass the scene from step
 * to step.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "stages/situation.h"

namespace trm {
namespace {

// The award ceremony. The hero hides under the gym's roof, and only a ball kicked up there shows where. The audience
// has patience for four taps, which is just what it takes to get the ball out from under the platform.
class Situation20 final : public Situation {
public:
    using Situation::Situation;

private:
    // HR_STAT_HIDE has no actions in the table, but takesTaps asks for it, so the step to
    // HR_STAT_WALK also ends the taps.
    enum HrStat { HR_STAT_HIDE, HR_STAT_WALK, HR_STAT_KAIDAN_UP, HR_STAT_CLEAR };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_WALK, {started("hr_walk")}},
        {HR_STAT_KAIDAN_UP, {started("hr_kaidanUp")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum KouchoStat {
        KOUCHO_STAT_STANDBY1 = 1,
        KOUCHO_STAT_STANDBY2,
        KOUCHO_STAT_STANDBY3,
        KOUCHO_STAT_BAD,
        KOUCHO_STAT_CLEAR
    };
    // The clip for KOUCHO_STAT_BAD is chosen when the state is entered, so it follows zuraTouchFlg
    // as it stands at that moment.
    Actor<KouchoStat> kouchoStat = stoppingActor<KouchoStat>({
        {KOUCHO_STAT_STANDBY1, {shown("koucho_standby1")}},
        {KOUCHO_STAT_STANDBY2, {shown("koucho_standby2")}},
        {KOUCHO_STAT_STANDBY3, {started("koucho_standby3")}},
        {KOUCHO_STAT_BAD, {[this] { clip(zuraTouchFlg ? "koucho_bad_hage" : "koucho_bad").start(); }}},
        {KOUCHO_STAT_CLEAR, {started("koucho_clear")}},
    });
    void setKouchoStat(KouchoStat stat) {
        kouchoStat.set(stat);
        // Each of these poses carries its own zura, so all four are updated and not just the one
        // being set. KOUCHO_STAT_BAD has two separate clips instead.
        for (const char* pose : {"koucho_standby1", "koucho_standby2", "koucho_standby3", "koucho_clear"})
            clip(pose).node("zura").setVisible(!zuraTouchFlg);
    }

    enum IinchoStat { IINCHO_IMETORE, IINCHO_SHOOT, IINCHO_TERE, IINCHO_STANDBY, IINCHO_CLAP, IINCHO_HAKERU };
    // IINCHO_STANDBY and IINCHO_CLAP share one clip, held at frame 1 for the wait and started for
    // the applause. The actors for spocon and mobu are built the same way.
    Actor<IinchoStat> iinchoStat = stoppingActor<IinchoStat>({
        {IINCHO_IMETORE, {started("iincho_imetore")}},
        {IINCHO_SHOOT, {started("iincho_shoot")}},
        {IINCHO_TERE, {started("iincho_tere")}},
        {IINCHO_STANDBY, {held("iincho_standby", 1)}},
        {IINCHO_CLAP, {started("iincho_standby")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum SpoconStat { SPOCON_IMETORE, SPOCON_KICK, SPOCON_STANDBY, SPOCON_CLAP, SPOCON_HAKERU };
    Actor<SpoconStat> spoconStat = stoppingActor<SpoconStat>({
        {SPOCON_IMETORE, {started("spocon_imetore")}},
        {SPOCON_KICK, {started("spocon_kick")}},
        {SPOCON_STANDBY, {held("spocon_standby", 1)}},
        {SPOCON_CLAP, {started("spocon_standby")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum MobuStat { MOBU_STAT_DEFAULT, MOBU_STAT_BALL, MOBU_STAT_STANDBY, MOBU_STAT_CLAP, MOBU_STAT_HAKERU };
    Actor<MobuStat> mobuStat = stoppingActor<MobuStat>({
        {MOBU_STAT_DEFAULT, {shown("mobu_default")}},
        {MOBU_STAT_BALL, {shown("mobu_ball")}},
        {MOBU_STAT_STANDBY, {held("mobu_standby", 1)}},
        {MOBU_STAT_CLAP, {started("mobu_standby")}},
    });
    void setMobuStat(MobuStat stat) { mobuStat.set(stat); }

    enum DoorStat { DOOR_STAT_CLOSED, DOOR_STAT_OPENED };
    // Builds an actor tied to one clip, so the three doors share their states' meaning while each
    // keeps a state of its own.
    Actor<DoorStat> door(std::string_view path) {
        return actor<DoorStat>({
            {DOOR_STAT_CLOSED, {held(path, "FRAME_CLOSED")}},
            {DOOR_STAT_OPENED, {held(path, "FRAME_OPENED")}},
        });
    }
    Actor<DoorStat> doorRightStat = door("door_right");
    Actor<DoorStat> doorLeftStat = door("door_left");
    Actor<DoorStat> doorCenterStat = door("door_center");
    void setDoorCenterStat(DoorStat stat) {
        doorCenterStat.set(stat);
        // The ball shows only in the open door and only until it is taken. As this is worked out
        // on each call, setting the same state again refreshes it, which is what the tap on
        // ball_inDoor relies on.
        node("ball_inDoor").setVisible(stat == DOOR_STAT_OPENED && !item("BALL").taken);
    }

    enum KaidanStat { KAIDAN_STAT_DEFAULT, KAIDAN_STAT_MOVING, KAIDAN_STAT_MOVED };
    Actor<KaidanStat> kaidan(std::string_view path) {
        return actor<KaidanStat>({
            {KAIDAN_STAT_DEFAULT, {held(path, 1)}},
            {KAIDAN_STAT_MOVING, {started(path)}},
            {KAIDAN_STAT_MOVED, {shown(path)}},
        });
    }
    Actor<KaidanStat> kaidanRightStat = kaidan("kaidan_right");
    Actor<KaidanStat> kaidanLeftStat = kaidan("kaidan_left");

    enum MakuStat { MAKU_STAT_DEFAULT, MAKU_STAT_OPENING, MAKU_STAT_OPENED, MAKU_STAT_CLOSING };
    MakuStat makuRightStat = MAKU_STAT_DEFAULT;
    // The tests look at the state before the change, so makuRightStat is written last. Closing
    // begins at FRAME_CLOSE_START1 from MAKU_STAT_OPENED and at FRAME_CLOSE_START2 from
    // MAKU_STAT_DEFAULT.
    void setMakuRightStat(MakuStat stat) {
        Clip& maku = clip("maku_right");
        if (stat == MAKU_STAT_OPENING) maku.start();
        if (stat == MAKU_STAT_CLOSING && makuRightStat == MAKU_STAT_OPENED) maku.gotoAndPlay("FRAME_CLOSE_START1");
        if (stat == MAKU_STAT_CLOSING && makuRightStat == MAKU_STAT_DEFAULT) maku.gotoAndPlay("FRAME_CLOSE_START2");
        makuRightStat = stat;
    }

    enum VerticalMoveStat {
        STAGE_VERTIVAL_MOVE_BOTTOM,
        STAGE_VERTIVAL_MOVE_UP,
        STAGE_VERTIVAL_MOVE_TOP,
        STAGE_VERTIVAL_MOVE_DOWN
    };
    VerticalMoveStat stageVerticalMoveStat = STAGE_VERTIVAL_MOVE_BOTTOM;
    static constexpr double STAGE_Y_MIN = 0;
    static constexpr double STAGE_Y_MAX = 1270;
    static constexpr int STAGE_VERTICAL_MOVE_FRAME = 24;
    // 1270 / 24 is about 52.9 for each step, so after 12 steps the stage stands at 635, half way.
    static constexpr double STAGE_VERTICAL_MOVE_TANNI = STAGE_Y_MAX / STAGE_VERTICAL_MOVE_FRAME;
    /// Counted in whole steps, so that rounding cannot add a frame to the scroll.
    int verticalSteps = 0;
    /// Where the gauge stands when the view is down, read once from the content.
    std::optional<double> gaugeY;

    /// What each counted tap costs.
    struct GaugeStep {
        KouchoStat koucho;
        const char* level;
        const char* leavers;
    };
    // The row index is tapCnt - 1: the third paid tap takes index 2, which is
    // KOUCHO_STAT_STANDBY2, FRAME_LEVEL3 and moburetsu2_right_hakeru. The row with KOUCHO_STAT_BAD
    // has to be the last, because it ends the game and at() would throw for a sixth tap.
    static constexpr std::array<GaugeStep, 5> kGaugeSteps{{
        {KOUCHO_STAT_STANDBY1, "FRAME_LEVEL1", "moburetsu1_right_hakeru"},
        {KOUCHO_STAT_STANDBY2, "FRAME_LEVEL2", "moburetsu1_left_hakeru"},
        {KOUCHO_STAT_STANDBY2, "FRAME_LEVEL3", "moburetsu2_right_hakeru"},
        {KOUCHO_STAT_STANDBY3, "FRAME_LEVEL4", "moburetsu2_left_hakeru"},
        {KOUCHO_STAT_BAD, "FRAME_LEVEL5", "moburetsu3_hakeru"},
    }};
    static constexpr std::array kRows{"moburetsu1", "moburetsu2", "moburetsu3"};
    static constexpr std::array kRoofBalls{"ball_blueyellow_fall", "ball_blue_fall", "ball_yellow_fall",
                                           "ball_orange_fall"};
    static constexpr int kFramesBeforeGaugeStep = 2;

    int tapCnt = 0;
    /// From a counted tap until the gauge has sunk.
    bool tapCancelFlg = false;
    FrameCounter frameCounter_tapCancel = makeCounter();
    bool zuraTouchFlg = false;
    int ballKaishuCnt = 0;

    void setUp() override {
        initItems({"BALL"});
        wireHall();
        wireBall();
        wireAward();

        doorRightStat.set(DOOR_STAT_CLOSED);
        doorLeftStat.set(DOOR_STAT_CLOSED);
        setDoorCenterStat(DOOR_STAT_CLOSED);
        setMobuStat(MOBU_STAT_DEFAULT);
        setIinchoStat(IINCHO_IMETORE);
        setSpoconStat(SPOCON_IMETORE);
        setHrStat(HR_STAT_HIDE);
        setKouchoStat(KOUCHO_STAT_STANDBY1);
        situationUtil.lockStageMove();
        // The whole rows one and two stay hidden until the award, when call_endMitsukariMC shows
        // them in place of the leavers. Row three goes the other way: its leavers are hidden until
        // stepGauge starts them.
        for (const char* path : {"ball_orange_fall", "moburetsu1", "moburetsu2", "moburetsu3_hakeru"})
            node(path).hide();
    }

    void wireHall() {
        onTap("door_right", [this] { toggleSideDoor(doorRightStat); });
        onTap("door_left", [this] { toggleSideDoor(doorLeftStat); });
        onTap("door_center", &Situation20::event_door_center);
        onTap("kaidan_right", [this] { pushAside(kaidanRightStat); });
        onTap("kaidan_left", [this] { pushAside(kaidanLeftStat); });
        onTap("kabin_hr_tap", &Situation20::event_kabin_hr_tap);
        onTap("picture", &Situation20::event_picture);
        for (const char* pose : {"koucho_standby1", "koucho_standby2", "koucho_standby3"})
            onTap(pose, &Situation20::event_koucho_standby);

        onCall("call_endKaidanRightMove", [this] { kaidanRightStat.set(KAIDAN_STAT_MOVED); });
        onCall("call_endKaidanLeftMove", [this] { kaidanLeftStat.set(KAIDAN_STAT_MOVED); });
        onCall("call_openedMakuRight", [this] { setMakuRightStat(MAKU_STAT_OPENED); });
        onCall("call_closeMaku", [this] {
            setMakuRightStat(MAKU_STAT_CLOSING);
            clip("maku_left").gotoAndPlay("FRAME_CLOSE_START2");
        });
        onCall("call_endHpGaugeDown", [this] {
            // Gives back together what countTap took away, the taps and the item control.
            tapCancelFlg = false;
            situationUtil.setItemCtrl();
        });
    }

    void wireBall() {
        onTap("ball_inDoor", [this] {
            if (doorCenterStat == DOOR_STAT_OPENED && takeBall()) setDoorCenterStat(DOOR_STAT_OPENED);
        });
        onTap("mobu_ball", [this] {
            // A ball left with mobu can be had back, but takeBall charges a tap for it.
            if (takeBall()) setMobuStat(MOBU_STAT_DEFAULT);
        });
        onTap("ball_shoot", [this] {
            // Rewinds the clip for another shot: iincho returns to IINCHO_IMETORE and can be given
            // the ball again.
            if (takeBall()) clip("ball_shoot").gotoAndStop(1);
        });
        for (const char* ball : kRoofBalls) {
            // These taps do not go through countTap, so collecting the balls under the roof costs
            // no patience.
            onTap(ball, [this, ball] {
                clip(ball).start();
                // std::ssize is signed like the counter, so no signed value is compared with an
                // unsigned one. With four entries the seal comes at a count of 4.
                if (++ballKaishuCnt >= std::ssize(kRoofBalls)) grantSeal(3);
            });
        }

        guardDropsLikeTaps();
        onDrop("BALL", "mobu_area", [this] {
            if (mobuStat != MOBU_STAT_DEFAULT) return Drop::stays;
            setMobuStat(MOBU_STAT_BALL);
            return Drop::usedUp;
        });
        onDrop("BALL", "iincho_area", [this] {
            setIinchoStat(IINCHO_SHOOT);
            grantSeal(1);
            return Drop::usedUp;
        });
        onDrop("BALL", "spocon_area", [this] {
            // Only setUp sets SPOCON_IMETORE, so there is one kick in a play; a ball dropped here
            // later stays with the player.
            if (spoconStat != SPOCON_IMETORE) return Drop::stays;
            setSpoconStat(SPOCON_KICK);
            return Drop::usedUp;
        });

        onCall("call_iinchoShoot", [this] { startWithSound("ball_shoot", SOUND_ID::EFFECT_BALL_CATCH); });
        onCall("call_chaseBallShoot1", [this] { situationUtil.moveStageRight(); });
        onCall("call_hitGoal", [this] { startWithSound("goal", SOUND_ID::EFFECT_BALL_BOUND1); });
        onCall("call_chaseBallShoot2", [this] {
            situationUtil.moveStageLeft();
            setIinchoStat(IINCHO_TERE);
        });
        onCall("call_iinchoImetore", [this] { setIinchoStat(IINCHO_IMETORE); });
        onCall("call_kickBall", [this] { startWithSound("ball_kicked", SOUND_ID::EFFECT_KICK); });
        onCall("moveUpStage", &Situation20::moveUpStage);
        onCall("call_endBallKicked", [this] {
            // The kicked ball turns up under the roof as the last entry of kRoofBalls, which setUp
            // had hidden.
            node("ball_orange_fall").show();
            playSE(SOUND_ID::EFFECT_BALL_CATCH);
        });
    }

    void wireAward() {
        onTap("hr_tap", [this] {
            clip("mitsukari_mc").start();
            // The clear is settled by the tap itself; the award that follows is carried on by the
            // callbacks below.
            toClear(0, 16, {4});
        });
        onCall("call_endMitsukariMC", &Situation20::call_endMitsukariMC);
        onCall("call_endHrWalk", [this] { setHrStat(HR_STAT_KAIDAN_UP); });
        // Reached by way of HR_STAT_KAIDAN_UP, which call_endHrWalk sets, so hero and koucho
        // change to their final clips together.
        onCall("call_endHrKaidanUp", [this] {
            setHrStat(HR_STAT_CLEAR);
            setKouchoStat(KOUCHO_STAT_CLEAR);
            node("tensen_mc").hide();
        });
        onCall("call_clap", [this] {
            setIinchoStat(IINCHO_CLAP);
            setSpoconStat(SPOCON_CLAP);
            setMobuStat(MOBU_STAT_CLAP);
            for (const char* row : kRows) clip(row).start();
            playSE(SOUND_ID::EFFECT_CLAP4);
        });
    }

    // After the fifth paid tap IINCHO_HAKERU keeps this false, even when call_endHpGaugeDown has
    // cleared tapCancelFlg.
    bool takesTaps() const override { return hrStat == HR_STAT_HIDE && iinchoStat == IINCHO_IMETORE && !tapCancelFlg; }

    void eachFrame() override {
        // Drives the short wait that countTap starts and that ends in stepGauge.
        frameCounter_tapCancel.play_loop();
        if (stageVerticalMoveStat == STAGE_VERTIVAL_MOVE_UP) {
            // Each move starts only from one end and stops at the other, so verticalSteps stays
            // between 0 and 24.
            if (++verticalSteps == STAGE_VERTICAL_MOVE_FRAME) stageVerticalMoveStat = STAGE_VERTIVAL_MOVE_TOP;
        } else if (stageVerticalMoveStat == STAGE_VERTIVAL_MOVE_DOWN) {
            if (--verticalSteps == 0) stageVerticalMoveStat = STAGE_VERTIVAL_MOVE_BOTTOM;
        }
        const double stageY = std::clamp(verticalSteps * STAGE_VERTICAL_MOVE_TANNI, STAGE_Y_MIN, STAGE_Y_MAX);
        setY(stageY);
        // The gauge keeps its corner of the screen while the view goes up to the roof.
        Node& gauge = node("hpGauge");
        // Only the first frame may read the position. The next line moves the gauge, so a later
        // reading would already contain the scroll. With a gaugeY of 40 and stageY at 635 the
        // gauge goes to -595 within the stage, and 635 - 595 puts it at 40 on the screen again.
        if (!gaugeY) gaugeY = gauge.y();
        gauge.setY(*gaugeY - stageY);
    }

    void moveUpStage() {
        // A call during a scroll or at the top changes nothing, so the scroll cannot be restarted
        // half way.
        if (stageVerticalMoveStat == STAGE_VERTIVAL_MOVE_BOTTOM) stageVerticalMoveStat = STAGE_VERTIVAL_MOVE_UP;
    }

    void moveDownStage() {
        if (stageVerticalMoveStat == STAGE_VERTIVAL_MOVE_TOP) stageVerticalMoveStat = STAGE_VERTIVAL_MOVE_DOWN;
    }

    void startWithSound(std::string_view path, SOUND_ID effect) {
        clip(path).start();
        playSE(effect);
    }

    void countTap() {
        ++tapCnt;
        // Raised at once and not in stepGauge; a second tap during the wait would otherwise move
        // tapCnt on before the first had been applied, and a row would be skipped.
        tapCancelFlg = true;
        frameCounter_tapCancel._start(kFramesBeforeGaugeStep, [this] { stepGauge(); });
        situationUtil.delItemCtrl();
    }

    void stepGauge() {
        const GaugeStep& step = kGaugeSteps.at(tapCnt - 1);
        setKouchoStat(step.koucho);
        clip("hpGauge").gotoAndPlay(step.level);
        started(step.leavers).perform(*this);
        if (step.koucho == KOUCHO_STAT_BAD) {
            // The leavers just started stand in for this row, so the row itself has to go.
            node("moburetsu3").hide();
            setIinchoStat(IINCHO_HAKERU);
            setSpoconStat(SPOCON_HAKERU);
            setMobuStat(MOBU_STAT_HAKERU);
            toGameOver(0, 4);
            clip("tensen_mc").start();
            grantSeal(2);
        }
        playSE(SOUND_ID::EFFECT_DOWN);
    }

    // A ball that cannot be picked up costs nothing, and false tells the callers to leave their
    // clips as they are.
    bool takeBall() {
        if (!pickUp("BALL")) return false;
        countTap();
        return true;
    }

    void toggleSideDoor(Actor<DoorStat>& stat) {
        // Read before set, because the choice of sound below still needs the old state. Closing is
        // charged like opening, so opening a side door and shutting it again uses up two taps.
        const bool opens = stat == DOOR_STAT_CLOSED;
        stat.set(opens ? DOOR_STAT_OPENED : DOOR_STAT_CLOSED);
        countTap();
        playSE(opens ? SOUND_ID::EFFECT_LOCKER_OPEN : SOUND_ID::EFFECT_LOCKER_CLOSE);
    }

    void event_door_center() {
        // Both kaidan must have finished moving, not merely been pushed. The shortest way to the
        // ball is two pushes, this door and the pick-up, which brings tapCnt to 4. Dropping the
        // ball on spocon_area is free, but one more paid tap would be the fifth.
        if (kaidanRightStat != KAIDAN_STAT_MOVED || kaidanLeftStat != KAIDAN_STAT_MOVED) return;
        const bool opens = doorCenterStat == DOOR_STAT_CLOSED;
        // The door cannot be shut on a ball that is still inside, and trying to do so is free.
        if (!opens && !item("BALL").taken) return;
        setDoorCenterStat(opens ? DOOR_STAT_OPENED : DOOR_STAT_CLOSED);
        countTap();
        if (opens) playSE(SOUND_ID::EFFECT_LOCKER_OPEN);
    }

    void pushAside(Actor<KaidanStat>& stat) {
        // KAIDAN_STAT_DEFAULT is not set again after the push, so each side is charged once and
        // later taps are free.
        if (stat != KAIDAN_STAT_DEFAULT) return;
        stat.set(KAIDAN_STAT_MOVING);
        countTap();
        playSE(SOUND_ID::EFFECT_HIKIZURU);
    }

    void event_kabin_hr_tap() {
        // The state does not come back to MAKU_STAT_DEFAULT, so the seal and the charge come only
        // once.
        if (makuRightStat != MAKU_STAT_DEFAULT) return;
        setMakuRightStat(MAKU_STAT_OPENING);
        grantSeal(0);
        countTap();
    }

    void event_picture() {
        clip("picture").start();
        // There is no state here to test as in the other handlers, so touches are switched off on
        // the picture itself to keep it to one charge.
        setTakesTouches("picture", false);
        countTap();
    }

    void event_koucho_standby() {
        if (zuraTouchFlg) return;
        clip("zura").start();
        zuraTouchFlg = true;
        // The pose stays the same; the call is made only to hide the zura in it, so zuraTouchFlg
        // has to be set first.
        setKouchoStat(kouchoStat);
        countTap();
    }

    /// The hall fills again while the view is still under the roof.
    void call_endMitsukariMC() {
        // Clears away the leavers of every row, however many taps were paid, and brings the full
        // rows back.
        for (const GaugeStep& step : kGaugeSteps) node(step.leavers).hide();
        for (const char* row : kRows) node(row).show();
        setHrStat(HR_STAT_WALK);
        setDoorCenterStat(DOOR_STAT_CLOSED);
        setSpoconStat(SPOCON_STANDBY);
        setIinchoStat(IINCHO_STANDBY);
        setMobuStat(MOBU_STAT_STANDBY);
        setKouchoStat(KOUCHO_STAT_STANDBY1);
        node("hpGauge").hide();
        // Comes last, so that the hall is ready before it scrolls into view. It acts only from
        // STAGE_VERTIVAL_MOVE_TOP.
        moveDownStage();
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<20>(const StageContext& context) {
    // Situation20 lies in an unnamed namespace and cannot be named elsewhere, so other code gets
    // it only as a Situation through this function.
    return std::make_unique<Situation20>(context);
}

}  // namespace trm
