/*
 * A frame-counted script, held in partNo and progressCnt, runs from the full chorus through three
 * solos and then halts in PART_STOP, where taps and drops are taken. There people can be carried
 * about and put in the solo spot: a classmate leads to PART_BAD and a game over, while the hero
 * himself resumes the script with PART_SOLO4 and goes on to the clear. eachFrame advances the
 * script and then adjusts the light. Dimming is done with colour transforms on the stage's
 * children, and lists of names say who stays lit.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The chorus contest. To dodge his solo the hero has shut the conductor in the piano, and taken his place.
class Situation5 final : public Situation {
public:
    explicit Situation5(const StageContext& context) : Situation(context, {.gameover = 3}) {}

    // Builds by hand what the script would have left at the end of PART_SOLO3: the hall at -0.5,
    // the conductor shut in the piano, the choir silent and the third spotlight on. waitForSoloist
    // then does the same last step as in the script, so a change to the opening has to be repeated
    // here.
    void skipOpening() override {
        setAnten(ANTEN_LIGHTNESS_MAX, ANTEN_ANTI_TARGET_STOP);
        setShikishaStat(SHIKISHA_STAT_KANKIN);
        setPianoStat(PIANO_STAT_CLOSED);
        setChorus(false);
        setSpotlightStat(SPOTLIGHT_STAT_SOLO3);
        waitForSoloist();
    }

private:
    enum HrStat {
        HR_STAT_STOP,
        HR_STAT_SING,
        HR_STAT_NISESIKISHA_STOP,
        HR_STAT_NISESIKISHA_PLAYING,
        HR_STAT_BARE,
        HR_STAT_ITEM,
        HR_STAT_SOLO,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        // His dread over the opening is drawn apart from him, in front of the valance, and goes when he does.
        {HR_STAT_STOP, {held("hr_default", "FRAME_STOP"), shown("hr_dread")}},
        {HR_STAT_SING, {held("hr_default", "FRAME_SING"), shown("hr_dread")}},
        {HR_STAT_NISESIKISHA_STOP, {held("niseshikisha_default", "FRAME_STOP")}},
        {HR_STAT_NISESIKISHA_PLAYING, {held("niseshikisha_default", "FRAME_PLAYING")}},
        {HR_STAT_BARE, {shown("hr_bare")}},
        {HR_STAT_SOLO, {started("hr_solo")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_STOP, MADONNA_STAT_SING, MADONNA_STAT_SOLO, MADONNA_STAT_ITEM, MADONNA_STAT_BAD };
    Actor<MadonnaStat> madonnaStat = stoppingActor<MadonnaStat>({
        {MADONNA_STAT_STOP, {held("madonna_default", "FRAME_STOP")}},
        {MADONNA_STAT_SING, {held("madonna_default", "FRAME_SING")}},
        {MADONNA_STAT_SOLO, {started("madonna_solo")}},
        {MADONNA_STAT_BAD, {started("madonna_bad")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum IinchoStat { IINCHO_STAT_STOP, IINCHO_STAT_SING, IINCHO_STAT_SOLO, IINCHO_STAT_ITEM, IINCHO_STAT_BAD };
    Actor<IinchoStat> iinchoStat = stoppingActor<IinchoStat>({
        {IINCHO_STAT_STOP, {held("iincho_default", "FRAME_STOP")}},
        {IINCHO_STAT_SING, {held("iincho_default", "FRAME_SING")}},
        {IINCHO_STAT_SOLO, {started("iincho_solo")}},
        {IINCHO_STAT_BAD, {started("iincho_bad")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum SpoconStat { SPOCON_STAT_STOP, SPOCON_STAT_SING, SPOCON_STAT_ITEM, SPOCON_STAT_BAD };
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_STOP, {held("spocon_default", "FRAME_STOP")}},
        {SPOCON_STAT_SING, {held("spocon_default", "FRAME_SING")}},
        {SPOCON_STAT_BAD, {started("spocon_bad")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum SenseiStat { SENSEI_STAT_STOP, SENSEI_STAT_PLAYING, SENSEI_STAT_ITEM, SENSEI_STAT_PAUSE };
    // The pianist's state also switches the music: PLAYING starts the piano piece, STOP fades it
    // out and ITEM stops it. Setting this state for the sake of the picture therefore changes the
    // sound too.
    Actor<SenseiStat> senseiStat = actor<SenseiStat>({
        {SENSEI_STAT_STOP, {held("sensei_default", "FRAME_STOP"), [this] { sound().stopFadeBGM(kFadeMs); }}},
        {SENSEI_STAT_PLAYING,
         {held("sensei_default", "FRAME_PLAYING"), [this] { sound().playFadeBGM(SOUND_ID::BGM_PIANO); }}},
        {SENSEI_STAT_ITEM, {[this] { sound().stopFadeBGM(); }}},
        {SENSEI_STAT_PAUSE, {shown("sensei_pause")}},
    });
    void setSenseiStat(SenseiStat stat) { senseiStat.set(stat); }

    enum ShikishaStat {
        SHIKISHA_STAT_STOP,
        SHIKISHA_STAT_PLAYING,
        SHIKISHA_STAT_KANKIN,
        SHIKISHA_STAT_ITEM,
        SHIKISHA_STAT_PAUSE
    };
    // KANKIN shows a figure inside piano_opened, so he comes into view once the lid is up,
    // although the state is set while the piano is closed.
    Actor<ShikishaStat> shikishaStat = actor<ShikishaStat>({
        {SHIKISHA_STAT_STOP, {held("shikisha_default", "FRAME_STOP")}},
        {SHIKISHA_STAT_PLAYING, {held("shikisha_default", "FRAME_PLAYING")}},
        {SHIKISHA_STAT_KANKIN, {shown("piano_opened.shikisha")}},
        {SHIKISHA_STAT_PAUSE, {shown("shikisha_pause")}},
    });
    void setShikishaStat(ShikishaStat stat) { shikishaStat.set(stat); }

    enum PianoStat { PIANO_STAT_CLOSED, PIANO_STAT_CLOSED2, PIANO_STAT_CLOSED3, PIANO_STAT_OPENED };
    Actor<PianoStat> pianoStat = actor<PianoStat>({
        {PIANO_STAT_CLOSED, {shown("piano_closed")}},
        {PIANO_STAT_CLOSED2, {started("piano_closed2", 3)}},
        {PIANO_STAT_CLOSED3, {started("piano_closed3", 3)}},
        {PIANO_STAT_OPENED, {shown("piano_opened")}},
    });
    void setPianoStat(PianoStat stat) { pianoStat.set(stat); }

    enum SpotlightStat { SPOTLIGHT_STAT_NONE, SPOTLIGHT_STAT_SOLO1, SPOTLIGHT_STAT_SOLO2, SPOTLIGHT_STAT_SOLO3 };
    Actor<SpotlightStat> spotlightStat = actor<SpotlightStat>({
        {SPOTLIGHT_STAT_SOLO1, {shown("spotlight1")}},
        {SPOTLIGHT_STAT_SOLO2, {shown("spotlight2")}},
        {SPOTLIGHT_STAT_SOLO3, {shown("spotlight3")}},
    });
    void setSpotlightStat(SpotlightStat stat) { spotlightStat.set(stat); }

    enum MobuStat { MOBU_STAT_STOP, MOBU_STAT_SING };
    Actor<MobuStat> mobuStat = actor<MobuStat>({
        {MOBU_STAT_STOP, {held("mobu_zenretsu", "FRAME_STOP"), held("mobu_kouretsu", "FRAME_STOP")}},
        {MOBU_STAT_SING, {held("mobu_zenretsu", "FRAME_SING"), held("mobu_kouretsu", "FRAME_SING")}},
    });
    void setMobuStat(MobuStat stat) { mobuStat.set(stat); }

    // The script passes through SING_ALL and the first three solos to STOP by itself. It leaves
    // STOP through a drop: either to SOLO4, which runs on to END, or to BAD, which stays until the
    // game over.
    enum Part {
        PART_SING_ALL,
        PART_SOLO1,
        PART_SOLO2,
        PART_SOLO3,
        PART_STOP,
        PART_SOLO4,
        PART_SING_ALL2,
        PART_CLEAR,
        PART_END,
        PART_BAD
    };
    enum Seal { kMadonnaFroze, kSpoconRoared, kIinchoOffKey, kConductorOnTheSpot, kUnmasked };
    static constexpr int kFadeMs = 1000;
    static constexpr int PIANO_TAP_CNT_MAX = 3;

    // What stays lit while the rest is dimmed. The microphone stands in the third spotlight.
    using Names = std::vector<std::string_view>;
    // The entries are compared with the names of the stage's children, so a clip nested inside
    // another cannot be kept lit by listing it here.
    const Names ANTEN_ANTI_TARGET_SOLO1{"audience", "madonna_solo", "spotlight1"};
    const Names ANTEN_ANTI_TARGET_SOLO2{"audience", "iincho_solo", "spotlight2"};
    const Names ANTEN_ANTI_TARGET_SOLO3{"audience", "spotlight3", "mic"};
    const Names ANTEN_ANTI_TARGET_STOP{
        "madonna_default", "iincho_default", "spocon_default", "piano_closed", "piano_closed2", "piano_closed3",
        "piano_opened",    "spotlight3",     "shikisha_pause", "sensei_pause", "madonna_bad",   "iincho_bad",
        "spocon_bad",      "hr_bare",        "hr_solo",        "bare_mc",      "audience",      "mic"};
    const Names ANTEN_ANTI_TARGET_SOLO4{"audience", "hr_solo", "spotlight3", "mic"};
    const Names ANTEN_ANTI_TARGET_BAD{"audience", "madonna_bad", "iincho_bad", "spocon_bad", "spotlight3", "mic"};
    const Names ANTEN_ANTI_TARGET_CLEAR{"audience", "hr_solo", "mic"};
    static constexpr double ANTEN_LIGHTNESS_MIN = -0.95;
    static constexpr double ANTEN_LIGHTNESS_MAX = -0.5;

    Part partNo = PART_SING_ALL;
    // Frames spent in the current part. PART_STOP, PART_END and PART_BAD do not count.
    int progressCnt = 0;
    int pianoTapCnt = 0;
    /// Of the dimmed scene: before the wait for the soloist, and after it.
    double antenLightness = ANTEN_LIGHTNESS_MIN;
    // Falls from 0 to -0.5 in steps of 0.1 after a drop, and climbs back to 0 in PART_SING_ALL2.
    double antenLightness2 = 0;

    bool takesTaps() const override { return partNo == PART_STOP; }

    void setUp() override {
        initItems({"MADONNA", "IINCHO", "SPOCON", "SENSEI", "SHIKISHA", "TERUMIKA"});
        setUpTaps();
        setUpDrops();

        onCall("call_spoconSong", [this] { playSE(SOUND_ID::EFFECT_NOISY_SONG); });
        onCall("call_failSong", [this] { playSE(SOUND_ID::EFFECT_FAIL_SONG); });
        for (const char* name : {"call_endMadonnaBad", "call_endIinchoBad", "call_endSpoconBad"}) {
            onCall(name, [this] { sound().stopFadeBGM(kFadeMs); });
        }
        onCall("call_makuClose", [this] {
            clip("maku_right").start();
            clip("maku_left").start();
        });
        onCall("call_endMakuClose", [this] { playSE(SOUND_ID::EFFECT_PIANO_FAIL); });
        // The unmasking ends in two changes at once: the conductor, until now an item used up by
        // the drop, stands on the podium again, and the hero becomes someone who can be picked up.
        onCall("call_endBare", [this] {
            setShikishaStat(SHIKISHA_STAT_STOP);
            setHrStat(HR_STAT_BARE);
        });
        onCall("call_endHrSolo", [] {});
        onCall("call_endHrClear", [this] { sound().playFadeBGM(SOUND_ID::BGM_MAIN); });

        setHrStat(HR_STAT_STOP);
        setPianoStat(PIANO_STAT_OPENED);
        setSenseiStat(SENSEI_STAT_PLAYING);
        setShikishaStat(SHIKISHA_STAT_PLAYING);
        setSpotlightStat(SPOTLIGHT_STAT_NONE);
        setChorus(true);
    }

    void setUpTaps() {
        onTap("piano_closed", [this] { raiseLid(PIANO_STAT_CLOSED2); });
        onTap("piano_closed2", [this] { raiseLid(PIANO_STAT_CLOSED3); });
        onTap("piano_closed3", [this] { raiseLid(PIANO_STAT_OPENED); });
        onTap("piano_opened", [this] {
            // The open piano can be tapped after he has gone, so his state is checked before the
            // item is asked for.
            if (shikishaStat == SHIKISHA_STAT_KANKIN) carry("SHIKISHA", shikishaStat, SHIKISHA_STAT_ITEM);
        });
        onTap("madonna_default", [this] { carry("MADONNA", madonnaStat, MADONNA_STAT_ITEM); });
        onTap("iincho_default", [this] { carry("IINCHO", iinchoStat, IINCHO_STAT_ITEM); });
        onTap("spocon_default", [this] { carry("SPOCON", spoconStat, SPOCON_STAT_ITEM); });
        onTap("shikisha_pause", [this] { carry("SHIKISHA", shikishaStat, SHIKISHA_STAT_ITEM); });
        onTap("niseshikisha_tap", [this] {
            if (hrStat == HR_STAT_NISESIKISHA_STOP) clip("niseshikisha_default._in").start();
        });
        onTap("hr_bare", [this] { carry("TERUMIKA", hrStat, HR_STAT_ITEM); });
    }

    template <class State>
    void carry(std::string_view id, Actor<State>& who, State carried) {
        // The figure leaves the stage if the panel took the item; otherwise its state stays as it
        // was.
        if (pickUp(id)) who.set(carried);
    }

    void raiseLid(PianoStat to) {
        // Three taps lead from CLOSED through CLOSED2 and CLOSED3 to OPENED, and the count allows
        // no more than those three.
        if (pianoTapCnt >= PIANO_TAP_CNT_MAX) return;
        ++pianoTapCnt;
        setPianoStat(to);
        playSE(SOUND_ID::EFFECT_PIANO_OPEN);
    }

    void setUpDrops() {
        guardDropsLikeTaps();
        onSoloSpot("SHIKISHA", [this] {
            setShikishaStat(SHIKISHA_STAT_PAUSE);
            grantSeal(kConductorOnTheSpot);
        });
        onDrop("SHIKISHA", "shikisha_area", &Situation5::unmask);
        onPutBack("SHIKISHA", "piano_closed", shikishaStat, SHIKISHA_STAT_KANKIN);

        onSoloSpot("MADONNA", [this] { spoilSolo(madonnaStat, MADONNA_STAT_BAD, 0, 4, kMadonnaFroze); });
        onPutBack("MADONNA", "madonna_default", madonnaStat, MADONNA_STAT_STOP);
        onSoloSpot("IINCHO", [this] { spoilSolo(iinchoStat, IINCHO_STAT_BAD, 1, 4.5, kIinchoOffKey); });
        onPutBack("IINCHO", "iincho_default", iinchoStat, IINCHO_STAT_STOP);
        onSoloSpot("SPOCON", [this] { spoilSolo(spoconStat, SPOCON_STAT_BAD, 2, 3, kSpoconRoared); });
        onPutBack("SPOCON", "spocon_default", spoconStat, SPOCON_STAT_STOP);
        onSoloSpot("SENSEI", [this] { setSenseiStat(SENSEI_STAT_PAUSE); });
        onPutBack("SENSEI", "sensei_default", senseiStat, SENSEI_STAT_PLAYING);
        onSoloSpot("TERUMIKA", [this] { singSolo(); });
    }

    void onSoloSpot(std::string_view id, std::function<void()> stepUp) {
        onDrop(id, "hr_area", [this, stepUp = std::move(stepUp)] {
            // Checked at the moment of the drop, so the spot holds one person at a time and a
            // second one stays in the panel.
            if (checkHrAreaUsed()) return Drop::stays;
            stepUp();
            return Drop::usedUp;
        });
    }

    template <class State>
    void onPutBack(std::string_view id, std::string_view place, Actor<State>& who, State back) {
        // The actor is captured by reference and must outlive the handler; the callers pass
        // members of this stage.
        onDrop(id, place, [&who, back] {
            who.set(back);
            return Drop::usedUp;
        });
    }

    bool checkHrAreaUsed() const {
        // The classmates count while they spoil the solo, the conductor and the pianist while they
        // stand paused, and the hero while he sings.
        return hrStat == HR_STAT_SOLO || shikishaStat == SHIKISHA_STAT_PAUSE || senseiStat == SENSEI_STAT_PAUSE ||
               madonnaStat == MADONNA_STAT_BAD || iinchoStat == IINCHO_STAT_BAD || spoconStat == SPOCON_STAT_BAD;
    }

    Drop unmask() {
        // bare_mc plays in place of the wigged hero, who is hidden directly while hrStat keeps its
        // old value. The state turns to BARE when call_endBare arrives, so code that asks whether
        // he is exposed has to look at this clip too.
        clip("bare_mc").start();
        node("niseshikisha_default").hide();
        grantSeal(kUnmasked);
        return Drop::usedUp;
    }

    template <class State>
    void spoilSolo(Actor<State>& singer, State bad, int slot, double sec, Seal seal) {
        // Has to come first: it puts the whole choir in STOP, this singer included, and would wipe
        // out the bad state if it ran later.
        resumeWith(PART_BAD);
        singer.set(bad);
        toGameOver(slot, sec, {seal});
    }

    void singSolo() {
        resumeWith(PART_SOLO4);
        setHrStat(HR_STAT_SOLO);
        setShikishaStat(SHIKISHA_STAT_PLAYING);
        // The script still has about 5 + 5 + 2 = 12 seconds to run, for the solo, the last chorus
        // and the pause, so the applause begins some three seconds before the clear.
        toClear(0, 15);
        // resumeWith has just set the pianist to PLAYING, which starts the piano music, so the
        // fade has to follow it.
        sound().stopFadeBGM(2000);
        playSE(SOUND_ID::EFFECT_PIANO_ENDING);
    }

    /// Classmates who are being carried return to the choir.
    void resumeWith(Part part) {
        // progressCnt needs no reset, because waitForSoloist cleared it and PART_STOP does not
        // count. Leaving PART_STOP also makes takesTaps refuse further taps.
        partNo = part;
        setSenseiStat(SENSEI_STAT_PLAYING);
        setChorus(false);
        for (const char* name : {"madonna_default", "iincho_default", "spocon_default", "sensei_default",
                                 "piano_closed", "piano_opened", "hr_bare"}) {
            setTakesTouches(name, false);
        }
        situationUtil.delAllItemCtrl();
    }

    void waitForSoloist() {
        // The script has already moved here through partEnds, but skipOpening has not, so both
        // values are set again. Touches are switched on here and off in resumeWith, which frames
        // the time in which people can be carried.
        partNo = PART_STOP;
        progressCnt = 0;
        setSenseiStat(SENSEI_STAT_PLAYING);
        setHrStat(HR_STAT_NISESIKISHA_STOP);
        for (const char* name : {"madonna_default", "iincho_default", "spocon_default", "sensei_default",
                                 "piano_closed", "piano_closed2", "piano_closed3"}) {
            setTakesTouches(name, true);
        }
    }

    /// Everybody but the hero.
    void setChorus(bool singing) {
        // Overwrites whatever state the singers were in, so a solo or a spoiled solo must be set
        // after this call.
        setMadonnaStat(singing ? MADONNA_STAT_SING : MADONNA_STAT_STOP);
        setSpoconStat(singing ? SPOCON_STAT_SING : SPOCON_STAT_STOP);
        setIinchoStat(singing ? IINCHO_STAT_SING : IINCHO_STAT_STOP);
        setMobuStat(singing ? MOBU_STAT_SING : MOBU_STAT_STOP);
        singing ? clip("sing_effect").start() : clip("sing_effect").gotoAndStop(1);
    }

    void eachFrame() override {
        // The empty-spot outline stands for the hidden hero; once he is unmasked he is in plain sight beside it.
        const bool heroSeen = hrStat == HR_STAT_BARE || node("bare_mc").visible();
        // Both parts of heroSeen are needed: while bare_mc plays, hrStat does not yet say BARE.
        node("spotlight3.missing").setVisible(!checkHrAreaUsed() && !heroSeen);
        // The conductor's legs stick out of the piano only once the scuffle has rolled into it and the lid has shut.
        const Clip& scuffle = clip("audience.scuffle");
        // After a skipped opening the scuffle may not be visible; it then counts as over and the
        // legs show at once.
        const bool rolling = scuffle.visible() && scuffle.currentFrame() < scuffle.frameOf("FRAME_SHUT");
        for (const char* part : {"piano_closed.trapped_legs", "piano_closed.trapped_hand", "piano_closed.knocks"}) {
            node(part).setVisible(!rolling);
        }
        // His dread shows over the podium only while it is he who stands there in the wig.
        node("spotlight3.missing.dread")
            .setVisible(hrStat == HR_STAT_NISESIKISHA_STOP || hrStat == HR_STAT_NISESIKISHA_PLAYING);
        switch (partNo) {
            case PART_SING_ALL:
                if (!partEnds(6, PART_SOLO1)) break;
                // The hall drops to -0.95 in one frame, and PART_SOLO1 brings it up from there.
                // The order below matters: setChorus silences Madonna, and her solo has to replace
                // that.
                setAnten(antenLightness, ANTEN_ANTI_TARGET_SOLO1);
                setChorus(false);
                setMadonnaStat(MADONNA_STAT_SOLO);
                setHrStat(HR_STAT_NISESIKISHA_PLAYING);
                setShikishaStat(SHIKISHA_STAT_KANKIN);
                setPianoStat(PIANO_STAT_CLOSED);
                setSpotlightStat(SPOTLIGHT_STAT_SOLO1);
                break;
            case PART_SOLO1:
                if (partEnds(3.3, PART_SOLO2)) {
                    setAnten(antenLightness, ANTEN_ANTI_TARGET_SOLO2);
                    setMadonnaStat(MADONNA_STAT_STOP);
                    setIinchoStat(IINCHO_STAT_SOLO);
                    setSpotlightStat(SPOTLIGHT_STAT_SOLO2);
                } else if (antenLightness < ANTEN_LIGHTNESS_MAX) {
                    // From -0.95 to -0.5 in steps of 0.01 takes about 45 frames. The value reached
                    // is kept for the following solos and the wait.
                    setAnten(antenLightness += 0.01, ANTEN_ANTI_TARGET_SOLO1);
                }
                break;
            case PART_SOLO2:
                if (!partEnds(3, PART_SOLO3)) break;
                setAnten(antenLightness, ANTEN_ANTI_TARGET_SOLO3);
                setIinchoStat(IINCHO_STAT_STOP);
                setSpotlightStat(SPOTLIGHT_STAT_SOLO3);
                break;
            case PART_SOLO3:
                if (!partEnds(2, PART_STOP)) break;
                setAnten(antenLightness, ANTEN_ANTI_TARGET_STOP);
                waitForSoloist();
                break;
            case PART_SOLO4:
                // Five steps darken the hall during the solo, so it has long settled at -0.5 when
                // the chorus returns.
                if (partEnds(5, PART_SING_ALL2)) {
                    setChorus(true);
                    setSpotlightStat(SPOTLIGHT_STAT_NONE);
                } else {
                    darkenAround(ANTEN_ANTI_TARGET_SOLO4);
                }
                break;
            case PART_SING_ALL2:
                if (partEnds(5, PART_CLEAR)) {
                    setHrStat(HR_STAT_STOP);
                    setChorus(false);
                    setSenseiStat(SENSEI_STAT_STOP);
                    setShikishaStat(SHIKISHA_STAT_STOP);
                } else if (antenLightness2 < 0) {
                    // Ten steps or so bring the lights from -0.5 back up, and std::min keeps the
                    // last one from passing 0. setAnten is used since addAnten cannot lighten.
                    antenLightness2 = std::min(antenLightness2 + 0.05, 0.0);
                    setAnten(antenLightness2, ANTEN_ANTI_TARGET_CLEAR);
                }
                break;
            case PART_CLEAR:
                if (!partEnds(2, PART_END)) break;
                clip("audience").start();
                playSE(SOUND_ID::EFFECT_CLAP_IN_HALL);
                setHrStat(HR_STAT_CLEAR);
                break;
            case PART_BAD: darkenAround(ANTEN_ANTI_TARGET_BAD); break;
            case PART_STOP:
            case PART_END: break;
        }
        // Comes last because it reads two results of this frame: the visibility of the outline set
        // above, and the dimming that the part may just have changed.
        lightThePodium();
    }

    /// Counts one frame of a part that lasts `sec`, or moves on to the next part.
    bool partEnds(double sec, Part next) {
        // The old count is compared, so with F frames to the second a part of 6 seconds returns
        // false for counts 0 to 6F and ends on call 6F + 2. The limit is not rounded, so 3.3
        // seconds works as well.
        if (progressCnt++ <= sec * DEFALT_FPS) return false;
        progressCnt = 0;
        partNo = next;
        return true;
    }

    void darkenAround(const Names& lit) {
        // Runs each frame but acts while the value is above -0.5: -0.1, -0.2, -0.3, -0.4, -0.5,
        // and then no more.
        if (antenLightness2 > ANTEN_LIGHTNESS_MAX) addAnten(antenLightness2 -= 0.1, lit);
    }

    static bool isAmong(const Names& names, const Node& child) { return std::ranges::count(names, child.name()) > 0; }

    /// The hall with its lights down: darker as `lightness` goes from 0 to -1, and blue sooner than red, as a stage
    /// at night looks. Plain darkening turns the warm wood and faces brown.
    static ColorTransform houseLights(double lightness) {
        // Lightness above 0 counts as 0, and it must not go below -1, where a negative base would
        // make std::pow give NaN. At -0.5 half is kept, and the powers make that about 0.41 red,
        // 0.46 green and 0.61 blue; at 0 the three are 1.
        const double kept = 1 + std::min(lightness, 0.0);
        return {std::pow(kept, 1.3), std::pow(kept, 1.12), std::pow(kept, 0.72)};
    }

    void setAnten(double lightness, const Names& lit) {
        for (Node* child : children()) {
            if (child->alpha() == 0) continue;
            // Those on the list get 0, which is their plain colour, so a single call both dims the
            // hall and lights up whoever has joined the list.
            child->setColorTransform(houseLights(isAmong(lit, *child) ? 0 : lightness));
        }
    }

    /// The glow that spills from the waiting spot onto the podium lights whoever stands there in his own colours,
    /// though the hall round him, and the clip he belongs to, stay dim: his figure inside it is lifted back by as much.
    /// The boy in the wig has a lamp of his own on the podium, which gives way to that glow once the spot waits.
    void lightThePodium() {
        const bool glowing = node("spotlight3").visible() && node("spotlight3.missing").visible();
        node("niseshikisha_default.lamp").setVisible(!glowing);
        for (const char* name : {"niseshikisha_default", "shikisha_default"}) {
            auto* who = dynamic_cast<Container*>(&node(name));
            // A node that is not a container has no figures to lift.
            if (who == nullptr) continue;
            // The boy in the wig is lifted whether or not the spot glows. The conductor is lifted
            // only by the glow, and without it gets the default transform, which clears an earlier
            // lift.
            const bool lit = glowing || std::string_view(name) == "niseshikisha_default";
            const ColorTransform lift = lit ? undone(who->colorTransform()) : ColorTransform{};
            for (Node* figure : who->children()) {
                // The figure's own alpha is passed through, so that lifting the colours does not
                // change how opaque it is.
                figure->setColorTransform({lift.redMultiplier, lift.greenMultiplier, lift.blueMultiplier,
                                           figure->alpha(), lift.redOffset, lift.greenOffset, lift.blueOffset});
            }
        }
    }

    /// What, laid under `dim`, gives back the plain colours.
    static ColorTransform undone(const ColorTransform& dim) {
        // A multiplier near 0 cannot be undone and would divide by zero, so it becomes 1.
        // Otherwise, with multiplier 0.5 and offset 10, the lift is 2 and -20: a plain 100 becomes
        // 180, and the dimming turns that into 90 + 10 = 100.
        const auto inverse = [](double multiplier) { return multiplier > 0.001 ? 1 / multiplier : 1.0; };
        const double red = inverse(dim.redMultiplier), green = inverse(dim.greenMultiplier);
        const double blue = inverse(dim.blueMultiplier);
        return {red, green, blue, 1, -dim.redOffset * red, -dim.greenOffset * green, -dim.blueOffset * blue};
    }

    /// Never lightens anything.
    void addAnten(double lightness, const Names& lit) {
        const ColorTransform dim = houseLights(lightness);
        for (Node* child : children()) {
            if (child->alpha() == 0 || isAmong(lit, *child)) continue;
            // Red stands for all three channels, as they fall together with lightness. After the
            // wait the hall has red at 0.41, while the first step asks for 0.87, so the hall is
            // left alone and those who were lit get darker. By the fifth step they have met.
            if (child->colorTransform().redMultiplier >= dim.redMultiplier) child->setColorTransform(dim);
        }
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<5>(const StageContext& context) {
    return std::make_unique<Situation5>(context);
}

}  // namespace trm
