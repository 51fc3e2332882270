/*
 * Decides a stage by which item is dropped where. KUJAKUHANE or HAIBISUKASU on hr_area leads to a
 * bad ending through danceAlone, while MEGAHON on friends_area puts the hero in HR_STAT_KIZUKI,
 * where a tap on him clears the stage. KUJAKUHANE comes from a tap on osu_center, after that bird
 * has walked there. The figures have separate states, and calls from the clips report when a walk
 * or the bubble's movement is over.
 */
#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The heroine asks the hero to join the folk dance. He needs to hear his friends cheer, not to dress up.
class Situation26 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat { HR_STAT_MOJI, HR_STAT_AROHA, HR_STAT_SAMBA, HR_STAT_KIZUKI, HR_STAT_CLEAR };
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_MOJI, {started("hr_mojimoji")}},
        {HR_STAT_AROHA, {started("hr_aroha")}},
        {HR_STAT_SAMBA, {started("hr_samba")}},
        {HR_STAT_KIZUKI, {started("hr_kizuki")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    /// In the dance she is a part of the hero's clip.
    enum MadonnaStat { MADONNA_STAT_SHALLWEDANCE, MADONNA_STAT_BAD, MADONNA_STAT_HAND, MADONNA_STAT_DANCE };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_SHALLWEDANCE, {shown("madonna_shallwedance")}},
        {MADONNA_STAT_BAD, {started("madonna_bad")}},
        {MADONNA_STAT_HAND, {started("madonna_hand")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum IinchoStat { IINCHO_STAT_CHEER, IINCHO_STAT_BAD };
    // The clip depends on the state and on whether MEGAHON is used, so four clips share two
    // states: all are stopped and hidden, then one is chosen. IINCHO_STAT_CHEER with the item used
    // gives iincho_cheer_megahon. The state is not stored, so after the used flag changes a caller
    // has to set it again to change her look.
    void setIinchoStat(IinchoStat stat) {
        for (auto path : {"iincho_cheer", "iincho_cheer_megahon", "iincho_bad", "iincho_bad_megahon"}) {
            clip(path).stop();
            clip(path).hide();
        }
        const bool hasMegahon = item("MEGAHON").used;
        const Cue pose = stat == IINCHO_STAT_CHEER ? started(hasMegahon ? "iincho_cheer_megahon" : "iincho_cheer")
                                                   : shown(hasMegahon ? "iincho_bad_megahon" : "iincho_bad");
        pose.perform(*this);
    }

    enum SpoconStat { SPOCON_STAT_CHEER, SPOCON_STAT_BAD };
    Actor<SpoconStat> spoconStat = stoppingActor<SpoconStat>({
        {SPOCON_STAT_CHEER, {started("spocon_cheer")}},
        {SPOCON_STAT_BAD, {shown("spocon_bad")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum OsuStat { OSU_STAT_DEFAULT, OSU_STAT_TO_CENTER, OSU_STAT_CENTER, OSU_STAT_OPEN, OSU_STAT_TAIJOU };
    // OSU_STAT_CENTER and OSU_STAT_OPEN use the same clip, first only shown and then started. The
    // bird thus stands waiting at the centre until checkHaneOpen sets it going.
    Actor<OsuStat> osuStat = stoppingActor<OsuStat>({
        {OSU_STAT_DEFAULT, {started("osu_default")}},
        {OSU_STAT_TO_CENTER, {shown("osu_toCenter"), [this] { setOffFromSide("osu_default", "osu_toCenter"); }}},
        {OSU_STAT_CENTER, {shown("osu_center")}},
        {OSU_STAT_OPEN, {started("osu_center")}},
        {OSU_STAT_TAIJOU, {started("osu_taijou")}},
    });
    void setOsuStat(OsuStat stat) { osuStat.set(stat); }

    enum MesuStat { MESU_STAT_DEFAULT, MESU_STAT_TO_CENTER, MESU_STAT_CENTER, MESU_STAT_TAIJOU };
    Actor<MesuStat> mesuStat = stoppingActor<MesuStat>({
        {MESU_STAT_DEFAULT, {started("mesu_default")}},
        {MESU_STAT_TO_CENTER, {shown("mesu_toCenter"), [this] { setOffFromSide("mesu_default", "mesu_toCenter"); }}},
        {MESU_STAT_CENTER, {shown("mesu_center")}},
        {MESU_STAT_TAIJOU, {started("mesu_taijou")}},
    });
    void setMesuStat(MesuStat stat) { mesuStat.set(stat); }

    /// Both clips label the two sides of a bird's walk alike.
    void setOffFromSide(std::string_view walk, std::string_view approach) {
        // The approach begins at the label the walk has reached, so the bird leaves from the side
        // where it was tapped. This holds only while the walk clip still stands on that frame, and
        // a label missing from the approach clip would break it.
        clip(approach).gotoAndPlay(clip(walk).currentLabel());
    }

    enum FukidashiStat { FUKIDASHI_STAT_CLOSED, FUKIDASHI_STAT_OPENING, FUKIDASHI_STAT_OPENED, FUKIDASHI_STAT_CLOSING };
    Actor<FukidashiStat> fukidashiStat = actor<FukidashiStat>({
        {FUKIDASHI_STAT_CLOSED, {[this] { clip("fukidashi").gotoAndStop(1); }}},
        {FUKIDASHI_STAT_OPENING, {started("fukidashi", "FRAME_OPENING")}},
        {FUKIDASHI_STAT_OPENED, {shown("fukidashi")}},
        {FUKIDASHI_STAT_CLOSING, {started("fukidashi", "FRAME_CLOSING")}},
    });
    void setFukidashiStat(FukidashiStat stat) { fukidashiStat.set(stat); }

    // The order counts, because danceAlone passes the seal as the ending's slot too: kSamba gives
    // slot 0 and kHula slot 1. A new seal placed before them would shift both.
    enum Seal { kSamba, kHula, kHandInHand };
    static constexpr int kMusicFadeMs = 500;

    // HR_STAT_KIZUKI has to be included, since the clearing tap on hr_kizuki comes in that state.
    bool takesTaps() const override { return hrStat.is(HR_STAT_MOJI, HR_STAT_KIZUKI); }

    void setUp() override {
        // Needed before setIinchoStat below, which reads the used flag of MEGAHON.
        initItems({"HAIBISUKASU", "KUJAKUHANE", "MEGAHON"});
        onTap("haibisukasu", [this] { pickUp("HAIBISUKASU", "haibisukasu"); });
        onTap("megahon", [this] { pickUp("MEGAHON", "megahon"); });
        onTap("osu_default", [this] { setOsuStat(OSU_STAT_TO_CENTER); });
        onTap("mesu_default", [this] { setMesuStat(MESU_STAT_TO_CENTER); });
        onTap("osu_center", &Situation26::event_osu_center);
        onTap("hr_kizuki", &Situation26::event_hr_kizuki);

        guardDropsLikeTaps();
        onDrop("KUJAKUHANE", "hr_area", [this] { return danceAlone(HR_STAT_SAMBA, kSamba, SOUND_ID::BGM_SAMBA); });
        onDrop("HAIBISUKASU", "hr_area", [this] { return danceAlone(HR_STAT_AROHA, kHula, SOUND_ID::BGM_FRADANCE); });
        onDrop("MEGAHON", "friends_area", &Situation26::giveMegahon);

        // Each bird reports its own arrival, and both handlers make the same check after storing
        // the state. Whichever comes second finds the other at the centre, so the player may send
        // them in either order.
        onCall("call_endOsuToCenter", [this] {
            setOsuStat(OSU_STAT_CENTER);
            checkHaneOpen();
        });
        onCall("call_endMesuToCenter", [this] {
            setMesuStat(MESU_STAT_CENTER);
            checkHaneOpen();
        });
        onCall("call_openedFukidashi", [this] { setFukidashiStat(FUKIDASHI_STAT_OPENED); });
        onCall("call_closedFukidashi", [this] { setFukidashiStat(FUKIDASHI_STAT_CLOSED); });
        // The friends go on cheering through the start of a lone dance and change only at this
        // call, later than the heroine, whom danceAlone changes at once.
        onCall("call_endHrBad", [this] {
            setIinchoStat(IINCHO_STAT_BAD);
            setSpoconStat(SPOCON_STAT_BAD);
        });
        onCall("call_madonnaHand", [this] { setMadonnaStat(MADONNA_STAT_HAND); });
        onCall("call_startDance", [this] { setMadonnaStat(MADONNA_STAT_DANCE); });

        setHrStat(HR_STAT_MOJI);
        setMadonnaStat(MADONNA_STAT_SHALLWEDANCE);
        setIinchoStat(IINCHO_STAT_CHEER);
        setSpoconStat(SPOCON_STAT_CHEER);
        setMesuStat(MESU_STAT_DEFAULT);
        setOsuStat(OSU_STAT_DEFAULT);
        clip("mobu1").start();
        clip("mobu2").start();
    }

    void checkHaneOpen() {
        if (mesuStat == MESU_STAT_CENTER && osuStat == OSU_STAT_CENTER) setOsuStat(OSU_STAT_OPEN);
    }

    void event_osu_center() {
        // If the pick-up fails, both birds stay as they are; if it succeeds, they leave together.
        if (!pickUp("KUJAKUHANE")) return;
        setMesuStat(MESU_STAT_TAIJOU);
        setOsuStat(OSU_STAT_TAIJOU);
    }

    void event_hr_kizuki() {
        setHrStat(HR_STAT_CLEAR);
        // The bubble that giveMegahon opened may still be opening at this tap, and closeFukidashi
        // covers that case as well.
        closeFukidashi();
        toClear(0, 7.5, {kHandInHand});
        playSE(SOUND_ID::EFFECT_KACHI);
    }

    Drop giveMegahon() {
        item("MEGAHON").used = true;  // already now, since her pose goes by it
        // He was cheering already, but setting the state again is what swaps the clip for the one
        // with the megahon.
        setIinchoStat(IINCHO_STAT_CHEER);
        setHrStat(HR_STAT_KIZUKI);
        setFukidashiStat(FUKIDASHI_STAT_OPENING);
        return Drop::usedUp;
    }

    /// The two bad endings have the slots of their seals.
    Drop danceAlone(HrStat dance, Seal seal, SOUND_ID music) {
        setHrStat(dance);
        setMadonnaStat(MADONNA_STAT_BAD);
        toGameOver(seal, 5, {seal});
        sound().playFadeBGM(music, kMusicFadeMs);
        // The bubble can be open here: after giveMegahon the hero still takes drops in
        // HR_STAT_KIZUKI, so a lone dance remains possible and must put the bubble away.
        closeFukidashi();
        return Drop::usedUp;
    }

    void closeFukidashi() {
        // A bubble that is closed or already closing is left alone, as setting
        // FUKIDASHI_STAT_CLOSING would play the closing from its first frame again.
        if (fukidashiStat.is(FUKIDASHI_STAT_OPENING, FUKIDASHI_STAT_OPENED)) setFukidashiStat(FUKIDASHI_STAT_CLOSING);
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<26>(const StageContext& context) {
    return std::make_unique<Situation26>(context);
}

}  // namespace trm
