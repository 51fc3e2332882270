/*
 * Plays a short scene as chains of callbacks started by taps. setUp() wires the taps and the call_
 * names, then poses the cast; from there each handler sets poses or starts clips, and the calls
 * that come back move the scene on by a step. Tapping the door starts the losing chain. Tapping
 * the raised hand starts the slap chain, which ends by starting hogo_move, and tapping that starts
 * the winning chain. Both endings are booked at the tap, so their chains play while the ending's
 * seconds run.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// Parents' day. The hero will raise his hand only once he has seen his mother, who is hidden behind the sporty boy's.
// Get that boy into trouble, and the parents change places. Whoever is behind the door is not she.
class Situation11 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_BAD,
        HR_STAT_BACK_LEFT,
        HR_STAT_SHOCK,
        HR_STAT_BACK_RIGHT,
        HR_STAT_HAND,
        HR_STAT_STANDUP
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {started("hr_default")}},
        {HR_STAT_BAD, {started("hr_bad")}},
        {HR_STAT_BACK_LEFT, {shown("hr_back_left")}},
        {HR_STAT_SHOCK, {started("hr_shock")}},
        {HR_STAT_BACK_RIGHT, {started("hr_back_right")}},
        {HR_STAT_HAND, {started("hr_hand")}},
        {HR_STAT_STANDUP, {started("hr_standup")}},
    });
    void setHrStat(HrStat stat) {
        // Left to loop, it would show itself again.
        clip("hr_default").gotoAndStop(1);
        // Has to follow the stop: HR_STAT_DEFAULT starts hr_default itself, and a stop made
        // afterwards would freeze the pose just set.
        hrStat.set(stat);
    }

    enum IinchoStat { IINCHO_STAT_HAND, IINCHO_STAT_STANDUP, IINCHO_STAT_DEFAULT };
    Actor<IinchoStat> iinchoStat = actor<IinchoStat>({
        {IINCHO_STAT_HAND, {shown("iincho_hand")}},
        {IINCHO_STAT_STANDUP, {started("iincho_standup")}},
        {IINCHO_STAT_DEFAULT, {shown("iincho_default")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_HAND, MADONNA_STAT_DEFAULT };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_HAND, {shown("madonna_hand")}},
        {MADONNA_STAT_DEFAULT, {shown("madonna_default")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum SpoconStat { SPOCON_STAT_HAND, SPOCON_STAT_DEFAULT, SPOCON_STAT_DEAD };
    // The hand pose chooses its frame anew whenever it is set: 1 while kyoukashoFallFlg is down, 2
    // once it is up.
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_HAND,
         {shown("spocon_hand"), [this] { clip("spocon_hand").gotoAndStop(kyoukashoFallFlg ? 2 : 1); }}},
        {SPOCON_STAT_DEFAULT, {shown("spocon_default")}},
        {SPOCON_STAT_DEAD, {started("spocon_dead")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    // Both mothers end up in `hogo_move`, which once shown is never hidden, and so is in neither table by name.
    enum SpomamaStat { SPOMAMA_STAT_DEFAULT, SPOMAMA_STAT_ATTACK1, SPOMAMA_STAT_ATTACK2, SPOMAMA_STAT_DEFAULT2 };
    Actor<SpomamaStat> spomamaStat = actor<SpomamaStat>({
        {SPOMAMA_STAT_DEFAULT, {shown("spomama_default")}},
        {SPOMAMA_STAT_ATTACK1, {started("spomama_attack")}},
        {SPOMAMA_STAT_ATTACK2, {started("spomama_attack2")}},
        {SPOMAMA_STAT_DEFAULT2, {[this] { clip("hogo_move").start(); }}},
    });
    void setSpomamaStat(SpomamaStat stat) { spomamaStat.set(stat); }

    enum TrmmamaStat { TRMMAMA_STAT_DEFAULT, TRMMAMA_STAT_DEFAULT2, TRMMAMA_STAT_KINCHO, TRMMAMA_STAT_CLEAR };
    // The last three poses are one clip inside hogo_move, held at different labels, so they show
    // only when hogo_move does.
    Actor<TrmmamaStat> trmmamaStat = actor<TrmmamaStat>({
        {TRMMAMA_STAT_DEFAULT, {shown("trmmama_default")}},
        {TRMMAMA_STAT_DEFAULT2, {held("hogo_move.trmmama", "FRAME_DEFAULT")}},
        {TRMMAMA_STAT_KINCHO, {held("hogo_move.trmmama", "FRAME_KINCHO")}},
        {TRMMAMA_STAT_CLEAR, {held("hogo_move.trmmama", "FRAME_CLEAR")}},
    });
    void setTrmmamaStat(TrmmamaStat stat) { trmmamaStat.set(stat); }

    // Raised by the tap on spocon_hand and never lowered again.
    bool kyoukashoFallFlg = false;

    void setUp() override {
        onTap("door", &Situation11::event_door);
        onTap("spocon_hand", &Situation11::event_spocon_hand);
        onTap("hogo_move", &Situation11::event_hogo_move);
        onCall("call_senseiGood", [this] { clip("hand_good").start(); });
        answerDoorChain();
        answerSlapChain();
        answerClearChain();

        // The handlers are in place before the first pose starts a clip. trmmamaStat is not set
        // here; it gets its first value at the end of the slap chain.
        setHrStat(HR_STAT_DEFAULT);
        setIinchoStat(IINCHO_STAT_HAND);
        setMadonnaStat(MADONNA_STAT_HAND);
        setSpoconStat(SPOCON_STAT_HAND);
        setSpomamaStat(SPOMAMA_STAT_DEFAULT);
    }

    // Loses the stage: the ending is booked for 8.5 seconds on, while answerDoorChain() takes the
    // scene from the opening door to HR_STAT_BAD.
    void event_door() {
        toGameOver(0, 8.5, {0});
        clip("door").start();
        setHrStat(HR_STAT_BACK_LEFT);
        playSE(SOUND_ID::EFFECT_DOOR_SLIDE);
    }

    // The door's end starts jumbo, jumbo's end starts hand_iincho, and the end of that makes
    // iincho stand up.
    void answerDoorChain() {
        onCall("call_endDoorOpen", [this] { clip("jumbo").start(); });
        onCall("call_endJumbo", [this] { clip("hand_iincho").start(); });
        onCall("call_selectIincho", [this] { setHrStat(HR_STAT_SHOCK); });
        onCall("call_endHandIincho", [this] { setIinchoStat(IINCHO_STAT_STANDUP); });
        onCall("call_iinchoStandUp", [this] {
            standUp("chair_iincho", "book_iincho");
            // Leaves iincho alone, who is standing by now, and spocon too, whose hand is lowered
            // separately.
            lowerOtherHands();
            setSpoconStat(SPOCON_STAT_DEFAULT);
        });
        onCall("call_iinchoSitDown", [this] {
            sitDown("chair_iincho", "book_iincho");
            clip("iinchopapa").start();
            setHrStat(HR_STAT_BAD);
        });
    }

    void event_spocon_hand() {
        kyoukashoFallFlg = true;
        clip("kyoukasho_fall").start();
        // The pose is set again so that its own step reads the flag raised above and moves
        // spocon_hand to frame 2. The flag therefore has to go up first.
        setSpoconStat(SPOCON_STAT_HAND);
        setSpomamaStat(SPOMAMA_STAT_ATTACK1);
        playSE(SOUND_ID::EFFECT_BASA);
    }

    // Two attack clips run one after the other; spocon falls on a call of its own, whatever the
    // attack pose is then.
    void answerSlapChain() {
        onCall("call_endSpomamaAttack", [this] { setSpomamaStat(SPOMAMA_STAT_ATTACK2); });
        onCall("call_spomamaAttackToSpocon", [this] { setSpoconStat(SPOCON_STAT_DEAD); });
        onCall("call_endSpomamaAttack2", [this] {
            // hogo_move takes over from the separate mothers here. One pose starts it, the next
            // switches trmmama to the clip inside it, and madomama_default, which is in no actor's
            // table, has to be hidden by hand.
            setSpomamaStat(SPOMAMA_STAT_DEFAULT2);
            setTrmmamaStat(TRMMAMA_STAT_DEFAULT2);
            node("madomama_default").hide();
        });
    }

    // Only the end of the slap chain starts hogo_move, and this clip takes the winning tap.
    void event_hogo_move() {
        setHrStat(HR_STAT_BACK_RIGHT);
        toClear(0, 15.5, {1});
    }

    void answerClearChain() {
        onCall("call_endHrBackRight", [this] { setHrStat(HR_STAT_HAND); });
        onCall("call_senseiHand", [this] { clip("hand_hr").start(); });
        onCall("call_trmmamaKincho", [this] { setTrmmamaStat(TRMMAMA_STAT_KINCHO); });
        onCall("call_selectHr", [this] {
            // The iincho hand is lowered by the next line, as lowerOtherHands() leaves it out.
            // Spocon needs nothing: the slap has put him in SPOCON_STAT_DEAD.
            lowerOtherHands();
            setIinchoStat(IINCHO_STAT_DEFAULT);
        });
        onCall("call_selectHr2", [this] { setHrStat(HR_STAT_STANDUP); });
        onCall("call_hrStandUp", [this] { standUp("chair_hr", "book_hr"); });
        onCall("call_hrSitDown", [this] {
            sitDown("chair_hr", "book_hr");
            setTrmmamaStat(TRMMAMA_STAT_CLEAR);
        });
    }

    // Lowers just the hands that go down on both paths; each caller sees to the rest.
    void lowerOtherHands() {
        clip("mobu0").gotoAndStop(2);
        clip("mobu1").gotoAndStop(2);
        setMadonnaStat(MADONNA_STAT_DEFAULT);
    }

    // Takes the book away until sitDown() brings it back, so the two go in pairs with the same
    // names.
    void standUp(std::string_view chair, std::string_view book) {
        clip(chair).gotoAndPlay("FRAME_UP");
        node(book).hide();
    }

    void sitDown(std::string_view chair, std::string_view book) {
        clip(chair).gotoAndPlay("FRAME_DOWN");
        node(book).show();
    }
};

}  // namespace

// A specialisation has to stand in trm itself, outside the unnamed namespace that keeps the class
// private to this file.
template <>
std::unique_ptr<Situation> makeStage<11>(const StageContext& context) {
    return std::make_unique<Situation11>(context);
}

}  // namespace trm
