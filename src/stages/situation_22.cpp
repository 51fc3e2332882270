/*
 * Runs a stage in which three papers dropped on manga panels decide what a tap on the door does.
 * fillKoma starts a panel and sets its flag, the panel's end callback shows the thought, and with
 * all three flags set koma3 leads to HR_STAT_HIRAMEKI, the one pose in which the door brings
 * toClear. Stage movement and item use are switches shared by all scenes: a scene that takes them
 * away with holdControls relies on a later callback to give them back, unless it ends the play.
 */
#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The doorbell rings on Christmas Eve. The hero dares to open only when the manga in his head has told him who it is.
class Situation22 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_MURI,
        HR_STAT_HANATABA,
        HR_STAT_CHIRASHI,
        HR_STAT_MEMO,
        HR_STAT_CALENDER,
        HR_STAT_THINKING,
        HR_STAT_HIRAMEKI,
        HR_STAT_OPEN,
        HR_STAT_BAD
    };
    // Four poses share the hr_thinking clip and differ only in the picture that think puts into
    // the bubble.
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_DEFAULT, {started("hr_default"), started("hr_default._in1"), started("hr_default._in2")}},
        {HR_STAT_MURI, {started("hr_muri")}},
        {HR_STAT_HANATABA, {started("hr_hanataba")}},
        {HR_STAT_CHIRASHI, {shown("hr_thinking"), [this] { think("FRAME_CHIRASHI"); }}},
        {HR_STAT_MEMO, {shown("hr_thinking"), [this] { think("FRAME_MEMO"); }}},
        {HR_STAT_CALENDER, {shown("hr_thinking"), [this] { think("FRAME_DAY24"); }}},
        {HR_STAT_THINKING, {shown("hr_thinking"), [this] { think(); }}},
        {HR_STAT_HIRAMEKI, {started("hr_hirameki"), [this] { think("FRAME_HIRAMEKI"); }}},
        {HR_STAT_OPEN, {started("hr_open")}},
        {HR_STAT_BAD, {started("hr_bad")}},
    });
    void setHrStat(HrStat stat) {
        // The bubble is closed before a clue's pose, so that think finds it hidden and starts it
        // afresh. THINKING and HIRAMEKI carry on in an open bubble: from CALENDER to HIRAMEKI only
        // the picture changes.
        if (stat != HR_STAT_THINKING && stat != HR_STAT_HIRAMEKI) putAway("think_fukidashi");
        hrStat.set(stat);
    }
    // A single clue is enough for THINKING. After HR_STAT_HANATABA, which closed the bubble, think
    // opens it again on the picture it last had.
    void setHrStandby() {
        setHrStat(chirashiUseFlg || memoUseFlg || calenderUseFlg ? HR_STAT_THINKING : HR_STAT_DEFAULT);
    }

    enum Seal { kWreath, kCouldNotOpen, kPhoneToo, kSniffed, kTheDay, kTreeDelivered };
    // These are the values of stageMoveNo and moveStage, from left to right: -1, 0 and 1.
    enum Screen { kManga = -1, kHall, kLivingRoom };

    bool chirashiUseFlg = false;
    bool memoUseFlg = false;
    bool calenderUseFlg = false;
    // The flags are set at the drop, so this says that all three clues are placed, not that their
    // panels have finished.
    bool isKomaFill() const { return chirashiUseFlg && memoUseFlg && calenderUseFlg; }

    void setUp() override {
        initItems({"CHIRASHI", "MEMO", "HANATABA", "CALENDAR"});
        setUpTaps();
        setUpDrops();
        setUpCallbacks();
        ringDoorChime();
        setHrStat(HR_STAT_DEFAULT);
        node("clear_mc").hide();
    }

    void setUpTaps() {
        onTap("baketsu", [this] { takeOnce("HANATABA", "baketsu", "FRAME_NONE"); });
        onTap("memo", [this] { takeOnce("MEMO", "memo", "FRAME_OFF"); });
        onTap("calender", [this] { pickUp("CALENDAR", "calender"); });
        onTap("chirashi_fall", [this] { pickUp("CHIRASHI", "chirashi_fall"); });
        onTap("memo_fall", [this] { pickUp("MEMO", "memo_fall"); });
        // Each lambda copies the pointer, which stays valid after the loop because it points to a
        // string literal.
        for (const char* toy : {"kabin", "kazari_trees", "kazari_socks"})
            onTap(toy, [this, toy] { clip(toy).start(); });
        onTap("kazari_risu", [this] {
            clip("kazari_risu").start();
            grantSeal(kWreath);
        });
        onTap("door", &Situation22::event_door);
        onTap("denwa", &Situation22::event_denwa);
    }

    void setUpDrops() {
        guardDropsLikeTaps();
        // The flowers bring out CHIRASHI: call_endChirashiFall2 picks it up and then gives the
        // controls back.
        onDrop("HANATABA", "kabin_area", [this] {
            clip("chirashi_fall2").start();
            clip("kabin._in").gotoAndStop("FRAME_HANA");
            holdControls();
            return Drop::usedUp;
        });
        onDrop("HANATABA", "hr_area", [this] {
            setHrStat(HR_STAT_HANATABA);
            holdControls();
            grantSeal(kSniffed);
            return Drop::usedUp;
        });
        onDrop("CHIRASHI", "koma1_area", [this] { return fillKoma("koma1", chirashiUseFlg); });
        // The paper is used up, but chirashi_fall now lies on the stage, and a tap on it picks the
        // paper up again. MEMO works the same way with memo_fall.
        onDrop("CHIRASHI", "hr_area", [this] { return letFall("chirashi_fall"); });
        onDrop("MEMO", "koma2_area", [this] { return fillKoma("koma2", memoUseFlg); });
        onDrop("MEMO", "hr_area", [this] { return letFall("memo_fall"); });
        onDrop("CALENDAR", "koma4_area", [this] {
            // Away from the manga screen fillKoma refuses, and this must be known before the item
            // controls go and the seal is granted.
            if (fillKoma("koma4", calenderUseFlg) == Drop::stays) return Drop::stays;
            situationUtil.delItemCtrl();
            grantSeal(kTheDay);
            return Drop::usedUp;
        });
    }

    void setUpCallbacks() {
        onCall("call_endKoma1", [this] { endClueKoma(HR_STAT_CHIRASHI); });
        onCall("call_endKoma2", [this] { endClueKoma(HR_STAT_MEMO); });
        onCall("call_endKoma4", [this] { endClueKoma(HR_STAT_CALENDER); });
        onCall("call_endKoma3", [this] {
            if (tooBusyToThink()) return;
            setHrStat(HR_STAT_HIRAMEKI);
            playSE(SOUND_ID::EFFECT_CORRECT);
            releaseControls();
            situationUtil.moveStage(kHall);
        });
        onCall("call_endChirashiFall2", [this] {
            if (pickUp("CHIRASHI")) releaseControls();
        });
        onCall("call_endHrHanataba", [this] {
            setHrStandby();
            pickUp("HANATABA");
            releaseControls();
        });
        onCall("call_endDoorOpen", [this] {
            node("koma6").hide();
            node("clear_mc").show();
            clip("clear_mc.hr").start();
            clip("clear_mc.tree").start();
            situationUtil.moveStage(kLivingRoom);
        });
        onCall("call_doorBad", [this] {
            node("door").hide();
            showAndStart("door_bad");
        });
        // Reverses the swap made in event_denwa: the ringing denwa_call goes, and denwa returns on
        // its default frame.
        onCall("call_stopDenwa", [this] {
            putAway("denwa_call");
            held("denwa", "FRAME_DEFAULT").perform(*this);
            sound().stopSE(SOUND_ID::EFFECT_PHONE_RINGING1_SMALL);
        });
        for (const char* name : {"call_endKabinMove", "call_endSocksFall", "call_endRisuMove", "call_endTreesMove"})
            onCall(name, [] {});
    }

    bool takesTaps() const override { return !hrStat.is(HR_STAT_MURI, HR_STAT_HANATABA, HR_STAT_OPEN, HR_STAT_BAD); }

    // Covers the two screens that are not in view; on kHall, for example, the left and right
    // covers show and the centre one is hidden.
    void eachFrame() override {
        const int screen = situationUtil.stageMoveNo();
        node("kakushi_left").setVisible(screen != kManga);
        node("kakushi_center").setVisible(screen != kHall);
        node("kakushi_right").setVisible(screen != kLivingRoom);
    }

    void ringDoorChime() {
        clip("doorChime_eff").start();
        playSE(SOUND_ID::EFFECT_DOOR_CHIME);
    }

    /// Opens the thought bubble if it is closed. Without a label it keeps its last picture.
    void think(std::string_view picture = {}) {
        if (!picture.empty()) clip("think_fukidashi._in").gotoAndStop(picture);
        if (!node("think_fukidashi").visible()) clip("think_fukidashi").start();
        clip("think_fukidashi._in._in").play();
    }

    // The source stays on the stage and can be tapped again, so the taken check comes first. It
    // changes to its empty look only if pickUp succeeds.
    void takeOnce(std::string_view id, std::string_view source, std::string_view emptyLabel) {
        if (!item(id).taken && pickUp(id)) clip(source).gotoAndStop(emptyLabel);
    }

    Drop letFall(std::string_view paper) {
        showAndStart(paper);
        return Drop::usedUp;
    }

    // Locks the stage but leaves the items usable, which is why a second clue can be dropped while
    // the first panel still plays. The lock is lifted by endClueKoma, or by call_endKoma3 once the
    // set is complete.
    Drop fillKoma(std::string_view koma, bool& useFlg) {
        if (situationUtil.stageMoveNo() != kManga) return Drop::stays;
        clip(koma).start();
        useFlg = true;
        situationUtil.lockStageMove();
        return Drop::usedUp;
    }

    /// Panels can overlap, so one may end after the player has gone on to something that it must not cut short.
    bool tooBusyToThink() const { return endingPending() || hrStat == HR_STAT_HANATABA; }

    void endClueKoma(HrStat thought) {
        if (tooBusyToThink()) return;
        setHrStat(thought);
        if (isKomaFill()) {
            // The controls are not released on this path; call_endKoma3 does it when the last
            // panel ends.
            clip("koma3").start();
        } else {
            releaseControls();
        }
    }

    // HR_STAT_HIRAMEKI opens the door, DEFAULT and THINKING lose, and in any other pose the tap
    // does nothing. The pose is tested before it is changed, since it alone selects the ending.
    void event_door() {
        if (hrStat.is(HR_STAT_DEFAULT, HR_STAT_THINKING)) {
            holdControls();
            setHrStat(HR_STAT_MURI);
            toGameOver(1, 7, {kCouldNotOpen});
        } else if (hrStat == HR_STAT_HIRAMEKI) {
            holdControls();
            setHrStat(HR_STAT_OPEN);
            clip("door").start();
            toClear(0, 6, {kTreeDelivered});
        }
    }

    // Loses whatever clues have been placed. Nothing releases the controls afterwards, and
    // endingPending is there to keep a panel that is still playing from changing the pose.
    void event_denwa() {
        holdControls();
        setHrStat(HR_STAT_BAD);
        node("denwa").hide();
        showAndStart("denwa_call");
        playSE(SOUND_ID::EFFECT_PHONE_RINGING1_SMALL);
        toGameOver(0, 7, {kPhoneToo});
    }

    void holdControls() {
        situationUtil.lockStageMove();
        situationUtil.delItemCtrl();
    }
    void releaseControls() {
        situationUtil.unlockStageMove();
        situationUtil.setItemCtrl();
    }

    // Performs at once the same kind of step that the pose tables hold.
    void showAndStart(std::string_view path) { started(path).perform(*this); }
    void putAway(std::string_view path) {
        clip(path).stop();
        node(path).hide();
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<22>(const StageContext& context) {
    return std::make_unique<Situation22>(context);
}

}  // namespace trm
