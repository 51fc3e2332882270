/*
 * The hero's pose, hrStat, is the centre of the stage, and it is derived from which umbrellas are
 * marked as used on him. Tapping the cat makes it run out or hide, and the end of each run turns
 * him away or back to the front. While he is turned away, his own umbrella can be taken from
 * behind him. The go button then ends the stage: with one umbrella he runs off and loses, with two
 * he wins. Handing either umbrella to the heroine is a third way to lose.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// Rain after school, and the heroine has no umbrella. Sharing one is more than the hero can bear, so he needs two: the
// one in the stand, and his own, which can be reached only while he turns round to the cat.
class Situation4 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_BACK,
        HR_STAT_BINIRUKASA,
        HR_STAT_BAD1_AWATE,
        HR_STAT_BAD1_NIGERU,
        HR_STAT_BACK_OPENED,
        HR_STAT_BACK_OPENED_KASA,
        HR_STAT_ORITATAMIKASA,
        HR_STAT_2KASA,
        HR_STAT_BAD1_AWATE_ORITATAMIKSASA,
        HR_STAT_CLEAR,
        HR_STAT_SHONBORI,
        HR_STAT_SHONBORI_BINIRUKASA,
        HR_STAT_SHONBORI_ORITATAMIKASA
    };
    // Some poses share a clip. 2KASA holds hr_2kasa on frame 1 and CLEAR plays it; the two
    // SHONBORI poses with an umbrella both play hr_shonbori_kasa, and showHisUmbrellas picks the
    // umbrella in it. The go button belongs to the three front poses that hold something.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {shown("hr_default")}},
        {HR_STAT_BACK, {held("hr_back", "FRAME_BACK")}},
        {HR_STAT_BACK_OPENED, {held("hr_back", "FRAME_OPENED")}},
        {HR_STAT_BACK_OPENED_KASA, {held("hr_back", "FRAME_OPENED_KASA")}},
        {HR_STAT_BINIRUKASA, {shown("hr_binirukasa"), shown("go_btn")}},
        {HR_STAT_ORITATAMIKASA, {shown("hr_oritatamikasa"), shown("go_btn")}},
        {HR_STAT_2KASA, {held("hr_2kasa", 1), shown("go_btn")}},
        {HR_STAT_BAD1_AWATE, {started("hr_awate_binirukasa")}},
        {HR_STAT_BAD1_AWATE_ORITATAMIKSASA, {started("hr_awate_oritatamikasa")}},
        {HR_STAT_BAD1_NIGERU, {started("hr_nigeru")}},
        {HR_STAT_CLEAR, {started("hr_2kasa")}},
        {HR_STAT_SHONBORI, {started("hr_shonbori")}},
        {HR_STAT_SHONBORI_BINIRUKASA, {started("hr_shonbori_kasa")}},
        {HR_STAT_SHONBORI_ORITATAMIKASA, {started("hr_shonbori_kasa")}},
    });
    void setHrStat(HrStat stat) {
        hrStat.set(stat);
        // Runs after the change, because it reads the new hrStat as well as the used flags.
        // Callers must therefore mark an umbrella as used before they set the pose.
        showHisUmbrellas();
    }

    enum DoorStat { DOOR_STAT_CLOSED, DOOR_STAT_OPENED };
    Actor<DoorStat> doorStat = actor<DoorStat>({
        {DOOR_STAT_CLOSED, {shown("door_closed")}},
        {DOOR_STAT_OPENED, {started("door_opened"), SOUND_ID::EFFECT_DOOR1}},
    });
    void setDoorStat(DoorStat stat) { doorStat.set(stat); }

    // It begins in hiding, with no run to get there.
    enum CatStat { CAT_STAT_HIDE, CAT_STAT_TOUJOU, CAT_STAT_CLEAR1, CAT_STAT_CLEAR2 };
    Actor<CatStat> catStat = actor<CatStat>({
        {CAT_STAT_HIDE, {started("cat_mc", "FRAME_HIDE")}},
        {CAT_STAT_TOUJOU, {started("cat_mc", "FRAME_TOUJOU"), SOUND_ID::EFFECT_MEW}},
        {CAT_STAT_CLEAR1, {started("cat_clear")}},
        {CAT_STAT_CLEAR2, {started("cat_clear2")}},
    });
    void setCatStat(CatStat stat) {
        // A repeated state neither restarts the run nor hides the button.
        if (catStat == stat) return;
        // He is about to turn, so he cannot be sent off during a run. The button comes back with
        // the front pose that call_endNekoHide sets.
        node("go_btn").hide();
        catStat.set(stat);
    }

    enum MadonnaStat {
        MADONNA_STAT_DEFAULT,
        MADONNA_STAT_FURIMUKI,
        MADONNA_STAT_MIOKURI1,
        MADONNA_STAT_MIOKURI2,
        MADONNA_STAT_CLEAR,
        MADONNA_STAT_KAERU_ORITATAMIKASA,
        MADONNA_STAT_KAERU_BINIRUKASA
    };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_DEFAULT, {started("madonna_default")}},
        {MADONNA_STAT_FURIMUKI, {started("madonna_furimuki")}},
        {MADONNA_STAT_MIOKURI1, {started("madonna_miokuri1")}},
        {MADONNA_STAT_MIOKURI2, {started("madonna_miokuri2")}},
        {MADONNA_STAT_CLEAR, {started("madonna_clear")}},
        {MADONNA_STAT_KAERU_ORITATAMIKASA, {started("madonna_kaeru_oritatamikasa")}},
        {MADONNA_STAT_KAERU_BINIRUKASA, {started("madonna_kaeru_binirukasa")}},
    });
    void setMadonnaStat(MadonnaStat stat) { madonnaStat.set(stat); }

    enum Seal { kRanAway, kLeftBehind, kOneEach };

    void setUp() override {
        initItems({"BINIRUKASA", "ORITATAMIKASA"});
        onTap("go_btn", &Situation4::event_go_btn);
        onTap("door_closed", [this] { setDoorStat(DOOR_STAT_OPENED); });
        onTap("binirukasa", [this] { pickUp("BINIRUKASA", "binirukasa"); });
        onTap("cat_mc", &Situation4::event_cat_mc);
        onTap("hr_back", &Situation4::event_hr_back);
        for (const auto& [id, goingHome] : {std::pair{"BINIRUKASA", MADONNA_STAT_KAERU_BINIRUKASA},
                                            {"ORITATAMIKASA", MADONNA_STAT_KAERU_ORITATAMIKASA}}) {
            // The captures are copies because the pair is gone by the time of the drop; the id
            // still points to a string literal, which lives on.
            onDrop(id, "hr_area", [this, id = id] { return giveToHero(id); });
            onDrop(id, "madonna_area", [this, stat = goingHome] { return giveToMadonna(stat); });
        }

        onCall("call_madonnaKizuki", [this] { setMadonnaStat(MADONNA_STAT_FURIMUKI); });
        onCall("call_endHrAwate", [this] {
            setHrStat(HR_STAT_BAD1_NIGERU);
            setMadonnaStat(MADONNA_STAT_MIOKURI1);
        });
        onCall("call_madonnaMiokuri", [this] { setMadonnaStat(MADONNA_STAT_MIOKURI2); });
        // A run of the cat that an ending has overtaken no longer turns him.
        onCall("call_endNekoToujou", [this] {
            if (!endingPending()) setHrStat(HR_STAT_BACK);
        });
        onCall("call_endNekoHide", [this] {
            if (!endingPending()) setHrStat(frontPose());
        });
        onCall("call_endHrClear", [this] { setCatStat(CAT_STAT_CLEAR2); });
        onCall("call_startMadonnaKaeru", [this] { clip("shock_eff").start(); });
        onCall("call_endMadonnaKaeru", &Situation4::call_endMadonnaKaeru);

        // Has to follow initItems, since setHrStat looks up both umbrellas.
        setHrStat(HR_STAT_DEFAULT);
        setDoorStat(DOOR_STAT_CLOSED);
        setMadonnaStat(MADONNA_STAT_DEFAULT);
        clip("rain_eff").start();
        clip("hamon_eff").start();
    }

    /// Facing the heroine, with the umbrellas that he has been given.
    HrStat frontPose() const {
        const bool folding = item("ORITATAMIKASA").used;
        // The vinyl umbrella alone gives BINIRUKASA, the folding one alone ORITATAMIKASA, both
        // 2KASA and neither DEFAULT.
        if (item("BINIRUKASA").used) return folding ? HR_STAT_2KASA : HR_STAT_BINIRUKASA;
        return folding ? HR_STAT_ORITATAMIKASA : HR_STAT_DEFAULT;
    }

    bool facesAway() const { return hrStat.is(HR_STAT_BACK, HR_STAT_BACK_OPENED, HR_STAT_BACK_OPENED_KASA); }

    /// In the poses that serve for either umbrella.
    void showHisUmbrellas() {
        // Seen from behind, the vinyl umbrella changes to binirukasa_tatami once he has the
        // folding one too. The running pose needs a choice of just two frames, because he runs off
        // with a single umbrella.
        const bool vinyl = item("BINIRUKASA").used;
        const bool folding = item("ORITATAMIKASA").used;
        node("hr_back.oritatamikasa").setVisible(folding);
        node("hr_back.binirukasa").setVisible(vinyl && !folding);
        node("hr_back.binirukasa_tatami").setVisible(vinyl && folding);
        clip("hr_nigeru.kasatobasi").gotoAndStop(vinyl ? "FRAME_BINIRUKASA" : "FRAME_ORITATAMIKASA");
        clip("hr_shonbori_kasa.kasa")
            .gotoAndStop(hrStat == HR_STAT_SHONBORI_BINIRUKASA ? "FRAME_BINIRUKASA" : "FRAME_ORITATAMIKASA");
    }

    void event_go_btn() {
        clip("go_pressed").start();
        // The losing branches differ in pose and in game-over slot, 0 or 1, but share one seal.
        // Poses other than these three get the press and the sound and no ending.
        if (hrStat == HR_STAT_BINIRUKASA) {
            setHrStat(HR_STAT_BAD1_AWATE);
            toGameOver(0, 7.5, {kRanAway});
        } else if (hrStat == HR_STAT_ORITATAMIKASA) {
            setHrStat(HR_STAT_BAD1_AWATE_ORITATAMIKSASA);
            toGameOver(1, 7.5, {kRanAway});
        } else if (hrStat == HR_STAT_2KASA) {
            setHrStat(HR_STAT_CLEAR);
            setMadonnaStat(MADONNA_STAT_CLEAR);
            toClear(0, 10, {kOneEach});
            setCatStat(CAT_STAT_CLEAR1);
        }
        playSE(SOUND_ID::EFFECT_DECISITON);
    }

    void event_cat_mc() {
        // The state flips at once, not when the run ends, so a second tap sends the cat back in
        // mid-run.
        if (doorStat == DOOR_STAT_OPENED) setCatStat(catStat == CAT_STAT_HIDE ? CAT_STAT_TOUJOU : CAT_STAT_HIDE);
    }

    void event_hr_back() {
        // Taps go round in steps: BACK opens to BACK_OPENED_KASA, the next tap takes the umbrella
        // and leaves BACK_OPENED, and one more closes to BACK. After that it opens empty, because
        // the item is marked as taken.
        if (hrStat == HR_STAT_BACK_OPENED_KASA) {
            if (pickUp("ORITATAMIKASA")) setHrStat(HR_STAT_BACK_OPENED);
            return;
        }
        const HrStat opened = item("ORITATAMIKASA").taken ? HR_STAT_BACK_OPENED : HR_STAT_BACK_OPENED_KASA;
        setHrStat(hrStat == HR_STAT_BACK ? opened : HR_STAT_BACK);
        playSE(SOUND_ID::EFFECT_KACHI);
    }

    Drop giveToHero(std::string_view id) {
        if (hrStat == HR_STAT_BACK_OPENED_KASA) return Drop::tryNext;
        item(id).used = true;
        // While he faces away he keeps his pose, and setting it again merely refreshes the
        // umbrellas drawn on it. Given both in that position, he turns round in 2KASA when the cat
        // hides.
        setHrStat(facesAway() ? hrStat : frontPose());
        playSE(SOUND_ID::EFFECT_KASA);
        return Drop::usedUp;
    }

    Drop giveToMadonna(MadonnaStat goingHome) {
        // An ending stops the cat's runs from turning him, so he has to be brought to the front
        // here.
        if (facesAway()) setHrStat(frontPose());
        setMadonnaStat(goingHome);
        clip("hr_default").stop();
        toGameOver(2, 5.5, {kLeftBehind});
        // Comes after the pose, which may just have shown the button again.
        node("go_btn").hide();
        playSE(SOUND_ID::EFFECT_KASA);
        return Drop::usedUp;
    }

    void call_endMadonnaKaeru() {
        // His pose tells what he was left with. She has taken one umbrella, so he holds one or
        // none, and none falls to the default.
        switch (hrStat) {
            case HR_STAT_BINIRUKASA: return setHrStat(HR_STAT_SHONBORI_BINIRUKASA);
            case HR_STAT_ORITATAMIKASA: return setHrStat(HR_STAT_SHONBORI_ORITATAMIKASA);
            default: return setHrStat(HR_STAT_SHONBORI);
        }
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<4>(const StageContext& context) {
    return std::make_unique<Situation4>(context);
}

}  // namespace trm
