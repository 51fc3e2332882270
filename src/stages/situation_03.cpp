/*
 * A frame counter drives the class from silence to full clapping, and if nothing halts it the hero
 * flees and the stage is lost. Taps and drops move small state machines for the characters and
 * props, whose entries name clips to show and actions to run; named calls from the clips carry the
 * scene on. Delivering the lunch sets hrToujouFlg, which halts the counter and lets the hidden
 * hero be tapped out. At the desk arriveAtDesk reads sakubunStat and hakushiStat, so the places of
 * the two papers decide between winning, losing and waiting.
 */
#include <algorithm>
#include <array>

#include "shell/services.h"
#include "stages/situation.h"

namespace trm {
namespace {

// It is the hero's turn to read his composition, and the class claps louder and louder to call him out of hiding.
// A lunch for the hungry boy stops the clapping; the hero then reads whatever lies on his desk.
class Situation3 final : public Situation {
public:
    explicit Situation3(const StageContext& context) : Situation(context, {.gameover = 3}) {}

private:
    enum HrStat {
        HR_STAT_KAKURE,
        HR_STAT_NIGERU,
        HR_STAT_MOVE1,
        HR_STAT_MOVE2,
        HR_STAT_WHITE,
        HR_STAT_CLEAR,
        HR_STAT_AIR,
        HR_STAT_CLEAR2
    };
    // From KAKURE he goes either to NIGERU, or through MOVE1 and MOVE2 to WHITE, AIR or CLEAR at
    // the desk. WHITE runs towards a game over; AIR waits for a paper. The seal is an action of
    // AIR, so it comes from arriving at a bare desk and also from losing the blank sheet.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_KAKURE, {shown("hr_kakure")}},
        {HR_STAT_NIGERU, {started("hr_nigeru")}},
        {HR_STAT_MOVE1, {started("hr_move1")}},
        {HR_STAT_MOVE2, {started("hr_move2")}},
        {HR_STAT_WHITE, {started("hr_white")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_AIR, {shown("hr_air"), [this] { grantSeal(kEmptyHanded); }}},
        {HR_STAT_CLEAR2, {started("hr_clear2")}},
    });
    void setHrStat(HrStat stat) {
        // Left to play on, the blank sheet's reading would end the game.
        clip("hr_white").stop();
        hrStat.set(stat);
    }

    enum SenseiStat { SENSEI_STAT_DEFAULT, SENSEI_STAT_CLAP, SENSEI_STAT_THROW, SENSEI_STAT_CLEAR };
    // clapInUnison does not touch his clip: the CLAP entry starts it at FRAME_CLAP and then sends
    // the others back to theirs, so that he and they fall into step.
    Actor<SenseiStat> senseiStat = stoppingActor<SenseiStat>({
        {SENSEI_STAT_DEFAULT, {held("sensei_default", "FRAME_DEFAULT")}},
        {SENSEI_STAT_CLAP, {started("sensei_default", "FRAME_CLAP"), [this] { clapInUnison(); }}},
        {SENSEI_STAT_THROW, {shown("sensei_throw")}},
        {SENSEI_STAT_CLEAR, {held("sensei_default", "FRAME_CLEAR")}},
    });
    void setSenseiStat(SenseiStat stat) { senseiStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_DEFAULT, MADONNA_STAT_CLAP, MADONNA_STAT_GIMON, MADONNA_STAT_CLEAR };
    Actor<MadonnaStat> madonnaStat = stoppingActor<MadonnaStat>({
        {MADONNA_STAT_DEFAULT, {held("madonna_default", "FRAME_DEFAULT")}},
        {MADONNA_STAT_CLAP, {shown("madonna_default"), [this] { clapInUnison(); }}},
        {MADONNA_STAT_GIMON, {started("madonna_gimon")}},
        {MADONNA_STAT_CLEAR, {held("madonna_default", "FRAME_CLEAR")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum IinchoStat { IINCHO_STAT_DEFAULT, IINCHO_STAT_CLAP, IINCHO_STAT_ENRYO, IINCHO_STAT_CLEAR };
    Actor<IinchoStat> iinchoStat = stoppingActor<IinchoStat>({
        {IINCHO_STAT_DEFAULT, {held("iincho_default", "FRAME_DEFAULT")}},
        {IINCHO_STAT_CLAP, {shown("iincho_default"), [this] { clapInUnison(); }}},
        {IINCHO_STAT_ENRYO, {started("iincho_enryo")}},
        {IINCHO_STAT_CLEAR, {held("iincho_default", "FRAME_CLEAR")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum MobuStat { MOBU_STAT_DEFAULT, MOBU_STAT_CLAP, MOBU_STAT_CLEAR };
    static constexpr int MOBU_INDEX_MIN = 0;
    static constexpr int MOBU_INDEX_MAX = 13;
    static constexpr int kMobuCount = MOBU_INDEX_MAX + 1;
    std::array<MobuStat, kMobuCount> mobuStatArray{};
    Clip& mobu(int index) { return clip("mobu" + std::to_string(index)); }  // not content
    void setMobuStat(int index, MobuStat stat) {
        if (index < MOBU_INDEX_MIN || index > MOBU_INDEX_MAX) return;
        // Stored before the restart below, so that clapInUnison already counts the newcomer.
        mobuStatArray[index] = stat;
        if (stat == MOBU_STAT_CLAP) return clapInUnison();
        mobu(index).gotoAndStop(stat == MOBU_STAT_CLEAR ? "FRAME_CLEAR" : "FRAME_DEFAULT");
    }
    // Both ends are included: (CLAP, 1, 6) reaches six pupils, and (CLAP, 7) runs on to 13, which
    // is seven. Each CLAP restarts the shared beat, so after the loop the clappers stand on the
    // same frame.
    void setMobuStats(MobuStat stat, int first = MOBU_INDEX_MIN, int last = MOBU_INDEX_MAX) {
        for (int index = first; index <= last; ++index) setMobuStat(index, stat);
    }

    enum SpoconStat { SPOCON_STAT_DEFAULT, SPOCON_STAT_BENTO };
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_DEFAULT, {started("spocon_default")}},
        {SPOCON_STAT_BENTO, {started("spocon_bento")}},
    });
    void setSpoconStat(SpoconStat stat) {
        // The idle clip is rewound whichever state comes next, so it does not run on behind the
        // lunch; DEFAULT starts it again through its entry.
        clip("spocon_default").gotoAndStop(1);
        spoconStat.set(stat);
    }

    enum LockerStat { LOCKER_STAT_CLOSED, LOCKER_STAT_OPENED };
    Actor<LockerStat> lockerStat = actor<LockerStat>({
        {LOCKER_STAT_CLOSED, {held("locker_mc", "FRAME_CLOSED")}},
        {LOCKER_STAT_OPENED, {held("locker_mc", "FRAME_OPENED")}},
    });
    void setLockerStat(LockerStat stat) { lockerStat.set(stat); }

    enum BentoStat { BENTO_STAT_DEFAULT, BENTO_STAT_OPENED, BENTO_STAT_OPENED_KARA };
    Actor<BentoStat> bentoStat = actor<BentoStat>({
        {BENTO_STAT_DEFAULT, {held("bento_mc", "FRAME_DEFAULT")}},
        {BENTO_STAT_OPENED, {held("bento_mc", "FRAME_OPENED")}},
        {BENTO_STAT_OPENED_KARA, {held("bento_mc", "FRAME_OPENED_KARA")}},
    });
    void setBentoStat(BentoStat stat) { bentoStat.set(stat); }

    enum HakushiStat { HAKUSHI_STAT_ON_DESK, HAKUSHI_STAT_ITEM, HAKUSHI_STAT_READ };
    // ITEM and READ have no entry, as no clip of the sheet itself goes with them. READ still
    // matters: it tells takeHakushi that the sheet does not come off the desk.
    Actor<HakushiStat> hakushiStat = actor<HakushiStat>({{HAKUSHI_STAT_ON_DESK, {shown("hakushi_mc")}}});
    void setHakushiStat(HakushiStat stat) { hakushiStat.set(stat); }

    enum SakubunStat {
        SAKUBUN_STAT_IN_DESK,
        SAKUBUN_STAT_ON_DESK,
        SAKUBUN_STAT_ITEM,
        SAKUBUN_STAT_NONE,
        SAKUBUN_STAT_READ,
        SAKUBUN_STAT_FALL
    };
    Actor<SakubunStat> sakubunStat = actor<SakubunStat>({
        {SAKUBUN_STAT_IN_DESK, {shown("sakubun_mc")}},
        {SAKUBUN_STAT_ON_DESK, {shown("sakubun_mc2")}},
        {SAKUBUN_STAT_FALL, {started("sakubun_fall")}},
    });
    void setSakubunStat(SakubunStat stat) { sakubunStat.set(stat); }

    enum Seal { kFled, kReadBlank, kEarlyLunch, kEmptyHanded, kApplauded };

    /// Stage frames of the clapping schedule.
    int shinkouCounter = 0;
    /// The lunch has been delivered: the schedule is over, and he may come out.
    bool hrToujouFlg = false;
    int clapCntAtFrame = 0;
    bool chairMovedFlg = false;

    void setUp() override {
        initItems({"BENTO", "HAKUSHI", "SAKUBUN"});
        onTap("locker_mc", &Situation3::event_locker_mc);
        onTap("chair_mc", &Situation3::event_chair_mc);
        onTap("hakushi_mc", [this] { takeHakushi(); });
        onTap("sakubun_mc", &Situation3::event_sakubun_mc);
        onTap("sakubun_fall", [this] { takeSakubun(); });
        onTap("sakubun_mc2", [this] { takeSakubun(); });
        onTap("bento_mc", &Situation3::event_bento_mc);
        onTap("hr_kakure", &Situation3::event_hr_kakure);
        onTap("hr_white", &Situation3::event_hr_white);
        onDrop("BENTO", "spocon_area", &Situation3::giveBento);
        // A paper has two targets that never both accept it: with the hero at the desk his area
        // takes it and the desk refuses, and otherwise his area passes it on.
        onDrop("HAKUSHI", "hr_area", &Situation3::giveHakushi);
        onDrop("HAKUSHI", "hr_desk_area", &Situation3::layHakushi);
        onDrop("SAKUBUN", "hr_area", &Situation3::giveSakubun);
        onDrop("SAKUBUN", "hr_desk_area", &Situation3::laySakubun);
        answerClass();
        answerHero();

        quietenClass();
        setLockerStat(LOCKER_STAT_CLOSED);
        setSpoconStat(SPOCON_STAT_DEFAULT);
        setSenseiStat(SENSEI_STAT_DEFAULT);
        setHakushiStat(HAKUSHI_STAT_ON_DESK);
        setHrStat(HR_STAT_KAKURE);
        setBentoStat(BENTO_STAT_DEFAULT);
        setSakubunStat(SAKUBUN_STAT_IN_DESK);
    }

    void answerClass() {
        // A clap is merely counted here; soundClaps turns the sum into sound once a frame, so
        // sixteen clappers do not start sixteen sounds.
        onCall("call_clap", [this] { ++clapCntAtFrame; });
        onCall("call_senseiThrow", [this] {
            setSenseiStat(SENSEI_STAT_THROW);
            quietenClass();
        });
        onCall("call_endSpoconBento", [this] { situationUtil.unlockStageMove(); });
        onCall("call_allClear", [this] {
            setMadonnaStat(MADONNA_STAT_CLEAR);
            setIinchoStat(IINCHO_STAT_CLEAR);
            setSenseiStat(SENSEI_STAT_CLEAR);
            setMobuStats(MOBU_STAT_CLEAR);
            playSE(SOUND_ID::EFFECT_CLAPS);
        });
        onCall("call_endMadonnaGimon", [this] {
            setMadonnaStat(MADONNA_STAT_DEFAULT);
            situationUtil.unlockStageMove();
        });
        onCall("call_endIinchoEnryo", [this] {
            setIinchoStat(IINCHO_STAT_DEFAULT);
            situationUtil.unlockStageMove();
        });
    }

    void answerHero() {
        onCall("call_endChair", [this] { chairMovedFlg = true; });
        onCall("call_endSakubunFall", [this] {
            // Resumes the reading that event_sakubun_mc paused. If he has changed papers or lost
            // the sheet meanwhile, hr_white has to stay stopped.
            if (hrStat == HR_STAT_WHITE) clip("hr_white").play();
        });
        onCall("call_endHrMove1", [this] {
            setHrStat(HR_STAT_MOVE2);
            setSenseiStat(SENSEI_STAT_DEFAULT);
        });
        onCall("call_endHrPazuru", [] {});
        onCall("call_endHrMove2", &Situation3::arriveAtDesk);
        // Reading the blank sheet to its end loses with no further delay. Taking the sheet away or
        // handing over the composition stops hr_white in setHrStat before this call is reached.
        onCall("call_endHrWhite", [this] { toGameOver(1, 0, {kReadBlank}); });
        onCall("call_endHrSpeach", [this] {
            setHrStat(HR_STAT_CLEAR2);
            setSakubunStat(SAKUBUN_STAT_ON_DESK);
            clip("paper_lands").start();
        });
    }

    void eachFrame() override {
        // Nothing is counted before the start, so an opening does not eat into the hero's thirty
        // seconds.
        if (!startFlg) return;
        if (!hrToujouFlg) spreadClapping();
        soundClaps();
    }

    void spreadClapping() {
        // The counter is raised first and matched by equality, so a step fires in a single frame.
        // With DEFALT_FPS frames to the second, one person claps from 4 seconds, three from 12,
        // nine from 20 and sixteen from 28.
        switch (++shinkouCounter) {
            case 4 * DEFALT_FPS: setIinchoStat(IINCHO_STAT_CLAP); break;
            case 12 * DEFALT_FPS:
                setMadonnaStat(MADONNA_STAT_CLAP);
                setMobuStat(0, MOBU_STAT_CLAP);
                break;
            case 20 * DEFALT_FPS: setMobuStats(MOBU_STAT_CLAP, 1, 6); break;
            case 28 * DEFALT_FPS: setMobuStats(MOBU_STAT_CLAP, 7); break;
            case 30 * DEFALT_FPS:
                // Tested in this frame alone: if quietenClass has undone the clapping by now, the
                // counter runs past and the schedule has no later step.
                if (everybodyClaps()) flee();
                break;
        }
    }

    bool everybodyClaps() const {
        return madonnaStat == MADONNA_STAT_CLAP && iinchoStat == IINCHO_STAT_CLAP &&
               std::ranges::count(mobuStatArray, MOBU_STAT_CLAP) == kMobuCount;
    }

    /// Whenever somebody joins in, all begin the beat anew.
    void clapInUnison() {
        // Restarting those who already clap brings their calls into the same frame. soundClaps
        // needs that, since it picks the louder sounds by the count within one frame.
        for (int index = MOBU_INDEX_MIN; index <= MOBU_INDEX_MAX; ++index) {
            if (mobuStatArray[index] == MOBU_STAT_CLAP) mobu(index).gotoAndPlay("FRAME_CLAP");
        }
        if (madonnaStat == MADONNA_STAT_CLAP) clip("madonna_default").gotoAndPlay("FRAME_CLAP");
        if (iinchoStat == IINCHO_STAT_CLAP) clip("iincho_default").gotoAndPlay("FRAME_CLAP");
    }

    // With 14 pupils the limits are 14 + 2 = 16 and 14 / 2 + 2 = 9, the 2 standing for Madonna and
    // Iincho. So 3 claps play CLAP1, 9 to 15 play CLAP1 and CLAP2 together, and 16 or more play
    // CLAP3 by itself.
    void soundClaps() {
        if (clapCntAtFrame >= kMobuCount + 2) {
            playSE(SOUND_ID::EFFECT_CLAP3);
        } else if (clapCntAtFrame > 0) {
            playSE(SOUND_ID::EFFECT_CLAP1);
            if (clapCntAtFrame >= kMobuCount / 2 + 2) playSE(SOUND_ID::EFFECT_CLAP2);
        }
        // Without this, claps from separate frames would add up and sound louder than they are.
        clapCntAtFrame = 0;
    }

    void quietenClass() {
        setMadonnaStat(MADONNA_STAT_DEFAULT);
        setIinchoStat(IINCHO_STAT_DEFAULT);
        setMobuStats(MOBU_STAT_DEFAULT);
    }

    void flee() {
        setSenseiStat(SENSEI_STAT_CLAP);
        setHrStat(HR_STAT_NIGERU);
        situationUtil.moveStage(0);
        situationUtil.lockStageMove();
        toGameOver(0, 6, {kFled});
    }

    void arriveAtDesk() {
        // The two papers are not both on the desk at this point, as laying one takes the other
        // back. With neither there, the player has to act, so the view that event_hr_kakure locked
        // is freed; the reading branches keep it locked.
        if (sakubunStat == SAKUBUN_STAT_ON_DESK) return readSakubun();
        if (hakushiStat == HAKUSHI_STAT_ON_DESK) return readHakushi();
        setHrStat(HR_STAT_AIR);
        situationUtil.unlockStageMove();
    }

    // Reached on arrival and when the sheet is handed to him in AIR. The end of hr_white is the
    // game over, so the length of that clip is the time left to step in.
    void readHakushi() {
        setHakushiStat(HAKUSHI_STAT_READ);
        setHrStat(HR_STAT_WHITE);
        situationUtil.lockStageMove();
    }

    void readSakubun() {
        setSakubunStat(SAKUBUN_STAT_READ);
        setHrStat(HR_STAT_CLEAR);
        situationUtil.lockStageMove();
        toClear(0, 10, {kApplauded});
    }

    // A paper taken from the desk is seen lifting off it and dropping into the panel.
    bool takeHakushi() {
        // Read before the state changes below. A sheet taken out of his hands is in READ and gets
        // no lift.
        const bool fromDesk = hakushiStat == HAKUSHI_STAT_ON_DESK;
        if (!pickUp("HAKUSHI")) return false;
        setHakushiStat(HAKUSHI_STAT_ITEM);
        if (fromDesk) clip("hakushi_lifts").start();
        return true;
    }

    bool takeSakubun() {
        // A tap can also catch the paper in mid-fall; FALL is not ON_DESK, so it then goes without
        // the lift.
        const bool fromDesk = sakubunStat == SAKUBUN_STAT_ON_DESK;
        if (!pickUp("SAKUBUN")) return false;
        setSakubunStat(SAKUBUN_STAT_ITEM);
        if (fromDesk) clip("sakubun_lifts").start();
        return true;
    }

    void event_locker_mc() {
        const bool opens = lockerStat == LOCKER_STAT_CLOSED;
        setLockerStat(opens ? LOCKER_STAT_OPENED : LOCKER_STAT_CLOSED);
        playSE(opens ? SOUND_ID::EFFECT_LOCKER_OPEN : SOUND_ID::EFFECT_LOCKER_CLOSE);
    }

    // The tap starts the move, but chairMovedFlg waits for call_endChair, so the composition
    // cannot be brought down while the chair is still moving.
    void event_chair_mc() {
        clip("chair_mc").start();
        playSE(SOUND_ID::EFFECT_CHAIR);
    }

    void event_sakubun_mc() {
        if (!chairMovedFlg) return;
        setSakubunStat(SAKUBUN_STAT_FALL);
        if (hrStat == HR_STAT_WHITE) clip("hr_white").stop();
    }

    void event_bento_mc() {
        // The first tap opens the box and the second takes the lunch; the emptied box ignores
        // further taps.
        if (bentoStat == BENTO_STAT_DEFAULT) return setBentoStat(BENTO_STAT_OPENED);
        if (bentoStat == BENTO_STAT_OPENED && pickUp("BENTO")) setBentoStat(BENTO_STAT_OPENED_KARA);
    }

    void event_hr_kakure() {
        if (!hrToujouFlg) return;
        setHrStat(HR_STAT_MOVE1);
        situationUtil.lockStageMove();
        playSE(SOUND_ID::EFFECT_BLINK);
    }

    void event_hr_white() {
        // The sheet has to reach the panel first. Then AIR, through the stop in setHrStat, ends
        // the reading before its game over.
        if (hrToujouFlg && takeHakushi()) setHrStat(HR_STAT_AIR);
    }

    Drop giveBento() {
        if (spoconStat != SPOCON_STAT_DEFAULT) return Drop::stays;
        setSpoconStat(SPOCON_STAT_BENTO);
        situationUtil.moveStage(-1);
        situationUtil.lockStageMove();
        // From here on eachFrame skips the schedule, so flee can no longer be reached, and
        // event_hr_kakure begins to answer taps.
        hrToujouFlg = true;
        grantSeal(kEarlyLunch);
        return Drop::usedUp;
    }

    /// While he is there, he takes the papers and the desk takes none.
    bool hrAtDesk() const { return hrStat.is(HR_STAT_WHITE, HR_STAT_AIR, HR_STAT_CLEAR); }

    Drop giveHakushi() {
        if (!hrAtDesk()) return Drop::tryNext;
        if (hrStat == HR_STAT_AIR) readHakushi();
        return Drop::usedUp;
    }

    Drop giveSakubun() {
        if (!hrAtDesk()) return Drop::tryNext;
        // He swaps papers: the blank sheet goes back on the desk, and readSakubun then stops its
        // reading and asks for the clear.
        if (hrStat == HR_STAT_WHITE) {
            setHakushiStat(HAKUSHI_STAT_ON_DESK);
            clip("paper_lands").start();
        }
        if (hrStat != HR_STAT_CLEAR) readSakubun();
        return Drop::usedUp;
    }

    // The desk holds one paper: laying one down takes the other back.
    Drop layHakushi() {
        // The condition does work: takeSakubun runs if the composition lies there, and a failed
        // pick-up refuses the drop before anything has changed. While the hero hides or walks,
        // hrAtDesk is false, so a paper can still be laid for him.
        if (hrAtDesk() || (sakubunStat == SAKUBUN_STAT_ON_DESK && !takeSakubun())) return Drop::stays;
        setHakushiStat(HAKUSHI_STAT_ON_DESK);
        clip("hakushi_arrives").start();
        clip("paper_lands").start();
        return Drop::usedUp;
    }

    Drop laySakubun() {
        if (hrAtDesk() || (hakushiStat == HAKUSHI_STAT_ON_DESK && !takeHakushi())) return Drop::stays;
        setSakubunStat(SAKUBUN_STAT_ON_DESK);
        clip("sakubun_arrives").start();
        clip("paper_lands").start();
        return Drop::usedUp;
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<3>(const StageContext& context) {
    return std::make_unique<Situation3>(context);
}

}  // namespace trm
