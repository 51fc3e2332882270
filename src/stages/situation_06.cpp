/*
 * Plays a stage in which each figure or prop has an actor, a small state machine whose rows say
 * what to show or run in each state. Taps and drops change these states, and named calls then
 * carry a scene on to its end. Both paints in the box set the hero to work, and a tap on him then
 * starts the clear ending; three taps, water or the brush start a bad one. Both kinds of ending
 * meet in gatherRound and close in giveVerdict, which tells them apart by isToClear and the hero's
 * state.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// The art class. The hero lets nobody see his picture until it is finished, and for that he needs purple:
// the apple for the model brings out the red paint, and red and blue go into his paint box.
class Situation6 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_IYAIYA,
        HR_STAT_YABURE,
        HR_STAT_CRY,
        HR_STAT_WATER,
        HR_STAT_FUDE,
        HR_STAT_SHIAGE,
        HR_STAT_CLEAR,
        HR_STAT_TRM
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_IYAIYA, {started("hr_iyaiya")}},
        {HR_STAT_YABURE, {started("hr_yabure")}},
        {HR_STAT_CRY, {started("hr_cry")}},
        {HR_STAT_WATER, {started("hr_water")}},
        {HR_STAT_FUDE, {started("hr_fude")}},
        {HR_STAT_SHIAGE, {started("hr_shiage")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_TRM, {started("hr_trm")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MadonnaStat { MADONNA_STAT_PICT, MADONNA_STAT_YORISOI, MADONNA_STAT_NAGEKI, MADONNA_STAT_HAPPY };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_PICT, {shown("madonna_pict")}},
        {MADONNA_STAT_YORISOI, {started("madonna_yorisoi")}},
        {MADONNA_STAT_NAGEKI, {shown("madonna_nageki")}},
        {MADONNA_STAT_HAPPY, {started("madonna_happy")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum IinchoStat { IINCHO_STAT_PICT, IINCHO_STAT_PAUSE, IINCHO_STAT_RINGO, IINCHO_STAT_HINAN, IINCHO_STAT_KANSHIN };
    // PAUSE and RINGO are two frames of one clip, iincho_ringo, which is also the area that takes
    // the apple.
    Actor<IinchoStat> iinchoStat = actor<IinchoStat>({
        {IINCHO_STAT_PICT, {shown("iincho_pict")}},
        {IINCHO_STAT_PAUSE, {held("iincho_ringo", "FRAME_PAUSE")}},
        {IINCHO_STAT_RINGO, {held("iincho_ringo", "FRAME_RINGO")}},
        {IINCHO_STAT_HINAN, {started("iincho_hinan")}},
        {IINCHO_STAT_KANSHIN, {started("iincho_kanshin")}},
    });
    void setIinchoStat(IinchoStat stat) { iinchoStat.set(stat); }

    enum SpoconStat {
        SPOCON_STAT_PAINTING,
        SPOCON_STAT_SHOW,
        SPOCON_STAT_SHIAGE,
        SPOCON_STAT_HINAN,
        SPOCON_STAT_HINAN2,
        SPOCON_STAT_KANSHIN
    };
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_PAINTING, {started("spocon_painting")}},
        {SPOCON_STAT_SHOW, {started("spocon_show")}},
        {SPOCON_STAT_SHIAGE, {started("spocon_shiage")}},
        {SPOCON_STAT_HINAN, {started("spocon_hinan")}},
        {SPOCON_STAT_HINAN2, {started("spocon_hinan2")}},
        {SPOCON_STAT_KANSHIN, {started("spocon_kanshin")}},
    });
    // Both clips go back to frame 1 before the switch, not after it: PAINTING and SHIAGE each
    // start one of the two, and a later rewind would halt the clip just started.
    void setSpoconStat(SpoconStat stat) {
        clip("spocon_painting").gotoAndStop(1);
        clip("spocon_shiage").gotoAndStop(1);
        spoconStat.set(stat);
    }

    enum HintmobuStat { HINTMOBU_STAT_ON, HINTMOBU_STAT_OFF };
    Actor<HintmobuStat> hintmobuStat = actor<HintmobuStat>({
        {HINTMOBU_STAT_ON, {held("hintmobu", "FRAME_ON")}},
        {HINTMOBU_STAT_OFF, {held("hintmobu", "FRAME_OFF")}},
    });
    void setHintMobuStat(HintmobuStat stat) { hintmobuStat.set(stat); }

    enum FruitsStat { FRUITS_STAT_DEFAULT, FRUITS_STAT_LOST_RINGO };
    Actor<FruitsStat> fruitsStat = actor<FruitsStat>({
        {FRUITS_STAT_DEFAULT, {held("fruits_mc", "FRAME_DEFAULT")}},
        {FRUITS_STAT_LOST_RINGO, {held("fruits_mc", "FRAME_LOST_RINGO")}},
    });
    void setFruitsStat(FruitsStat stat) { fruitsStat.set(stat); }

    enum PaintRedStat { PAINT_RED_NONE, PAINT_RED_ONTABLE, PAINT_RED_ITEM, PAINT_RED_INBOX };
    // The lambdas read paintBlueStat, which is declared further down, so no state may be set
    // before the constructor has finished; setUp makes the first sets. They also count on the
    // actor already holding its new state while the row runs, because updatePaintsBox asks both
    // actors and is not told what changed.
    Actor<PaintRedStat> paintRedStat = actor<PaintRedStat>({
        {PAINT_RED_NONE, {[this] { updatePaintsBox(); }}},
        {PAINT_RED_ONTABLE, {shown("paints_red")}},
        {PAINT_RED_INBOX, {[this] { updatePaintsBox(); }}},
    });
    void setPaintRedStat(PaintRedStat stat) { paintRedStat.set(stat); }

    enum PaintBlueStat { PAINT_BLUE_NONE, PAINT_BLUE_ONTABLE, PAINT_BLUE_ITEM, PAINT_BLUE_INBOX };
    // NONE has no row here, so taking the blue paint away does not redraw the box. Whoever sets it
    // has to see to the redraw, for example by setting red to NONE afterwards.
    Actor<PaintBlueStat> paintBlueStat = actor<PaintBlueStat>({
        {PAINT_BLUE_ONTABLE, {shown("paints_blue")}},
        {PAINT_BLUE_INBOX, {[this] { updatePaintsBox(); }}},
    });
    void setPaintBlueStat(PaintBlueStat stat) { paintBlueStat.set(stat); }

    enum Seal { kTorn, kDrenched, kScribbled, kReproached, kSpoconsPicture, kAdmired };
    static constexpr int HR_TAP_CNT_MAX = 3;
    // Counts the taps that found the hero in his default state. Nothing in the class sets it back,
    // so they add up however much happens between them.
    int hrTapCnt = 0;

    void setUp() override {
        initItems({"BAKETSU", "BRUSH", "PAINTS_RED", "PAINTS_BLUE", "RINGO"});
        answerTaps();
        answerDrops();
        answerHero();
        answerClass();

        setIinchoStat(IINCHO_STAT_PAUSE);
        setHintMobuStat(HINTMOBU_STAT_OFF);
        setMadonnaStat(MADONNA_STAT_PICT);
        setFruitsStat(FRUITS_STAT_DEFAULT);
        setPaintBlueStat(PAINT_BLUE_ONTABLE);
        // Red follows blue because its NONE row redraws the box at once and reads the blue state
        // for that. With blue on the table the box gets FRAME_DEFAULT.
        setPaintRedStat(PAINT_RED_NONE);
        setSpoconStat(SPOCON_STAT_PAINTING);
        setHrStat(HR_STAT_DEFAULT);
        node("gauge_mc").hide();
        // Goes with IINCHO_STAT_PAUSE, set above; the tap on iincho_pict makes the same pair of
        // changes.
        node("pict_iincho_put").show();
    }

    void answerTaps() {
        onTap("hintmobu",
              [this] { setHintMobuStat(hintmobuStat == HINTMOBU_STAT_ON ? HINTMOBU_STAT_OFF : HINTMOBU_STAT_ON); });
        onTap("hr_default", &Situation6::event_hr_default);
        // Leaving SHIAGE before toClear means that a second tap fails the test and cannot start
        // the ending twice.
        onTap("hr_shiage", [this] {
            if (hrStat != HR_STAT_SHIAGE) return;
            setHrStat(HR_STAT_CLEAR);
            toClear(0, 7, {kAdmired});
        });
        onTap("iincho_pict", [this] {
            if (iinchoStat != IINCHO_STAT_PICT) return;
            setIinchoStat(IINCHO_STAT_PAUSE);
            node("pict_iincho_put").show();
        });
        onTap("spocon_painting", [this] {
            if (spoconStat == SPOCON_STAT_PAINTING) setSpoconStat(SPOCON_STAT_SHOW);
            grantSeal(kSpoconsPicture);
        });
        onTap("baketsu_mc", [this] { pickUp("BAKETSU", "baketsu_mc"); });
        onTap("brush_mc", [this] { pickUp("BRUSH", "brush_mc"); });
        // The state is tested first, so an empty fruit bowl does not hand out a second apple, and
        // the picture changes only if pickUp succeeded.
        onTap("fruits_mc", [this] {
            if (fruitsStat == FRUITS_STAT_DEFAULT && pickUp("RINGO")) setFruitsStat(FRUITS_STAT_LOST_RINGO);
        });
        onTap("paints_red", [this] {
            if (pickUp("PAINTS_RED")) setPaintRedStat(PAINT_RED_ITEM);
        });
        onTap("paints_blue", [this] {
            if (pickUp("PAINTS_BLUE")) setPaintBlueStat(PAINT_BLUE_ITEM);
        });
    }

    void answerDrops() {
        // For drops that cannot be refused: the effect runs and the item is used up. The effect is
        // moved into the handler, which outlives this method's locals. Drops that depend on
        // somebody's state go through onDrop directly and choose their own result.
        const auto always = [this](std::string_view id, std::string_view area, std::function<void()> effect) {
            onDrop(id, area, [effect = std::move(effect)] {
                effect();
                return Drop::usedUp;
            });
        };
        always("RINGO", "fruits_mc", [this] {
            setFruitsStat(FRUITS_STAT_DEFAULT);
            letGo("ringo_let_go");
        });
        onDrop("RINGO", "iincho_ringo", &Situation6::giveRingo);
        always("BRUSH", "brush_area", [this] {
            node("brush_mc").show();
            letGo("brush_let_go");
        });
        onDrop("BRUSH", "hr_area", &Situation6::scribbleOnHim);
        always("BAKETSU", "baketsu_mc", [this] {
            node("baketsu_mc").show();
            letGo("bucket_let_go");
        });
        onDrop("BAKETSU", "hr_area", &Situation6::drenchHim);
        always("PAINTS_RED", "paints_area", [this] {
            setPaintRedStat(PAINT_RED_ONTABLE);
            letGo("red_let_go");
        });
        always("PAINTS_BLUE", "paints_area", [this] {
            setPaintBlueStat(PAINT_BLUE_ONTABLE);
            letGo("blue_let_go");
        });
        // A paint dropped on the hero counts as put into his box, so both areas lead to the same
        // state.
        for (const char* area : {"paintsBox_mc", "hr_area"}) {
            always("PAINTS_RED", area, [this] { setPaintRedStat(PAINT_RED_INBOX); });
            always("PAINTS_BLUE", area, [this] { setPaintBlueStat(PAINT_BLUE_INBOX); });
        }
    }

    void answerHero() {
        onCall("call_endHrIyaiya", [this] {
            // The second paint may have set him to work meanwhile.
            if (hrStat == HR_STAT_IYAIYA) setHrStat(HR_STAT_DEFAULT);
            node("gauge_mc").hide();
        });
        onCall("call_yabure", [this] {
            clip("yabure_mc").start();
            node("gauge_mc").hide();
            playSE(SOUND_ID::EFFECT_YABURE);
        });
        // The state has to stay CRY from here until giveVerdict, which reads it to choose the
        // spocon's reaction.
        onCall("call_endHrYabure", [this] {
            setHrStat(HR_STAT_CRY);
            node("gauge_mc").hide();
        });
        onCall("call_endHrCry", [this] { setMadonnaStat(MADONNA_STAT_YORISOI); });
        onCall("call_endHrWater", &Situation6::grieve);
        onCall("call_endHrFude", &Situation6::grieve);
        // Blue goes first because its NONE row does not exist and red's redraws the box. The other
        // way round, red would draw FRAME_BLUE while blue was still in the box, and nothing would
        // clear it afterwards.
        onCall("call_hrGetPaints", [this] {
            setPaintBlueStat(PAINT_BLUE_NONE);
            setPaintRedStat(PAINT_RED_NONE);
        });
        onCall("call_endHrClear", [this] { setMadonnaStat(MADONNA_STAT_HAPPY); });
    }

    void answerClass() {
        onCall("call_endSpoconShow", [this] {
            // The apple may have set him to finishing meanwhile.
            if (spoconStat == SPOCON_STAT_SHOW) setSpoconStat(SPOCON_STAT_PAINTING);
        });
        // Which of the two clips is running depends on whether the apple has been given, so both
        // are stopped. stop() is used here rather than setSpoconStat, which would send them back
        // to frame 1.
        onCall("call_endMadonnaYorisoi", [this] {
            gatherRound();
            clip("spocon_painting").stop();
            clip("spocon_shiage").stop();
        });
        onCall("call_endMadonnaHappy", &Situation6::gatherRound);
        // The hero changes only in the clear ending. In a bad one his state must survive, since
        // giveVerdict still asks whether he is crying.
        onCall("call_endMobuRight", [this] {
            clip("mobu_left").start();
            if (isToClear()) setHrStat(HR_STAT_TRM);
        });
        onCall("call_endMobuLeft", &Situation6::giveVerdict);
    }

    void event_hr_default() {
        if (hrTapCnt >= HR_TAP_CNT_MAX || hrStat != HR_STAT_DEFAULT) return;
        playSE(SOUND_ID::EFFECT_PUYON);
        // Taps one and two give 1 and 2, both below 3, so he only fends them off; the third gives
        // 3 and tears the picture. The gauge uses the same count, hence FRAME_PLAY1 to
        // FRAME_PLAY3.
        if (++hrTapCnt < HR_TAP_CNT_MAX) {
            setHrStat(HR_STAT_IYAIYA);
        } else {
            setHrStat(HR_STAT_YABURE);
            toGameOver(0, 10, {kTorn, kReproached});
        }
        node("gauge_mc").show();
        clip("gauge_mc._in").gotoAndPlay("FRAME_PLAY" + std::to_string(hrTapCnt));  // not content
    }

    // The apple is taken only in PAUSE. It puts the red paint on the table, without which the box
    // can never turn purple, and moves the spocon on to SHIAGE, which is why call_endSpoconShow
    // checks the state before sending him back to painting.
    Drop giveRingo() {
        if (iinchoStat != IINCHO_STAT_PAUSE) return Drop::stays;
        setIinchoStat(IINCHO_STAT_RINGO);
        setPaintRedStat(PAINT_RED_ONTABLE);
        clip("palette_spocon").gotoAndStop("FRAME_PURPLE");
        setSpoconStat(SPOCON_STAT_SHIAGE);
        return Drop::usedUp;
    }

    // Refused unless the hero is in his default state, so the bucket stays with the player while
    // he is busy, crying or finishing. scribbleOnHim keeps the same rule, and so neither can start
    // a second ending over the first.
    Drop drenchHim() {
        if (hrStat != HR_STAT_DEFAULT) return Drop::stays;
        playSE(SOUND_ID::EFFECT_WATER);
        setHrStat(HR_STAT_WATER);
        toGameOver(1, 5.5, {kDrenched, kReproached});
        return Drop::usedUp;
    }

    Drop scribbleOnHim() {
        if (hrStat != HR_STAT_DEFAULT) return Drop::stays;
        setHrStat(HR_STAT_FUDE);
        toGameOver(2, 6, {kScribbled, kReproached});
        return Drop::usedUp;
    }

    // Derives the box's frame from both paint states, so the order in which the paints arrive does
    // not matter. Red alone gives FRAME_RED, blue alone FRAME_BLUE, neither FRAME_DEFAULT.
    void updatePaintsBox() {
        const bool red = paintRedStat == PAINT_RED_INBOX;
        const bool blue = paintBlueStat == PAINT_BLUE_INBOX;
        Clip& box = clip("paintsBox_mc");
        if (red && blue) {
            box.gotoAndStop("FRAME_PURPLE");
            // This runs inside the set() of the paint that came second and changes the hero as
            // well, even in the middle of HR_STAT_IYAIYA.
            setHrStat(HR_STAT_SHIAGE);
        } else {
            box.gotoAndStop(red ? "FRAME_RED" : blue ? "FRAME_BLUE" : "FRAME_DEFAULT");
        }
    }

    // What is put back is seen to be let go of in its place, not to appear there. There is only the one glove: putting
    // the next thing back takes it off the last.
    void letGo(std::string_view glove) {
        for (const char* other : {"bucket_let_go", "ringo_let_go", "red_let_go", "blue_let_go", "brush_let_go"}) {
            // One side is a string_view, so the comparison is by characters and not by address.
            // The chosen clip is left out because start() below deals with it.
            if (other != glove) clip(other).gotoAndStop(1);
        }
        clip(glove).start();
    }

    // NAGEKI is a still picture, so the class is called together right here. YORISOI and HAPPY are
    // animations, and for them gatherRound waits for the call at their end.
    void grieve() {
        setMadonnaStat(MADONNA_STAT_NAGEKI);
        gatherRound();
    }

    // Starts the closing sequence: mobu_right, then mobu_left on call_endMobuRight, then
    // giveVerdict on call_endMobuLeft.
    void gatherRound() {
        node("mobu").hide();
        node("hintmobu").hide();
        clip("mobu_right").start();
    }

    void giveVerdict() {
        if (isToClear()) {
            setIinchoStat(IINCHO_STAT_KANSHIN);
            setSpoconStat(SPOCON_STAT_KANSHIN);
        } else {
            setIinchoStat(IINCHO_STAT_HINAN);
            // CRY is reached only through the torn picture; after water or the brush the hero is
            // still in WATER or FUDE, which gives HINAN2.
            setSpoconStat(hrStat == HR_STAT_CRY ? SPOCON_STAT_HINAN : SPOCON_STAT_HINAN2);
        }
    }
};

}  // namespace

// Situation6 has internal linkage, so other source files can create it only through this
// specialization.
template <>
std::unique_ptr<Situation> makeStage<6>(const StageContext& context) {
    return std::make_unique<Situation6>(context);
}

}  // namespace trm
