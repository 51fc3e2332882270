/*
 * Plays a scene that is settled by what the hero wears when the door is opened. Drops on him and
 * taps that take the mask back move hrStat through its four states, while the balloons matter only
 * for getting at the mask. The opened door starts a white fade. At the end of the fade-out
 * decideEnding reads hrStat, picks room and ending, and leaves the hero's clip in endingClip; the
 * fade-in callbacks then show and start that clip, so decideEnding has to run before them.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The corridor outside a costume party. What the hero wears through the door decides the room and the ending:
// nothing is too little, the skull suit too much, and the mask alone just right.
class Situation18 final : public Situation {
public:
    using Situation::Situation;

private:
    enum SceneStat { SCENE_STAT_ROUKA, SCENE_STAT_JUNBI, SCENE_STAT_PARTY };
    Actor<SceneStat> sceneStat = actor<SceneStat>({
        {SCENE_STAT_JUNBI, {shown("junbi_mc"), [this] { setScreenFiller(&node("junbi_mc")); }}},
        {SCENE_STAT_PARTY, {shown("party_mc"), [this] { setScreenFiller(&node("party_mc")); }}},
    });

    enum HrStat { HR_STAT_STANDBY, HR_STAT_STANDBY_DOKURO, HR_STAT_STANDBY_OMEN, HR_STAT_STANDBY_DOKURO_OMEN };
    // A costume goes on, or the mask comes off, with a short twirl from the clip's frame 2. Without a costume he
    // only twirls when the mask comes off (`unmask`), not as the play begins.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_STANDBY, {shown("hr_standby")}},
        {HR_STAT_STANDBY_DOKURO, {started("hr_standby_dokuro")}},
        {HR_STAT_STANDBY_OMEN, {started("hr_standby_omen")}},
        {HR_STAT_STANDBY_DOKURO_OMEN, {started("hr_standby_dokuro_omen")}},
    });

    // These values are passed on as seal numbers, from kNoCostume as 0 to kJoinedParty as 4, so an
    // entry added in the middle would renumber those after it.
    enum Seal { kNoCostume, kSuitOnly, kSuitAndMask, kHelpedPrepare, kJoinedParty };

    // Set by a drop on baloon2 alone and not cleared again; until then the tap on the mask does
    // nothing.
    bool baloon2BurstFlg = false;
    /// The hero's clip in the room that he has entered.
    std::string_view endingClip;

    void setUp() override {
        initItems({"GABYOU", "OMEN", "DOKUROSUIT"});
        guardDropsLikeTaps();

        onTap("gabyou_fall", [this] {
            clip("gabyou_fall").start();
            clip("hata").start();
        });
        onTap("gabyou", [this] { pickUp("GABYOU", "gabyou"); });
        onTap("omen", [this] {
            if (baloon2BurstFlg) pickUp("OMEN", "omen");
        });
        onTap("hr_standby_omen", [this] {
            if (!pickUp("OMEN")) return;
            hrStat.set(HR_STAT_STANDBY);
            // HR_STAT_STANDBY only shows its clip, so the twirl is started separately, after set
            // has brought the clip into view.
            clip("hr_standby").gotoAndPlay("FRAME_CHANGE");
        });
        onTap("hr_standby_dokuro_omen", [this] {
            if (pickUp("OMEN")) hrStat.set(HR_STAT_STANDBY_DOKURO);
        });
        onTap("door", [this] {
            clip("door").start();
            playSE(SOUND_ID::EFFECT_DECISITON);
            situationUtil.delAllItemCtrl();
        });

        onDrop("DOKUROSUIT", "hr_standby", [this] { return putOn(HR_STAT_STANDBY_DOKURO); });
        onDrop("OMEN", "hr_standby", [this] { return putOn(HR_STAT_STANDBY_OMEN); });
        onDrop("GABYOU", "baloon1_area", [this] { return burst("baloon1"); });
        onDrop("GABYOU", "baloon2_area", [this] {
            baloon2BurstFlg = true;
            return burst("baloon2");
        });
        onDrop("GABYOU", "baloon3_area", [this] { return burst("baloon3"); });
        onDrop("GABYOU", "baloon4_area", [this] { return burst("baloon4"); });

        onCall("call_endFallGabyou", [this] { node("gabyou").show(); });
        onCall("call_endDoorOpened", [this] { startFade(); });
        onCall("call_kizuki_junbi", [this] { notice("junbi_mc"); });
        onCall("call_kizuki_party", [this] {
            notice("party_mc");
            clip("party_mc.mobu3").gotoAndStop(2);
        });
        useWhiteFade({
            .call_endFadeout = [this] { decideEnding(); },
            .call_startFadein = [this] { node(endingClip).show(); },
            .call_endFadein = [this] { clip(endingClip).start(); },
        });

        sceneStat.set(SCENE_STAT_ROUKA);
        hrStat.set(HR_STAT_STANDBY);
        grantSilently("DOKUROSUIT");
    }

    /// `alone` is his state with that piece and no other.
    Drop putOn(HrStat alone) {
        // From plain standby the dropped piece alone decides; in any other state he already wears
        // something, so he ends up with both. Mask first, then suit: HR_STAT_STANDBY becomes
        // HR_STAT_STANDBY_OMEN, then HR_STAT_STANDBY_DOKURO_OMEN. The other order ends in the same
        // state.
        hrStat.set(hrStat == HR_STAT_STANDBY ? alone : HR_STAT_STANDBY_DOKURO_OMEN);
        return Drop::usedUp;
    }

    Drop burst(std::string_view balloon) {
        item("GABYOU").used = true;
        clip(balloon).start();
        playSE(SOUND_ID::EFFECT_PAN);
        // The item is not used up, since one GABYOU serves four balloons; putOn gives its piece
        // away instead.
        return Drop::stays;
    }

    void notice(std::string_view room) {
        for (const char* classmate : {"madonna", "iincho", "spocon", "mobu1", "mobu2"}) {
            clip(room).clip(classmate).gotoAndStop(2);
        }
    }

    void decideEnding() {
        switch (hrStat) {
            case HR_STAT_STANDBY: enter(SCENE_STAT_PARTY, "party_mc.hr_bad"); return toGameOver(1, 4.5, {kNoCostume});
            case HR_STAT_STANDBY_DOKURO:
                enter(SCENE_STAT_JUNBI, "junbi_mc.hr_bad1");
                return toGameOver(0, 6, {kSuitOnly});
            case HR_STAT_STANDBY_DOKURO_OMEN:
                enter(SCENE_STAT_JUNBI, "junbi_mc.hr_bad2");
                return toGameOver(0, 6, {kSuitAndMask});
            case HR_STAT_STANDBY_OMEN:
                // The mask alone clears either way. The draw picks only the room and its seal, so
                // one play cannot bring both.
                if (randomInt(0, 1) == 0) {
                    enter(SCENE_STAT_PARTY, "party_mc.hr_clear");
                    return toClear(0, 3.5, {kJoinedParty});
                }
                enter(SCENE_STAT_JUNBI, "junbi_mc.hr_clear");
                return toClear(0, 3.5, {kHelpedPrepare});
        }
    }

    void enter(SceneStat room, std::string_view heroClip) {
        sceneStat.set(room);
        // This keeps a view and not a copy, so the text must outlive the fade; decideEnding passes
        // string literals, which do.
        endingClip = heroClip;
    }
};

}  // namespace

// The specialisation has to stand outside the unnamed namespace, in the one that holds the
// makeStage template.
template <>
std::unique_ptr<Situation> makeStage<18>(const StageContext& context) {
    return std::make_unique<Situation18>(context);
}

}  // namespace trm
