/*
 * Plays a stage in which taps and drops move items between the figures and the hero, whose state
 * decides what he accepts. The clear ending needs dark glasses, either inked in his hand or inked
 * on the girl's nose and then taken from her; both ways meet in putOnSunglasses. Three taps on him
 * or the beetle end the stage badly. Longer animations lock the controls, and the named call at
 * their end unlocks them unless an ending is already pending.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The hero hangs back outside the classroom. He can join the others only when nobody can see his eyes.
class Situation7 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_HIPPARI1,
        HR_STAT_HIPPARI2,
        HR_STAT_BAD1,
        HR_STAT_BAD2,
        HR_STAT_EAT,
        HR_STAT_HAND_MAGICPEN,
        HR_STAT_HAND_HINTPHOTO,
        HR_STAT_HAND_MEGANE,
        HR_STAT_GET_SUNGLASS,
        HR_STAT_ENTER,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_HIPPARI1, {started("hr_hippari1")}},
        {HR_STAT_HIPPARI2, {started("hr_hippari2")}},
        {HR_STAT_BAD1, {started("hr_bad1")}},
        {HR_STAT_BAD2, {started("hr_bad2")}},
        {HR_STAT_EAT, {started("hr_eat")}},
        {HR_STAT_HAND_MAGICPEN, {shown("hr_hand_magicpen")}},
        {HR_STAT_HAND_HINTPHOTO, {shown("hr_hand_hintphoto")}},
        {HR_STAT_HAND_MEGANE, {shown("hr_hand_megane")}},
        {HR_STAT_GET_SUNGLASS, {started("hr_get_sunglass")}},
        {HR_STAT_ENTER, {started("hr_enter")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_DEFAULT, MADONNA_STAT_CLEAR };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_DEFAULT, {shown("madonna_default"), [this] { showCookie("madonna_default"); }}},
        {MADONNA_STAT_CLEAR, {[this] { showCookie("madonna_clear._in"); }, started("madonna_clear")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }
    // The frame follows the item and not the state, so it has to be worked out afresh whenever her
    // state is set.
    void showCookie(std::string_view path) {
        clip(path).gotoAndStop(item("COOKIE").taken ? "FRAME_AFTER" : "FRAME_BEFORE");
    }

    enum IinchoStat {
        IINCHO_STAT_DEFAULT,
        IINCHO_STAT_MAMORI,
        IINCHO_STAT_SUNGLASS,
        IINCHO_STAT_CHIRA,
        IINCHO_STAT_CLEAR
    };
    Actor<IinchoStat> iinchoStat = actor<IinchoStat>({
        {IINCHO_STAT_DEFAULT, {shown("iincho_default")}},
        {IINCHO_STAT_MAMORI, {started("iincho_mamori")}},
        {IINCHO_STAT_SUNGLASS, {started("iincho_sunglass")}},
        {IINCHO_STAT_CHIRA, {shown("iincho_chira")}},
        {IINCHO_STAT_CLEAR, {started("iincho_clear")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    // She has one pair: once it has left her, plain or inked, she waits without glasses.
    enum Glasses { GLASSES_ON, GLASSES_GONE };
    // Kept apart from iinchoStat because both pictures lie inside iincho_default: she can leave
    // that state and come back, and must then still be without her glasses.
    Actor<Glasses> glasses = actor<Glasses>({
        {GLASSES_ON, {shown("iincho_default.worn")}},
        {GLASSES_GONE, {shown("iincho_default.bare")}},
    });

    enum SpoconStat { SPOCON_STAT_DEFAULT, SPOCON_STAT_CHIRA, SPOCON_STAT_CLEAR };
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_DEFAULT, {shown("spocon_default")}},
        {SPOCON_STAT_CHIRA, {shown("spocon_chira")}},
        {SPOCON_STAT_CLEAR, {started("spocon_clear")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum KuwagataStat { KUWAGATA_STAT_SPOCON, KUWAGATA_STAT_ITEM };
    // The beetle has a picture inside each of the spocon's three clips, so all three are listed
    // and it stays right whichever clip is up. ITEM has no row, as the beetle is then no longer
    // with him.
    Actor<KuwagataStat> kuwagataStat = actor<KuwagataStat>({
        {KUWAGATA_STAT_SPOCON,
         {shown("spocon_default.kuwagata"), shown("spocon_chira.kuwagata"), shown("spocon_clear.kuwagata")}},
    });
    void setKuwagataStat(KuwagataStat stat) { kuwagataStat.set(stat); }

    enum Seal { kPhoto, kInkedIincho, kGuardedGlasses, kBeetle, kDraggedOut, kCookie, kCoolEntrance };
    static constexpr int HR_TAP_CNT_MAX = 3;

    int hrTapCnt = 0;
    // Becomes true once hintmobu has moved out of the way; until then a tap on the photo does
    // nothing.
    bool hintMoveMoved = false;

    void setUp() override {
        initItems({"MAGICPEN", "COOKIE", "MEGANE", "HINTPHOTO", "KUWAGATA", "SUNGLASS"});
        setUpTaps();
        setUpDrops();
        setUpCalls();

        // Comes after initItems, because her row looks up the COOKIE item to choose its frame.
        setMadonnaStat(MADONNA_STAT_DEFAULT);
        setSpoconStat(SPOCON_STAT_DEFAULT);
        setIinchoStat(IINCHO_STAT_DEFAULT);
        setKuwagataStat(KUWAGATA_STAT_SPOCON);
        setHrStat(HR_STAT_DEFAULT);
        glasses.set(GLASSES_ON);
    }

    void setUpTaps() {
        // pickUp can serve the same item again, as takeBack shows, so the taken test is what
        // limits her to one cookie. Setting DEFAULT once more looks pointless but runs the row
        // again and so draws her without the cookie.
        onTap("madonna_default", [this] {
            if (!item("COOKIE").taken && pickUp("COOKIE")) setMadonnaStat(MADONNA_STAT_DEFAULT);
        });
        onTap("magicpen", [this] { pickUp("MAGICPEN", "magicpen"); });
        onTap("spocon_default", [this] {
            if (kuwagataStat == KUWAGATA_STAT_SPOCON && pickUp("KUWAGATA")) setKuwagataStat(KUWAGATA_STAT_ITEM);
        });
        onTap("iincho_default", &Situation7::event_iincho_default);
        // Her state stays SUNGLASS while the rest of the clip plays from FRAME_RESTART.
        // call_endIinchoLostSunglass then returns her to DEFAULT, where the glasses actor shows
        // her bare, and unlocks the controls.
        onTap("iincho_sunglass", [this] {
            if (!pickUp("SUNGLASS")) return;
            glasses.set(GLASSES_GONE);
            clip("iincho_sunglass").gotoAndPlay("FRAME_RESTART");
            lockControls();
        });
        onTap("hintphoto", [this] {
            if (hintMoveMoved && pickUp("HINTPHOTO", "hintphoto")) grantSeal(kPhoto);
        });
        onTap("hintmobu", [this] { clip("hintmobu").start(); });
        onTap("hr_default", &Situation7::event_hr_default);
        onTap("hr_hand_hintphoto", [this] { takeBack("HINTPHOTO"); });
        onTap("hr_hand_megane", [this] { takeBack("MEGANE"); });
        onTap("hr_hand_magicpen", [this] { takeBack("MAGICPEN"); });
    }

    void setUpDrops() {
        onGiven("COOKIE", [this] {
            playSE(SOUND_ID::EFFECT_COOKIE);
            setHrStat(HR_STAT_EAT);
            lockControls();
            grantSeal(kCookie);
        });
        onGiven("KUWAGATA", [this] {
            playSE(SOUND_ID::EFFECT_INSECT);
            setHrStat(HR_STAT_BAD2);
            toGameOver(1, 6.5, {kBeetle});
            lockControls();
        });
        onGiven("MEGANE", [this] { setHrStat(HR_STAT_HAND_MEGANE); });
        onGiven("HINTPHOTO", [this] { setHrStat(HR_STAT_HAND_HINTPHOTO); });
        onGiven("SUNGLASS", [this] {
            putOnSunglasses();
            node("hr_get_sunglass.shades").show();  // he only looks them over
        });
        onGiven("MAGICPEN", [this] { setHrStat(HR_STAT_HAND_MAGICPEN); });
        // The pen has two handlers for hr_area. With free hands the hero takes it through onGiven
        // above; otherwise that one answers tryNext and this one gets its turn. Both are needed,
        // and the onGiven one must not answer stays.
        onDrop("MAGICPEN", "hr_area", &Situation7::inkGlassesInHisHand);
        onDrop("MAGICPEN", "iincho_area", &Situation7::inkGlassesOnHerNose);
    }

    void setUpCalls() {
        // These three animations were started with the controls locked, so each end both frees the
        // hero and unlocks.
        for (const char* name : {"call_endHrHippari1", "call_endHrHippari2", "call_endHrEat"}) {
            onCall(name, [this] {
                setHrStat(HR_STAT_DEFAULT);
                unlockControls();
            });
        }
        onCall("call_chira", &Situation7::turnHeads);
        onCall("call_endHrGetSunglass", [this] { setHrStat(HR_STAT_ENTER); });
        onCall("call_endHrEnter", [this] { setHrStat(HR_STAT_CLEAR); });
        onCall("call_kizuki1", [this] {
            setMadonnaStat(MADONNA_STAT_CLEAR);
            turnHeads();
        });
        onCall("call_kizuki2", [this] {
            setIinchoStat(IINCHO_STAT_CLEAR);
            setSpoconStat(SPOCON_STAT_CLEAR);
        });
        onCall("call_endIinchoSanglass", &Situation7::unlockControls);
        onCall("call_endIinchoLostSunglass", [this] {
            setIinchoStat(IINCHO_STAT_DEFAULT);
            unlockControls();
        });
        // No unlock here, because event_iincho_default does not lock when she guards her glasses.
        onCall("call_endIinchoMeganeMamori", [this] { setIinchoStat(IINCHO_STAT_DEFAULT); });
        onCall("call_endHintMobuMoved", [this] { hintMoveMoved = true; });
    }

    /// A drop on the hero while his hands are free.
    void onGiven(std::string_view id, std::function<void()> receive) {
        // Everything but DEFAULT counts as hands full, including the states in which he holds
        // something. So a held item has to be taken back, by tapping it, before he accepts
        // another.
        onDrop(id, "hr_area", [this, receive = std::move(receive)] {
            if (hrStat != HR_STAT_DEFAULT) return Drop::tryNext;
            receive();
            return Drop::usedUp;
        });
    }

    // The hero lets go only if pickUp succeeded; otherwise he keeps holding the item and it is not
    // lost.
    void takeBack(std::string_view id) {
        if (pickUp(id)) setHrStat(HR_STAT_DEFAULT);
    }

    // The first tap takes the plain glasses. Once either pair has been taken she covers up
    // instead, so the inked pair cannot be followed by a plain one.
    void event_iincho_default() {
        if (item("MEGANE").taken || item("SUNGLASS").taken) {
            setIinchoStat(IINCHO_STAT_MAMORI);
            grantSeal(kGuardedGlasses);
        } else if (pickUp("MEGANE")) {
            glasses.set(GLASSES_GONE);
            clip("iincho_default").start();
        }
    }

    void event_hr_default() {
        if (hrTapCnt >= HR_TAP_CNT_MAX || hrStat != HR_STAT_DEFAULT) return;
        playSE(SOUND_ID::EFFECT_PUYON);
        // Counts 1 and 2 give the two tugs, HIPPARI1 and HIPPARI2; count 3 drags him out and ends
        // the stage. The lock below covers all three, and only the tugs have a call that unlocks
        // again.
        if (++hrTapCnt < HR_TAP_CNT_MAX) {
            setHrStat(hrTapCnt == 1 ? HR_STAT_HIPPARI1 : HR_STAT_HIPPARI2);
        } else {
            setHrStat(HR_STAT_BAD1);
            toGameOver(0, 6.5, {kDraggedOut});
        }
        lockControls();
    }

    // Works only while he holds the plain glasses, that is after MEGANE was dropped on him. In any
    // other state the pen stays with the player.
    Drop inkGlassesInHisHand() {
        if (hrStat != HR_STAT_HAND_MEGANE) return Drop::stays;
        playSE(SOUND_ID::EFFECT_MAGICPEN);
        clip("pen_painting").start();
        putOnSunglasses();
        node("hr_get_sunglass.pen").show();  // he does the inking himself, the pen in his other hand
        return Drop::usedUp;
    }

    // Inking does not yet hand over the glasses: she wears them until iincho_sunglass is tapped.
    // The controls come back with call_endIinchoSanglass.
    Drop inkGlassesOnHerNose() {
        if (iinchoStat != IINCHO_STAT_DEFAULT) return Drop::stays;
        playSE(SOUND_ID::EFFECT_MAGICPEN);
        setIinchoStat(IINCHO_STAT_SUNGLASS);
        lockControls();
        grantSeal(kInkedIincho);
        return Drop::usedUp;
    }

    // Shared by both ways to the clear ending. The callers then show the one prop that differs
    // inside hr_get_sunglass: shades or pen.
    void putOnSunglasses() {
        setHrStat(HR_STAT_GET_SUNGLASS);
        toClear(0, 11, {kCoolEntrance});
        lockControls();
    }

    void turnHeads() {
        // The frame must be chosen before her state is overwritten with CHIRA below, since the
        // second test reads that state. GLASSES_GONE comes first because she may still be in
        // SUNGLASS just after the inked pair was taken. On a second call, as from call_kizuki1,
        // she is already in CHIRA, so an inked pair still on her nose keeps the frame chosen the
        // first time.
        if (glasses == GLASSES_GONE) {
            clip("iincho_chira").gotoAndStop("FRAME_BARE");
        } else if (iinchoStat == IINCHO_STAT_SUNGLASS) {
            clip("iincho_chira").gotoAndStop("FRAME_SUNGLASS");
        }
        setIinchoStat(IINCHO_STAT_CHIRA);
        setSpoconStat(SPOCON_STAT_CHIRA);
    }

    // Stage movement and item handling are switched off together; unlockControls has to undo both.
    void lockControls() {
        situationUtil.lockStageMove();
        situationUtil.delItemCtrl();
    }

    /// An animation that outlasts the start of an ending leaves that ending's lock alone.
    void unlockControls() {
        if (endingPending()) return;
        situationUtil.unlockStageMove();
        situationUtil.setItemCtrl();
    }
};

}  // namespace

// The class is local to this source file, so the specialization is how the rest of the program
// gets a Situation7, as a pointer to its base.
template <>
std::unique_ptr<Situation> makeStage<7>(const StageContext& context) {
    return std::make_unique<Situation7>(context);
}

}  // namespace trm
