/*
 * Runs a stage in which taps, drops and calls from clips move a hero state and a piano state
 * along. Paper and pencil, in either order, lead to JIGAZOU; the melody on the piano brings down a
 * picture and frees its place; JIGAZOU dropped there gets its used flag. That flag decides which
 * ending a tap on fue_hide brings and also what the eyes show. Changes of hrStat therefore go
 * through setHrStat, which keeps hero, desk and eyes in step.
 */
#include <array>

#include "stages/situation.h"

namespace trm {
namespace {

// The music room's portraits watch the hero fetch his recorder, until they have his self-portrait to look at instead.
class Situation25 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_ENTER,
        HR_STAT_STANDBY,
        HR_STAT_PENCIL,
        HR_STAT_GAYOUSHI,
        HR_STAT_HIRAMEKI,
        HR_STAT_DESK,
        HR_STAT_BAD1,
        HR_STAT_GET_GAYOUSHI,
        HR_STAT_WALK,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_ENTER, {started("hr_enter")}},
        {HR_STAT_STANDBY, {started("hr_standby")}},
        {HR_STAT_PENCIL, {started("hr_pencil")}},
        {HR_STAT_GAYOUSHI, {started("hr_gayoushi")}},
        {HR_STAT_HIRAMEKI, {started("hr_hirameki")}},
        {HR_STAT_DESK, {started("hr_desk")}},
        {HR_STAT_BAD1, {started("hr_bad1")}},
        {HR_STAT_GET_GAYOUSHI, {started("hr_getGayoushi")}},
        {HR_STAT_WALK, {started("hr_walk")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    /// The portraits' look for each state of the hero.
    Actor<HrStat> eyes = actor<HrStat>({
        {HR_STAT_ENTER, {started("eyes_enter")}},
        {HR_STAT_STANDBY, {shown("eyes_standby")}},
        {HR_STAT_PENCIL, {shown("eyes_standby")}},
        {HR_STAT_GAYOUSHI, {shown("eyes_standby")}},
        {HR_STAT_HIRAMEKI, {shown("eyes_standby")}},
        {HR_STAT_DESK, {shown("eyes_draw")}},
        {HR_STAT_BAD1, {started("eyes_bad")}},
        {HR_STAT_GET_GAYOUSHI, {shown("eyes_getGayoushi")}},
        {HR_STAT_CLEAR, {shown("eyes_clear")}},
    });
    // The eyes follow the hero's state until JIGAZOU is used, and from then on get HR_STAT_CLEAR
    // whatever he does. Their table has no row for HR_STAT_WALK and can do without one, since that
    // state is entered only with JIGAZOU used.
    void setHrStat(HrStat stat) {
        hrStat.set(stat);
        node("desk").setVisible(stat != HR_STAT_DESK);
        eyes.set(item("JIGAZOU").used ? HR_STAT_CLEAR : stat);
    }

    enum Oto { OTO_DO1, OTO_RE1, OTO_MI1, OTO_FA1, OTO_SO1, OTO_RA1, OTO_SHI1, OTO_DO2, OTO_RE2 };
    struct Key {
        Oto oto;
        std::string_view path;
        SOUND_ID sound;
    };
    static constexpr Key kKeys[] = {
        {OTO_DO1, "kenban_do1", SOUND_ID::EFFECT_PIANO_DO1},    {OTO_RE1, "kenban_re1", SOUND_ID::EFFECT_PIANO_RE1},
        {OTO_MI1, "kenban_mi1", SOUND_ID::EFFECT_PIANO_MI1},    {OTO_FA1, "kenban_fa1", SOUND_ID::EFFECT_PIANO_FA1},
        {OTO_SO1, "kenban_so1", SOUND_ID::EFFECT_PIANO_SO1},    {OTO_RA1, "kenban_ra1", SOUND_ID::EFFECT_PIANO_RA1},
        {OTO_SHI1, "kenban_shi1", SOUND_ID::EFFECT_PIANO_SHI1}, {OTO_DO2, "kenban_do2", SOUND_ID::EFFECT_PIANO_DO2},
        {OTO_RE2, "kenban_re2", SOUND_ID::EFFECT_PIANO_RE2},
    };
    // The melody in playing order, indexed by gakufuCnt. Its eight entries go with the clips note1
    // to note8, so a longer melody needs more clips.
    static constexpr std::array GAKUFU{OTO_MI1, OTO_SO1, OTO_RA1, OTO_SO1, OTO_MI1, OTO_SO1, OTO_DO2, OTO_DO2};

    enum PianoStat { PIANO_STAT_CLOSED, PIANO_STAT_OPENING, PIANO_STAT_OPENED, PIANO_STAT_CLOSING };
    Actor<PianoStat> pianoStat = actor<PianoStat>({
        {PIANO_STAT_OPENING, {shown("piano_close_btn"), started("piano_fukidashi", "FRAME_OPENING")}},
        {PIANO_STAT_OPENED, {shown("piano_close_btn"), shown("piano_fukidashi")}},
        {PIANO_STAT_CLOSING, {shown("piano_close_btn"), started("piano_fukidashi", "FRAME_CLOSING")}},
    });
    // The keys can be seen in PIANO_STAT_OPENED alone. Every change of state also puts them back
    // on frame 1, so that a key struck just before closing does not reappear in mid-movement.
    void setPianoStat(PianoStat stat) {
        pianoStat.set(stat);
        for (const Key& key : kKeys) {
            clip(key.path).setVisible(stat == PIANO_STAT_OPENED);
            clip(key.path).gotoAndStop(1);
        }
    }

    enum Seal { kStaredAt, kOneOfTheMasters };

    /// The notes of the melody played so far. A wrong key does not set it back.
    std::size_t gakufuCnt = 0;
    // Set at the tap, before the hero's fetching clip has ended. Both the pencil drop and the bad
    // ending go by it.
    bool gayoushiGetFlg = false;
    // Set when the falling clip reports its end, not when the picture is hit. In between,
    // gakki_pict is already hidden but its place still refuses JIGAZOU.
    bool pictFallFlg = false;

    // In these three states the hero waits for the player. The others are ended by a call from a
    // clip or belong to an ending.
    bool takesTaps() const override { return hrStat.is(HR_STAT_STANDBY, HR_STAT_GAYOUSHI, HR_STAT_PENCIL); }

    void setUp() override {
        // Must come before the setHrStat call below, which already looks up JIGAZOU.
        initItems({"PENCIL", "JIGAZOU"});
        onTap("gakki_pict", [this] { clip("gakki_pict").start(); });
        onTap("gayoushi", &Situation25::event_gayoushi);
        onTap("piano", [this] { setPianoStat(PIANO_STAT_OPENING); });
        onTap("fue_hide", &Situation25::event_fue_hide);
        onTap("piano_close_btn", [this] {
            // The button is also on view while the bubble opens and closes, so the state is
            // checked here; a second tap cannot start the closing again.
            if (pianoStat == PIANO_STAT_OPENED) setPianoStat(PIANO_STAT_CLOSING);
        });
        for (const Key& key : kKeys) onTap(key.path, [this, key] { strike(key); });

        guardDropsLikeTaps();
        onDrop("PENCIL", "hr_area", [this] {
            // Whichever of the two comes second brings HR_STAT_HIRAMEKI. With the pencil first he
            // waits in HR_STAT_PENCIL, and call_endHrGetGayoushi later finds it used; with the
            // paper first he waits in HR_STAT_GAYOUSHI until this drop.
            setHrStat(gayoushiGetFlg ? HR_STAT_HIRAMEKI : HR_STAT_PENCIL);
            return Drop::usedUp;
        });
        onDrop("JIGAZOU", "pict_area", &Situation25::hangSelfPortrait);

        onCall("call_endHrEnter", [this] { setHrStat(HR_STAT_STANDBY); });
        onCall("call_endHrGetGayoushi", [this] {
            setHrStat(item("PENCIL").used ? HR_STAT_HIRAMEKI : HR_STAT_GAYOUSHI);
            node("gayoushi").hide();
        });
        onCall("call_endHrHirameki", [this] { setHrStat(HR_STAT_DESK); });
        onCall("call_endHrDraw", [this] {
            setHrStat(HR_STAT_STANDBY);
            pickUp("JIGAZOU");
            node("pencil_onDesk").show();
        });
        onCall("call_openedPianoFukidashi", [this] { setPianoStat(PIANO_STAT_OPENED); });
        onCall("call_closedPianoFukidashi", [this] { setPianoStat(PIANO_STAT_CLOSED); });
        onCall("call_hitOnpu", &Situation25::call_hitOnpu);
        onCall("call_endPictFall", [this] { pictFallFlg = true; });
        onCall("call_endHrKizuki", [this] {
            clip("yajirushi").gotoAndStop(1);
            node("yajirushi").hide();
        });
        onCall("call_endHrWalk", [this] { setHrStat(HR_STAT_CLEAR); });
        onCall("call_fueGet", [this] { node("fue_hide").hide(); });

        setHrStat(HR_STAT_ENTER);
        setPianoStat(PIANO_STAT_CLOSED);
        grantSilently("PENCIL");
        for (auto path : {"gayoushi_onDesk", "pencil_onDesk", "jigazou_onWall"}) node(path).hide();
        for (auto path : {"hito_pict1", "hito_pict2", "hito_pict3", "hito_pict4"}) clip(path).start();
    }

    void event_gayoushi() {
        if (gayoushiGetFlg) return;
        gayoushiGetFlg = true;
        setHrStat(HR_STAT_GET_GAYOUSHI);
    }

    void strike(const Key& key) {
        checkGakufu(key.oto);
        clip(key.path).start();
        playSE(key.sound);
    }

    void checkGakufu(Oto oto) {
        // The size test has to come first, as GAKUFU[8] would be read past the end once all eight
        // notes are played. With gakufuCnt at 1 the next note is OTO_SO1: OTO_RA1 changes nothing,
        // while OTO_SO1 raises the count to 2 and starts note2.
        if (gakufuCnt == GAKUFU.size() || oto != GAKUFU[gakufuCnt]) return;
        clip("note" + std::to_string(++gakufuCnt)).start();  // not content
    }

    void call_hitOnpu() {
        // The place is about to come free: a cross still on it would say the opposite.
        clip("pict_refused").gotoAndStop(1);
        node("pict_refused").hide();
        clip("gakki_pict").stop();
        node("gakki_pict").hide();
        clip("gakki_pict_fall").start();
        // The picture falls in any case, but with the piano closed or closing there is nothing
        // left to shut, and the hit sound is skipped as well.
        if (pianoStat.is(PIANO_STAT_CLOSING, PIANO_STAT_CLOSED)) return;
        setPianoStat(PIANO_STAT_CLOSING);
        playSE(SOUND_ID::EFFECT_HIT2);
    }

    Drop hangSelfPortrait() {
        if (!pictFallFlg) {
            // While the picture is falling the portrait just comes back, with no cross over the place being freed.
            if (node("gakki_pict").visible()) {
                clip("pict_refused").start();
                clip("gakki_pict").start();
            }
            return Drop::stays;
        }
        item("JIGAZOU").used = true;  // already now, since the eyes go by it
        node("jigazou_onWall").show();
        clip("jigazou_onWall").start();  // the glove carries it up and hangs it
        // Sets the state he is already in, for the sake of the eyes: they are worked out again
        // and, with the used flag now true, turn to HR_STAT_CLEAR.
        setHrStat(hrStat);
        return Drop::usedUp;
    }

    void event_fue_hide() {
        clip("yajirushi").start();
        if (item("JIGAZOU").used) {
            setHrStat(HR_STAT_WALK);
            toClear(0, 6.5, {kOneOfTheMasters});
            return;
        }
        setHrStat(HR_STAT_BAD1);
        // Without JIGAZOU taken, the desk shows just what he had been given so far. Once it is
        // drawn, call_endHrDraw has already put the pencil there.
        if (!item("JIGAZOU").taken) {
            node("gayoushi_onDesk").setVisible(gayoushiGetFlg);
            node("pencil_onDesk").setVisible(item("PENCIL").used);
        }
        toGameOver(0, 11.5, {kStaredAt});
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<25>(const StageContext& context) {
    return std::make_unique<Situation25>(context);
}

}  // namespace trm
