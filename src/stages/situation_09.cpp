/*
 * Runs the wedding as a walk of four legs, with stepCnt saying which leg is next. While the hero
 * stands, the player can pick up the flower, give him the drink and ring the bell; the go button
 * then calls toNext, and the message at the end of each of the first three legs calls it again.
 * toNext checks the matching precaution and either starts the next leg or a bad ending. Whatever
 * must play undisturbed is bracketed by takeAway and handBack, which remove and restore the item
 * panel and the go button.
 */
#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The teacher's wedding. The hero carries the rings up the aisle, and each leg of the way tests one precaution: the
// fallen flower, the pigeons, and his own trembling.
class Situation9 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_APPEAR,
        HR_STAT_STANDBY1,
        HR_STAT_DRINK,
        HR_STAT_SUSUMU1,
        HR_STAT_SUSUMU2,
        HR_STAT_SUSUMU3,
        HR_STAT_SUSUMU4,
        HR_STAT_CLEAR,
        HR_STAT_BAD1,
        HR_STAT_BAD2_1,
        HR_STAT_BAD2_2,
        HR_STAT_BAD3,
        HR_STAT_BAD4
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_APPEAR, {started("hr_appear")}},
        {HR_STAT_STANDBY1, {[this] { standing().show(); }}},
        {HR_STAT_DRINK, {started("hr_drink")}},
        {HR_STAT_SUSUMU1, {[this] { walkFrom("FRAME_START1"); }}},
        {HR_STAT_SUSUMU2, {[this] { walkFrom("FRAME_START2"); }}},
        {HR_STAT_SUSUMU3, {[this] { walkFrom("FRAME_START3"); }}},
        {HR_STAT_SUSUMU4, {[this] { walkFrom("FRAME_START4"); }}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_BAD1, {started("hr_bad1")}},
        {HR_STAT_BAD2_1, {started("hr_bad2_1")}},
        {HR_STAT_BAD2_2, {started("hr_bad2_2")}},
        {HR_STAT_BAD3, {started("hr_bad3")}},
        {HR_STAT_BAD4, {started("hr_bad4")}},
    });
    void setHrStat(HrStat stat) {
        // The table reaches these four clips only from inside lambdas, so they are put away by
        // hand. This must come before set(), or the clip that set() has just shown would vanish
        // again.
        for (const char* name : kTappableHeroes) {
            clip(name).hide();
            clip(name).stop();
        }
        hrStat.set(stat);
    }
    /// He stands and walks in one of two ways: trembling, or calmed by the drink.
    static constexpr const char* kTappableHeroes[] = {"hr_standby1", "hr_standby1_nofurue", "hr_susumu",
                                                      "hr_susumu_nofurue"};
    Clip& standing() const { return clip(item("DRINK").used ? "hr_standby1_nofurue" : "hr_standby1"); }
    Clip& walking() const { return clip(item("DRINK").used ? "hr_susumu_nofurue" : "hr_susumu"); }
    void walkFrom(std::string_view label) {
        walking().show();
        walking().gotoAndPlay(label);
    }

    enum SenseiStat { SENSEI_STAT_DEFAULT, SENSEI_STAT_UDEGUMI, SENSEI_STAT_CLEAR };
    Actor<SenseiStat> senseiStat = actor<SenseiStat>({
        {SENSEI_STAT_DEFAULT, {shown("sensei_default")}},
        {SENSEI_STAT_UDEGUMI, {shown("sensei_udegumi"), [this] { clip("bad_effect").start(); }}},
        {SENSEI_STAT_CLEAR, {started("sensei_clear")}},
    });
    void setSenseiStat(SenseiStat stat) { senseiStat.set(stat); }

    enum ShinroStat { SHINRO_STAT_DEFAULT, SHINRO_STAT_CLEAR };
    Actor<ShinroStat> shinroStat = actor<ShinroStat>({
        {SHINRO_STAT_DEFAULT, {shown("shinro_default")}},
        {SHINRO_STAT_CLEAR, {started("shinro_clear")}},
    });
    void setShinroStat(ShinroStat stat) { shinroStat.set(stat); }

    enum BirdStat { BIRD_STAT_DEFAULT, BIRD_STAT_ATTACK, BIRD_STAT_TAIJOU, BIRD_STAT_JUMP };
    // Only the first bird's rows carry the sound, so setBirdsStat plays it once for the pair.
    Actor<BirdStat> bird1Stat = actor<BirdStat>({
        {BIRD_STAT_DEFAULT, {shown("bird1_default"), [this] { playFromAnywhere("bird1_default"); }}},
        {BIRD_STAT_ATTACK, {started("bird1_attack"), SOUND_ID::EFFECT_BIRD}},
        {BIRD_STAT_TAIJOU, {started("bird1_taijou"), SOUND_ID::EFFECT_BIRD}},
        {BIRD_STAT_JUMP, {started("bird1_jump"), SOUND_ID::EFFECT_BIRD}},
    });
    // `birds`, the clip that answers taps, is named only in the resting and hopping rows.
    Actor<BirdStat> bird2Stat = actor<BirdStat>({
        {BIRD_STAT_DEFAULT, {shown("bird2_default"), shown("birds"), [this] { playFromAnywhere("bird2_default"); }}},
        {BIRD_STAT_ATTACK, {started("bird2_attack")}},
        {BIRD_STAT_TAIJOU, {started("bird2_taijou")}},
        {BIRD_STAT_JUMP, {started("bird2_jump"), shown("birds")}},
    });
    void setBirdsStat(BirdStat stat) {
        bird1Stat.set(stat);
        bird2Stat.set(stat);
    }
    // The start frame is drawn separately for each bird, so the two need not move in step.
    void playFromAnywhere(std::string_view name) { clip(name).gotoAndPlay(randomInt(1, clip(name).totalFrames())); }

    // A bad ending's slot is also its seal.
    enum Seal { kTripped, kRobbedByPigeons, kFlungAway, kRobbedByPlayer, kDelivered };
    static constexpr int kMusicFadeMs = 1000;

    // Stays true after the first ring and is what leg 3 checks, whereas bellRingingFlg lasts only
    // until `call_endBell`.
    bool bellTapFlg = false;
    bool bellRingingFlg = false;
    /// 1 at the go press, and one more at the end of each leg.
    int stepCnt = 0;

    void setUp() override {
        initItems({"MARRIGE_RING", "DRINK", "FLOWER"});
        onPress("go_btn", [this] { event_go_btn(); });
        onTap("flower", [this] { pickUp("FLOWER", "flower"); });
        onTap("drink", [this] {
            if (!pickUp("DRINK", "drink")) return;
            node("waiter._in.drink").hide();
            clip("waiter").start();
        });
        onTap("bell", &Situation9::event_bell);
        onTap("birds", [this] { setBirdsStat(BIRD_STAT_JUMP); });
        for (const char* name : kTappableHeroes) {
            onPress(name, [this] {
                // The rings can also be snatched in mid-walk, when takesTaps is false, so only a
                // standing hero is held to canTap(). On the move it is enough that no ending is
                // pending, which rules out the fourth leg, where toClear has already been called.
                if (hrStat == HR_STAT_STANDBY1 ? canTap() : !endingPending()) toGameOver3();
            });
        }
        guardDropsLikeTaps();
        onDrop("DRINK", "hr_standby1", &Situation9::giveDrink);
        for (const std::string number : {"1", "2", "3", "4"}) {
            onDrop("FLOWER", "hanataba_area" + number, [this, number] {
                clip("flower_set" + number).start();
                return Drop::usedUp;
            });
        }
        answerClips();

        setHrStat(HR_STAT_APPEAR);
        setShinroStat(SHINRO_STAT_DEFAULT);
        setSenseiStat(SENSEI_STAT_DEFAULT);
        setBirdsStat(BIRD_STAT_DEFAULT);
        updateGoBtn();
    }

    void answerClips() {
        for (const char* name : {"call_endHrAppear", "call_endHrDrink"}) {
            onCall(name, [this] {
                // The state has to change before handBack, because updateGoBtn depends on
                // takesTaps, which wants HR_STAT_STANDBY1. The bell's answer clears its flag first
                // for the same reason.
                setHrStat(HR_STAT_STANDBY1);
                handBack();
            });
        }
        onCall("call_endBell", [this] {
            bellRingingFlg = false;
            handBack();
        });
        // The walk may have begun during the hop, but it never reaches the pigeons before they land.
        onCall("call_endBirdJump", [this] { setBirdsStat(BIRD_STAT_DEFAULT); });

        for (const char* name : {"call_endHrSusumu1", "call_endHrSusumu2", "call_endHrSusumu3"}) {
            onCall(name, &Situation9::toNext);
        }
        // The last leg has its own answer and does not go through toNext, so stepCnt stops at 4.
        onCall("call_endHrSusumu4", [this] {
            setHrStat(HR_STAT_CLEAR);
            setSenseiStat(SENSEI_STAT_CLEAR);
        });
        onCall("call_endHrWatasu", [this] {
            clip("mobu").start();
            playSE(SOUND_ID::EFFECT_CLAPS);
            sound().playFadeBGM(SOUND_ID::BGM_WEDDING, kMusicFadeMs);
        });
        onCall("call_endHrClear", [this] { setShinroStat(SHINRO_STAT_CLEAR); });

        onCall("call_kickFlower", [this] {
            clip("flower").start();
            playSE(SOUND_ID::EFFECT_SUBERI);
        });
        // The pigeons strike in turn: toNext sends only the first, and the second sets off when
        // the first ring is gone. This is why the two actors can be in different states.
        onCall("call_birdTheftRing1", [this] {
            bird2Stat.set(BIRD_STAT_ATTACK);
            node("hr_bad2_1._in.ring1").hide();
        });
        onCall("call_birdTheftRing2", [this] {
            node("hr_bad2_1._in.ring2").hide();
            node("hr_bad2_1.kirari_effect").hide();
        });
        onCall("call_endBirdAttack", [this] { setHrStat(HR_STAT_BAD2_2); });
        for (const char* name : {"call_bad1Effect", "call_endHrBad2", "call_endHrBad3"}) {
            onCall(name, [this] { setSenseiStat(SENSEI_STAT_UDEGUMI); });
        }
    }

    bool takesTaps() const override {
        return hrStat == HR_STAT_STANDBY1 && !bellRingingFlg && bird2Stat != BIRD_STAT_JUMP;
    }

    void updateGoBtn() { node("go_btn").setVisible(canTap()); }

    /// The player waits while something plays out, and then has the panel and the go button back.
    void takeAway() {
        situationUtil.delItemCtrl();
        node("go_btn").hide();
    }
    void handBack() {
        situationUtil.setItemCtrl();
        updateGoBtn();
    }

    void event_bell() {
        clip("bell").start();
        // Tested before the flag is set, so only the first ring sends the pigeons off; later rings
        // just play the bell.
        if (!bellTapFlg) setBirdsStat(BIRD_STAT_TAIJOU);
        bellTapFlg = bellRingingFlg = true;
        playSE(SOUND_ID::EFFECT_BELL);
        takeAway();
    }

    Drop giveDrink() {
        setHrStat(HR_STAT_DRINK);
        takeAway();
        return Drop::usedUp;
    }

    // Nothing is checked here. The hidden button is what keeps a second press from advancing
    // stepCnt during a leg.
    void event_go_btn() {
        toNext();
        playSE(SOUND_ID::EFFECT_DECISITON);
    }

    // With every precaution taken, the press makes stepCnt 1 and starts leg 1, and the three end
    // messages make it 2, 3 and 4. Leg 1 wants the flower picked up, leg 3 the bell rung and leg 4
    // the drink given; leg 2 has no test. Without the bell, for example, he walks two legs and is
    // robbed when the count reaches 3.
    void toNext() {
        takeAway();
        switch (++stepCnt) {
            // Having taken the flower is enough; whether it was put in one of the four places does
            // not matter.
            case 1: return item("FLOWER").taken ? setHrStat(HR_STAT_SUSUMU1) : fail(HR_STAT_BAD1, kTripped);
            case 2: return setHrStat(HR_STAT_SUSUMU2);
            case 3:
                if (bellTapFlg) return setHrStat(HR_STAT_SUSUMU3);
                bird1Stat.set(BIRD_STAT_ATTACK);
                return fail(HR_STAT_BAD2_1, kRobbedByPigeons);
            case 4:
                if (!item("DRINK").used) return fail(HR_STAT_BAD3, kFlungAway);
                setHrStat(HR_STAT_SUSUMU4);
                // The good ending is requested as the last leg begins, not on arrival. The old
                // music fades out here, and BGM_WEDDING comes in on `call_endHrWatasu`.
                toClear(0, 10, {kDelivered});
                return sound().stopFadeBGM(kMusicFadeMs);
        }
    }

    void fail(HrStat stat, Seal seal) {
        setHrStat(stat);
        toGameOver(seal, 6, {seal});
    }

    /// The player takes the rings out of his hands, wherever he has got to.
    void toGameOver3() {
        // A failed pickUp means that there are no rings to take, and nothing else may change.
        if (!pickUp("MARRIGE_RING")) return;
        // The position has to be read before setHrStat. Afterwards hrStat would be HR_STAT_BAD4,
        // and a hero who had been standing would get the place of the walking clip.
        node("hr_bad4").setPosition((hrStat == HR_STAT_STANDBY1 ? standing() : walking()).node("_in").position());
        setHrStat(HR_STAT_BAD4);
        toGameOver(kRobbedByPlayer, 7.5, {kRobbedByPlayer});
        takeAway();
    }
};

}  // namespace

// The specialisation sits outside the unnamed namespace because it belongs to the template
// declared in trm.
template <>
std::unique_ptr<Situation> makeStage<9>(const StageContext& context) {
    return std::make_unique<Situation9>(context);
}

}  // namespace trm
