#include <algorithm>
#include <array>

#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// A television crew is about to put the hero on the air. Inside the park mascot's costume he would not mind.
class Situation28 final : public Situation {
public:
    using Situation::Situation;

private:
    enum SceneStat { SCENE_STAT_PARK, SCENE_STAT_TV_BAD, SCENE_STAT_TV_CLEAR, SCENE_STAT_PARK_CLEAR };
    Actor<SceneStat> sceneStat = actor<SceneStat>({
        {SCENE_STAT_TV_BAD, {started("bad_mc")}},
        {SCENE_STAT_TV_CLEAR, {started("clear_mc")}},
    });
    void setSceneStat(SceneStat stat) { sceneStat.set(stat); }

    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_BALOON,
        HR_STAT_KIGURUMI,
        HR_STAT_KIGURUMI_BALOON,
        HR_STAT_CLEAR,
        HR_STAT_ICECREAM
    };
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_DEFAULT, {started("hr_default")}},
        {HR_STAT_BALOON, {started("hr_baloon"), [this] { showKind("hr_baloon"); }}},
        {HR_STAT_KIGURUMI, {started("hr_chuchan")}},
        {HR_STAT_KIGURUMI_BALOON, {started("hr_chuchan_baloon"), [this] { showKind("hr_chuchan_baloon"); }}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_ICECREAM, {started("hr_icecream")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum ChuchanStat { CHUCHAN_STAT_DEFAULT, CHUCHAN_STAT_SABORI };
    Actor<ChuchanStat> chuchanStat = actor<ChuchanStat>({
        {CHUCHAN_STAT_DEFAULT, {shown("chuchan_default")}},
        {CHUCHAN_STAT_SABORI, {started("chuchan_sabori"), started("baloons_up")}},
    });
    void setChuchanStat(ChuchanStat stat) { chuchanStat.set(stat); }

    enum GirlStat { GIRL_STAT_DEFAULT, GIRL_STAT_BALOON, GIRL_STAT_BOZEN };
    Actor<GirlStat> girlStat = actor<GirlStat>({
        {GIRL_STAT_DEFAULT, {shown("girl_default")}},
        {GIRL_STAT_BALOON, {started("girl_baloon"), [this] { showKind("girl_baloon"); }}},
        {GIRL_STAT_BOZEN, {shown("girl_bozen")}},
    });
    void setGirlStat(GirlStat stat) { girlStat.set(stat); }

    enum MobuStat { MOBU_STAT_DEFAULT, MOBU_STAT_BALOON };
    static constexpr int MOBU_NUM = 4;
    static constexpr int kIcecreamSeller = 2;
    std::array<MobuStat, MOBU_NUM> mobuStat{};
    static std::string mobuName(int index) { return "mobu" + std::to_string(index); }  // not content

    enum Seal { kAteIcecream, kGirlStunned, kFlewAway, kMascotFlewAway, kFrozeOnAir, kStarOfThePark };
    static constexpr int BALOON_TYPE_NUM = 5;
    static constexpr int BALOON_NUM_MAX = 10;
    static constexpr int BALOON_UP_SPEED = 10;
    static constexpr int BALOON_DEL_LINE = -150;
    static constexpr int kMusicFadeMs = 1000;
    static std::string baloonId(int kind) { return "BALOON" + std::to_string(kind); }  // not content

    /// The free balloons. One that shows is rising.
    std::array<Clip*, BALOON_NUM_MAX> baloons{};
    /// The height at which each free balloon begins to fade: high in the sky, or a little above where it was let go.
    std::array<double, BALOON_NUM_MAX> fadeFrom{};
    static constexpr double kFadeStart = 330;
    static constexpr double kFadeBelowDrop = 60;
    static constexpr double kFadeLength = 150;
    int baloonCnt = 0;
    /// Balloons in the panel, all told and of each kind: the mascot's bunch is short of as many.
    int heldBaloons = 0;
    std::array<int, BALOON_TYPE_NUM> heldKinds{};
    std::array<bool, BALOON_TYPE_NUM> skyKinds{};
    int lastUseBaloonType = 0;
    int countDown = 3;
    bool countDownMCPlaying = false;

    void setUp() override {
        initItems({"KIGURUMI", "ICECREAM", "BALOON0", "BALOON1", "BALOON2", "BALOON3", "BALOON4"});
        guardDropsLikeTaps();
        for (int kind = 0; kind < BALOON_TYPE_NUM; ++kind) addBaloonRules(kind);
        onDrop("ICECREAM", "chuchan_default", &Situation28::treatMascot);
        onDrop("ICECREAM", "hr_area", &Situation28::treatHero);
        onDrop("KIGURUMI", "hr_area", [this] {
            setHrStat(HR_STAT_KIGURUMI);
            // She falls silent as he pulls it on, and leaves him room to lift the mouse's head.
            if (girlStat == GIRL_STAT_BOZEN) clip("girl_bozen.murmur").gotoAndPlay("FRAME_CLOSE");
            return Drop::usedUp;
        });

        onTap("icecream", &Situation28::event_icecream);
        onTap("shuzai_ad", [this] {
            clip("shuzai_ad").gotoAndPlay("FRAME_COUNT" + std::to_string(countDown--));  // not content
            countDownMCPlaying = true;
        });
        onTap("chuchan_default", [this] {
            const int kind = baloonCnt % BALOON_TYPE_NUM;
            const std::string tied = "chuchan_default.balloon_bunch.kind" + std::to_string(kind);  // not content
            const bool inPaw = clip(tied).visible();
            if (!pickUp(baloonId(kind))) return;
            if (!inPaw) handOutFresh(kind);
            ++baloonCnt;
            ++heldBaloons;
            ++heldKinds[kind];
            showBunch();
        });
        onTap("kigurumi", [this] {
            // The girl who saw the man step out of it has her say once the suit has gone from over her head.
            if (pickUp("KIGURUMI", "kigurumi") && girlStat == GIRL_STAT_BOZEN) clip("girl_bozen.murmur").start();
        });

        onCall("call_putKigurumi", [this] { node("kigurumi").show(); });
        onCall("call_stopCountDown", [this] {
            if (countDown <= 0) goOnAir();
            countDownMCPlaying = false;
        });
        onCall("call_endHrIcecream", [this] {
            // The dab of cream by his mouth stays with him, also on the air.
            for (const auto* name : {"hr_default.hero", "bad_mc.screen.star"}) node(name).hide();
            for (const auto* name : {"hr_default.hero_creamy", "bad_mc.screen.star_creamy"}) node(name).show();
            setHrStat(HR_STAT_DEFAULT);
        });
        onCall("call_endClearTV", [this] {
            sound().stopFadeBGM(kMusicFadeMs);
            startFade();
        });
        FadeSteps steps;
        steps.call_startFadein = [this] { changeScene(); };
        useWhiteFade(std::move(steps));

        for (int i = 0; i < BALOON_NUM_MAX; ++i) {
            baloons[i] = &clip("baloon_free" + std::to_string(i));  // not content
        }
        setSceneStat(SCENE_STAT_PARK);
        setHrStat(HR_STAT_DEFAULT);
        setChuchanStat(CHUCHAN_STAT_DEFAULT);
        setGirlStat(GIRL_STAT_DEFAULT);
        node("kigurumi").hide();
    }

    bool takesTaps() const override { return hrStat.is(HR_STAT_DEFAULT, HR_STAT_KIGURUMI) && !countDownMCPlaying; }

    // Balloons.

    /// A balloon goes to the first of these who is there to take it, or else into the sky.
    void addBaloonRules(int kind) {
        const auto rule = [this, kind](std::string_view area, std::function<Drop()> give) {
            onDrop(baloonId(kind), area, [this, kind, give = std::move(give)] {
                lastUseBaloonType = kind;
                const Drop drop = give();
                if (drop == Drop::usedUp) {
                    --heldBaloons;
                    --heldKinds[kind];
                    showBunch(true);
                }
                return drop;
            });
        };
        rule("hr_area", [this] { return liftHero(); });
        for (int i = 0; i < MOBU_NUM; ++i)
            rule(mobuName(i) + "_area", [this, i] { return liftMobu(i); });  // not content
        rule("girl_default", [this] { return liftGirl(); });
        rule(kAnywhere, [this] { return setBaloon(lastUseBaloonType, dropPoint()); });
    }

    /// The mascot ties on a new balloon for each one given away: its bunch shows the kinds it will hand out next, in
    /// turn, one short for each balloon in the panel, and none of a kind that the panel holds or that is still to be
    /// seen in the sky, so that a balloon never shows twice at once. The bunch that gets away when it slacks off is the
    /// one it held then. With `tieOn`, a balloon that comes back into the bunch swells from the tank under the paw.
    void showBunch(bool tieOn = false) {
        const int left = BALOON_TYPE_NUM - heldBaloons;
        skyKinds = kindsInSky();
        for (int i = 0; i < BALOON_TYPE_NUM; ++i) {
            const int kind = (baloonCnt + i) % BALOON_TYPE_NUM;
            const bool shows = i < left && heldKinds[kind] == 0 && !skyKinds[kind];
            const std::string name = ".balloon_bunch.kind" + std::to_string(kind);  // not content
            Clip& tied = clip("chuchan_default" + name);
            if (tieOn && shows && !tied.visible()) tied.start();
            tied.setVisible(shows);
            // Once the bunch has got away, what flies off with it is settled.
            if (chuchanStat == CHUCHAN_STAT_DEFAULT) node("baloons_up" + name).setVisible(shows);
        }
    }

    /// The kinds of the balloons that can be seen going up: let go, or carrying somebody off, until they fade.
    std::array<bool, BALOON_TYPE_NUM> kindsInSky() {
        std::array<bool, BALOON_TYPE_NUM> kinds{};
        const auto note = [&kinds](const Clip& baloon) {
            if (baloon.visible() && baloon.alpha() > 0) kinds.at(baloon.currentFrame() - 1) = true;
        };
        for (const Clip* baloon : baloons) note(*baloon);
        for (int i = 0; i < MOBU_NUM; ++i) {
            if (mobuStat[i] == MOBU_STAT_BALOON) note(clip(mobuName(i) + ".baloon"));  // not content
        }
        if (girlStat == GIRL_STAT_BALOON) note(clip("girl_baloon.baloon"));
        if (hrStat == HR_STAT_BALOON) note(clip("hr_baloon.baloon"));
        return kinds;
    }

    /// With none of the kind left in its paw, the mascot blows the balloon up on the tank as it hands it over.
    void handOutFresh(int kind) {
        Clip& handout = clip("chuchan_default.handout");
        handout.start();
        handout.clip("baloon").gotoAndStop(kind + 1);
    }

    void showKind(std::string_view holder) { clip(holder).clip("baloon").gotoAndStop(lastUseBaloonType + 1); }

    Drop liftHero() {
        const bool plain = hrStat == HR_STAT_DEFAULT;
        setHrStat(plain ? HR_STAT_BALOON : HR_STAT_KIGURUMI_BALOON);
        toGameOver(plain ? 0 : 1, 3.5, {plain ? kFlewAway : kMascotFlewAway});
        return Drop::usedUp;
    }

    Drop liftMobu(int index) {
        if (mobuStat[index] != MOBU_STAT_DEFAULT) return Drop::tryNext;
        mobuStat[index] = MOBU_STAT_BALOON;
        clip(mobuName(index)).start();
        showKind(mobuName(index));
        return Drop::usedUp;
    }

    Drop liftGirl() {
        if (girlStat != GIRL_STAT_DEFAULT) return Drop::tryNext;
        setGirlStat(GIRL_STAT_BALOON);
        return Drop::usedUp;
    }

    Drop setBaloon(int kind, Point at) {
        for (int i = 0; i < BALOON_NUM_MAX; ++i) {
            Clip* baloon = baloons[i];
            if (baloon->visible()) continue;
            baloon->setPosition(at);
            baloon->gotoAndStop(kind + 1);
            baloon->setAlpha(1);
            baloon->show();
            fadeFrom[i] = std::min(at.y - kFadeBelowDrop, kFadeStart);
            return Drop::usedUp;
        }
        return Drop::stays;
    }

    void eachFrame() override {
        for (int i = 0; i < BALOON_NUM_MAX; ++i) {
            Clip* baloon = baloons[i];
            if (!baloon->visible()) continue;
            baloon->moveBy({0, -BALOON_UP_SPEED});
            // It fades into the sky as it rises, and is gone before it would pass under the header.
            baloon->setAlpha(std::clamp((baloon->y() - fadeFrom[i]) / kFadeLength + 1, 0.0, 1.0));
            if (baloon->y() < BALOON_DEL_LINE) baloon->hide();
        }
        // Once a balloon has faded into the sky, the mascot ties on another of its kind.
        if (kindsInSky() != skyKinds) showBunch(true);
    }

    // The ice cream.

    void event_icecream() {
        if (mobuStat[kIcecreamSeller] != MOBU_STAT_BALOON || !pickUp("ICECREAM")) return;
        clip("icecream").gotoAndStop(2);
        setTakesTouches("icecream", false);
    }

    Drop treatMascot() {
        setChuchanStat(CHUCHAN_STAT_SABORI);
        if (girlStat == GIRL_STAT_DEFAULT) {
            setGirlStat(GIRL_STAT_BOZEN);
            grantSeal(kGirlStunned);
        }
        return Drop::usedUp;
    }

    Drop treatHero() {
        if (hrStat != HR_STAT_DEFAULT) return Drop::stays;
        setHrStat(HR_STAT_ICECREAM);
        grantSeal(kAteIcecream);
        return Drop::usedUp;
    }

    // The broadcast.

    void goOnAir() {
        startFade();
        if (hrStat == HR_STAT_KIGURUMI) {
            toClear(0, 10, {kStarOfThePark});
            sound().stopFadeBGM(kMusicFadeMs);
        } else {
            toGameOver(2, 5.5, {kFrozeOnAir});
        }
        situationUtil.delAllItemCtrl();
    }

    void changeScene() {
        if (sceneStat == SCENE_STAT_TV_CLEAR) {
            setSceneStat(SCENE_STAT_PARK_CLEAR);
            // The seller comes down under the balloon that took him up.
            const int sellerKind = clip(mobuName(kIcecreamSeller)).clip("baloon").currentFrame();
            clip("seller_back.rider.baloon").gotoAndStop(sellerKind);
            setHrStat(HR_STAT_CLEAR);
            for (const auto* name : {"shuzai_ad", "shuzai_reporter", "shuzai_camera"}) node(name).hide();
            clip("shuzai_clear").start();
            sound().playFadeBGM(SOUND_ID::BGM_MAIN, kMusicFadeMs);
        } else if (hrStat == HR_STAT_KIGURUMI) {
            setSceneStat(SCENE_STAT_TV_CLEAR);
            sound().playFadeBGM(SOUND_ID::BGM_TV, kMusicFadeMs);
        } else {
            setSceneStat(SCENE_STAT_TV_BAD);
        }
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<28>(const StageContext& context) {
    return std::make_unique<Situation28>(context);
}

}  // namespace trm
