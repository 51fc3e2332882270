/*
 * Runs a roadside puzzle in which each figure is an Actor that ties its states to clips and
 * sounds. Taps and drops change a state, and the `call_...` messages handled in answerClips bring
 * on the next one. On the way to the good ending the cat turns the hero round, his rucksack yields
 * POTECHI, the man in the manhole is lured out with it, the manhole is shut, and then the five
 * cones can be cleared. Pressing `oshibotan` or feeding the hero asks for a game over instead.
 */
#include <bitset>

#include "stages/situation.h"

namespace trm {
namespace {

// A little girl stands too near the kerb, and the hero dares not take her hand. It takes a passing car to make him, and
// no car comes until the road works are gone.
class Situation8 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_BACK,
        HR_STAT_A,
        HR_STAT_ANNOY,
        HR_STAT_EAT,
        HR_STAT_HIPPARI,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_BACK, {shown("hr_back")}},
        {HR_STAT_A, {started("hr_a")}},
        {HR_STAT_ANNOY, {started("hr_annoy")}},
        {HR_STAT_EAT, {started("hr_eat")}},
        {HR_STAT_HIPPARI, {started("hr_hippari")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    // The rucksack is a frame of `hr_back`, which keeps it while he is not turned round.
    enum BagStat { BAG_STAT_CLOSED, BAG_STAT_OPENED_BEFORE, BAG_STAT_OPENED_AFTER };
    BagStat bagStat = BAG_STAT_CLOSED;
    void setBagStat(BagStat stat) {
        constexpr const char* labels[] = {"FRAME_CLOSED", "FRAME_OPENED_BEFORE", "FRAME_OPENED_AFTER"};
        // The assignment inside the index records the state and picks its label in one go, so the
        // labels must keep the order of BagStat.
        clip("hr_back").gotoAndStop(labels[bagStat = stat]);
    }

    enum GirlStat { GIRL_STAT_DEFAULT, GIRL_STAT_TOMOBU, GIRL_STAT_CLEAR };
    // GIRL_STAT_CLEAR has no row here, so no clip of hers is tied to it.
    Actor<GirlStat> girlStat = actor<GirlStat>({
        {GIRL_STAT_DEFAULT, {shown("girl_default")}},
        {GIRL_STAT_TOMOBU, {started("girl_toMobu")}},
    });
    void setGirlStat(GirlStat stat) { girlStat.set(stat); }

    enum MobuStat { MOBU_STAT_DEFAULT, MOBU_STAT_WALK1, MOBU_STAT_WALK2 };
    Actor<MobuStat> mobuStat = actor<MobuStat>({
        {MOBU_STAT_DEFAULT, {shown("mobugumi1"), shown("mobugumi2")}},
        {MOBU_STAT_WALK1, {started("mobu_walk")}},
        {MOBU_STAT_WALK2, {started("mobu_walk2")}},
    });
    void setMobuStat(MobuStat stat) { mobuStat.set(stat); }

    enum CatStat { CAT_STAT_HIDE, CAT_STAT_APPEARING, CAT_STAT_APPEARED, CAT_STAT_HIDING };
    // Two clips take turns as the cat. The states speak of the cat as a whole, so
    // CAT_STAT_APPEARING first plays the tail's FRAME_HIDING; `call_endCatTailHide` then starts
    // the cat's FRAME_APPEARING, and `call_endCatAppeared` sets CAT_STAT_APPEARED. Going back
    // works the same way with the clips swapped.
    Actor<CatStat> catStat = actor<CatStat>({
        {CAT_STAT_HIDE, {held("cat_tail", "FRAME_APPEARED")}},
        {CAT_STAT_APPEARING, {started("cat_tail", "FRAME_HIDING"), SOUND_ID::EFFECT_MEW}},
        {CAT_STAT_APPEARED, {held("cat", "FRAME_APPEARED")}},
        {CAT_STAT_HIDING, {started("cat", "FRAME_HIDING")}},
    });
    void setCatStat(CatStat stat) { catStat.set(stat); }

    enum ShingoukiStat { SHINGOUKI_STAT_STOP, SHINGOUKI_STAT_GO };
    Actor<ShingoukiStat> shingoukiStat = actor<ShingoukiStat>({
        {SHINGOUKI_STAT_STOP, {held("shingouki", "FRAME_STOP")}},
        {SHINGOUKI_STAT_GO, {held("shingouki", "FRAME_GO"), SOUND_ID::EFFECT_TORYANSE}},
    });
    void setShingoukiStat(ShingoukiStat stat) { shingoukiStat.set(stat); }

    enum ManStat { MAN_STAT_INMANHOLE, MAN_STAT_APPEAR, MAN_STAT_EAT };
    Actor<ManStat> manStat = actor<ManStat>({
        {MAN_STAT_INMANHOLE, {shown("manhole_man")}},
        {MAN_STAT_APPEAR, {started("man_appear")}},
        {MAN_STAT_EAT, {shown("man_eat"), shown("manhole"), SOUND_ID::EFFECT_POTECHI}},
    });
    void setManStat(ManStat stat) { manStat.set(stat); }

    // The order matters, because these values are the seal numbers handed to grantSeal and to the
    // endings. Game-over slots are counted apart: feeding the hero uses slot 1 but seal 2, since
    // seal 1 belongs to the lid on the man, which asks for no ending.
    enum Seal { kLeftAtTheKerb, kLidOnTheMan, kCaughtSnacking, kPulledHerBack };

    // Set by `call_manholeClosed` and not cleared again; until then event_corn leaves the cones
    // standing.
    bool manholeClosedFlg = false;
    /// The cones that have been taken away.
    std::bitset<5> cornGetCnt;

    void setUp() override {
        initItems({"POTECHI"});
        // The cat and its tail each answer only in their own resting state, so a tap during the
        // exchange cannot start it again halfway.
        onTap("cat", [this] {
            if (catStat == CAT_STAT_APPEARED) setCatStat(CAT_STAT_HIDING);
        });
        onTap("cat_tail", [this] {
            if (catStat == CAT_STAT_HIDE) setCatStat(CAT_STAT_APPEARING);
        });
        onTap("hr_back", &Situation8::event_hr_back);
        onTap("oshibotan", &Situation8::event_oshibotan);
        // The tap leaves manStat alone, so feedMan still accepts POTECHI afterwards.
        onTap("manhole_man", [this] {
            clip("manhole_man").gotoAndPlay("FRAME_CLOSING");
            grantSeal(kLidOnTheMan);
        });
        onTap("manhole", [this] { clip("manhole").gotoAndPlay("FRAME_CLOSING"); });
        // The index is captured by value because the handler runs after the loop variable is gone.
        for (std::size_t i = 0; i < cornGetCnt.size(); ++i) onTap(cornName(i), [this, i] { event_corn(i); });
        onDrop("POTECHI", "hr_area", &Situation8::feedHero);
        onDrop("POTECHI", "manhole_area", &Situation8::feedMan);
        answerClips();

        setCatStat(CAT_STAT_HIDE);
        setHrStat(HR_STAT_DEFAULT);
        setBagStat(BAG_STAT_CLOSED);
        setShingoukiStat(SHINGOUKI_STAT_STOP);
        setGirlStat(GIRL_STAT_DEFAULT);
        setManStat(MAN_STAT_INMANHOLE);
    }

    void answerClips() {
        onCall("call_endCatTailAppeared", [this] {
            setCatStat(CAT_STAT_HIDE);
            turnHero(HR_STAT_DEFAULT);
        });
        onCall("call_endCatAppeared", [this] {
            setCatStat(CAT_STAT_APPEARED);
            turnHero(HR_STAT_BACK);
        });
        onCall("call_endCatTailHide", [this] { clip("cat").gotoAndPlay("FRAME_APPEARING"); });
        onCall("call_endCatHide", [this] { clip("cat_tail").gotoAndPlay("FRAME_APPEARING"); });

        // The ending behind the button plays as a chain: the light changes and the first walk
        // starts, the girl goes, the second walk starts with HR_STAT_A, and HR_STAT_ANNOY follows
        // once `call_mobuGone` arrives. The game over itself was already requested at the press.
        onCall("call_endOshibotan", [this] {
            setShingoukiStat(SHINGOUKI_STAT_GO);
            setMobuStat(MOBU_STAT_WALK1);
        });
        onCall("call_girlToMobu", [this] { setGirlStat(GIRL_STAT_TOMOBU); });
        onCall("call_endGirlToMobu", [this] {
            setMobuStat(MOBU_STAT_WALK2);
            setHrStat(HR_STAT_A);
        });
        onCall("call_mobuGone", [this] { setHrStat(HR_STAT_ANNOY); });
        onCall("call_badEffect", [this] {
            clip("bad_effect").start();
            playSE(SOUND_ID::EFFECT_HORROR);
        });

        onCall("call_endManAppear", [this] { setManStat(MAN_STAT_EAT); });
        onCall("call_manholeClosed", [this] { manholeClosedFlg = true; });
        onCall("call_hrKizuki", [this] { setHrStat(HR_STAT_HIPPARI); });
        onCall("call_hrGirlHippari", [this] { setGirlStat(GIRL_STAT_CLEAR); });
        onCall("call_endHrHippari", [this] { setHrStat(HR_STAT_CLEAR); });
    }

    /// Once he is in the pose of an ending, the cat's comings and goings no longer turn him.
    void turnHero(HrStat stat) {
        if (hrStat.is(HR_STAT_DEFAULT, HR_STAT_BACK)) setHrStat(stat);
    }

    static std::string cornName(std::size_t index) { return "corn" + std::to_string(index + 1); }

    // While POTECHI is still inside, the first tap opens the bag to OPENED_BEFORE, the second
    // takes the item and shows OPENED_AFTER, and the third closes it. Opened again later, it goes
    // straight to OPENED_AFTER, because the item is already taken.
    void event_hr_back() {
        if (bagStat == BAG_STAT_CLOSED) {
            setBagStat(item("POTECHI").taken ? BAG_STAT_OPENED_AFTER : BAG_STAT_OPENED_BEFORE);
        } else if (bagStat == BAG_STAT_OPENED_AFTER) {
            setBagStat(BAG_STAT_CLOSED);
        } else if (pickUp("POTECHI")) {
            setBagStat(BAG_STAT_OPENED_AFTER);
        }
    }

    void event_oshibotan() {
        clip("oshibotan").start();
        toGameOver(0, 7.5, {kLeftAtTheKerb});
        playSE(SOUND_ID::EFFECT_KACHI);
    }

    void event_corn(std::size_t index) {
        Clip& corn = clip(cornName(index));
        // With the manhole still open, the cone only plays its clip and is not counted.
        if (!manholeClosedFlg) return corn.start();
        corn.stop();
        corn.hide();
        clip(cornName(index) + "_del").start();
        // `bar1` is visible only until the first cone goes, so the falling bars play once for all
        // five.
        if (node("bar1").visible()) clip("bars_down").start();
        node("bar1").hide();
        node("bar2").hide();
        // set() returns the bitset itself, so all() already sees this cone. With cones 0 to 3
        // gone, taking cone 4 starts the car; in any other order it is likewise the fifth distinct
        // cone that does it.
        if (cornGetCnt.set(index).all()) {
            clip("car").start();
            toClear(0, 6, {kPulledHerBack});
        }
        playSE(SOUND_ID::EFFECT_WOOD_OPEN);
    }

    Drop feedHero() {
        setHrStat(HR_STAT_EAT);
        clip("sensei").start();
        toGameOver(1, 8, {kCaughtSnacking});
        playSE(SOUND_ID::EFFECT_POTECHI);
        return Drop::usedUp;
    }

    Drop feedMan() {
        if (manStat != MAN_STAT_INMANHOLE) return Drop::stays;
        setManStat(MAN_STAT_APPEAR);
        return Drop::usedUp;
    }
};

}  // namespace

// Situation8 has internal linkage, so this specialisation is how code elsewhere gets hold of one.
template <>
std::unique_ptr<Situation> makeStage<8>(const StageContext& context) {
    return std::make_unique<Situation8>(context);
}

}  // namespace trm
