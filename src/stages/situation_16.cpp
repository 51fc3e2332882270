#include <array>

#include "stages/situation.h"

namespace trm {
namespace {

// The relay stands frozen just before the baton reaches the hero, who cannot run with all those eyes on his face. He
// can hide it in a sock, or behind the flattering photograph that his mother takes once she has a camera.
class Situation16 final : public Situation {
public:
    using Situation::Situation;

private:
    // He is dressed only while the race is frozen, and fumbles only after it has resumed.
    enum HrStat { HR_STAT_STANDBY, HR_STAT_BAD1, HR_STAT_BAD2, HR_STAT_CLEAR };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_STANDBY, {shown("hr_standby")}},
        {HR_STAT_BAD1, {started("hr_bad1")}},
        {HR_STAT_BAD2, {held("hr_bad2", 2)}},
        {HR_STAT_CLEAR, {held("hr_clear", 1), shown("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum SpoconStat { SPOCON_STAT_NONE, SPOCON_STAT_RUN, SPOCON_STAT_BATTON };
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_RUN, {started("spocon_run")}},
        {SPOCON_STAT_BATTON, {started("spocon_batton")}},
    });
    void setSpoconStat(SpoconStat stat) { spoconStat.set(stat); }

    enum JumboStat { JUMBO_STAT_NONE, JUMBO_STAT_RUN, JUMBO_STAT_BATTON };
    Actor<JumboStat> jumboStat = actor<JumboStat>({
        {JUMBO_STAT_RUN, {started("jumbo_run")}},
        {JUMBO_STAT_BATTON, {started("jumbo_batton")}},
    });
    void setJumboStat(JumboStat stat) { jumboStat.set(stat); }

    enum IkeStat { IKE_STAT_STANDBY, IKE_STAT_RUN };
    Actor<IkeStat> ikeStat = actor<IkeStat>({
        {IKE_STAT_STANDBY, {shown("ike_standby")}},
        {IKE_STAT_RUN, {started("ike_run")}},
    });
    void setIkeStat(IkeStat stat) { ikeStat.set(stat); }

    enum BouzuStat { BOUZU_STAT_STANDBY, BOUZU_STAT_RUN };
    Actor<BouzuStat> bouzuStat = actor<BouzuStat>({
        {BOUZU_STAT_STANDBY, {shown("bouzu_standby")}},
        {BOUZU_STAT_RUN, {started("bouzu_run")}},
    });
    void setBouzuStat(BouzuStat stat) { bouzuStat.set(stat); }

    enum TrmmamaStat { TRMMAMA_STAT_NAI, TRMMAMA_STAT_CHEER };
    Actor<TrmmamaStat> trmmamaStat = actor<TrmmamaStat>({
        {TRMMAMA_STAT_NAI, {started("trmmama_nai")}},
        {TRMMAMA_STAT_CHEER, {shown("trmmama_cheer")}},
    });
    void setTrmmamaStat(TrmmamaStat stat) { trmmamaStat.set(stat); }

    static constexpr std::array stopTargetMCNames{"spocon_batton", "ike_run",       "hr_standby",
                                                  "jumbo_batton",  "kankyaku_left", "kankyaku_right",
                                                  "mobu_batton",   "mobu_hogosha",  "trmmama_nai"};
    ClipPause freeze;

    /// The opening: 0 before the start, 1 while the view is with the first runners, 2 after it has come back.
    int opStat = 0;
    int opCnt = 0;
    bool opEndFlg = false;
    bool goBtnTapFlg = false;
    /// 1 once the clear's movie has begun, so that the next fade leads to the award.
    int edStat = 0;

    enum Seal { kFumbled, kPhotographer, kSockRunner, kFirstPrize };

    void setUp() override {
        initItems({"SOCK", "CAMERA", "DECOPHOTO"});
        onTap("go_btn", &Situation16::event_go_btn);
        onTap("sock", [this] { pickUp("SOCK", "sock"); });
        onTap("hr_bad2", [this] { takeOff("SOCK", "sock_off"); });
        onTap("trmmama_cheer", [this] {
            clip("trmmama_cheer").start();
            situationUtil.lockStageMove();
        });
        onTap("hr_clear", [this] { takeOff("DECOPHOTO", "photo_off"); });

        guardDropsLikeTaps();
        onDrop("SOCK", "hr_area", [this] { return putOn(HR_STAT_BAD2); });
        onDrop("DECOPHOTO", "hr_area", [this] { return putOn(HR_STAT_CLEAR); });
        onDrop("CAMERA", "trmmama_nai", [this] {
            setTrmmamaStat(TRMMAMA_STAT_CHEER);
            return Drop::usedUp;
        });

        onCall("call_spoconBatton", [this] { setSpoconStat(SPOCON_STAT_BATTON); });
        onCall("call_jumboBatton", [this] { setJumboStat(JUMBO_STAT_BATTON); });
        onCall("call_jamboBattonToIke", [this] { setIkeStat(IKE_STAT_RUN); });
        onCall("call_mobuBatton", [this] { clip("mobu_batton").start(); });
        onCall("call_stop", &Situation16::call_stop);
        onCall("call_spoconBattonToHr", &Situation16::call_spoconBattonToHr);
        onCall("call_mobuBattonToBouzu", [this] { setBouzuStat(BOUZU_STAT_RUN); });
        onCall("call_endTrmmamaCheer", [this] {
            pickUp("DECOPHOTO");
            situationUtil.unlockStageMove();
            grantSeal(kPhotographer);
        });
        useWhiteFade({[this] { call_endFadeout(); }, {}, {}});

        for (const char* scene : {"bad2_result", "clear_result", "clear_mc"}) node(scene).hide();
        clip("mobu_hogosha").start();
        setHrStat(HR_STAT_STANDBY);
        setSpoconStat(SPOCON_STAT_NONE);
        setJumboStat(JUMBO_STAT_NONE);
        setBouzuStat(BOUZU_STAT_STANDBY);
        setIkeStat(IKE_STAT_STANDBY);
        setTrmmamaStat(TRMMAMA_STAT_NAI);
        situationUtil.lockStageMove();
        updateGoBtn();
    }

    bool frozen() const { return opEndFlg && !goBtnTapFlg; }
    bool takesTaps() const override { return frozen(); }
    void updateGoBtn() { node("go_btn").setVisible(frozen()); }

    void eachFrame() override {
        if (opEndFlg || opStat == 2) return;
        if (opCnt++ < DEFALT_FPS * (opStat == 0 ? 1 : 2)) return;
        opCnt = 0;
        if (++opStat == 1) {
            setSpoconStat(SPOCON_STAT_RUN);
            setJumboStat(JUMBO_STAT_RUN);
        }
        situationUtil.moveStage(opStat == 1 ? 1 : 0);
    }

    void call_stop() {
        for (const char* name : stopTargetMCNames) freeze.pause(clip(name));
        opEndFlg = true;
        updateGoBtn();
        situationUtil.unlockStageMove();
    }

    /// The frozen parts hold only loops and stills, so all that is in them plays on.
    void call_restart() {
        freeze.resume();
        if (hrStat == HR_STAT_BAD2) clip("hr_bad2").play();
        if (hrStat == HR_STAT_CLEAR) clip("hr_clear").play();
    }

    Drop putOn(HrStat disguise) {
        if (hrStat == HR_STAT_CLEAR && pickUp("DECOPHOTO")) flyOff("photo_off");
        if (hrStat == HR_STAT_BAD2 && pickUp("SOCK")) flyOff("sock_off");
        setHrStat(disguise);
        return Drop::usedUp;
    }

    void takeOff(std::string_view id, const char* flight) {
        if (!pickUp(id)) return;
        setHrStat(HR_STAT_STANDBY);
        flyOff(flight);
    }

    /// One glove at a time: a disguise still waiting at his head for its glove is already in the panel, and would
    /// otherwise be carried off under the next one.
    void flyOff(const char* flight) {
        Clip& other = clip(std::string_view(flight) == "sock_off" ? "photo_off" : "sock_off");
        if (other.currentFrame() > 1 && other.currentFrame() < other.frameOf("pulled")) other.gotoAndStop(1);
        clip(flight).start();
    }

    void event_go_btn() {
        call_restart();
        goBtnTapFlg = true;
        updateGoBtn();
        if (hrStat == HR_STAT_BAD2) toGameOver(1, 5, {kSockRunner});
        if (hrStat == HR_STAT_STANDBY) toGameOver(0, 8, {kFumbled});
        if (hrStat == HR_STAT_CLEAR) toClear(0, 8.5, {kFirstPrize});
        situationUtil.lockStageMove();
        situationUtil.delItemCtrl();
        playSE(SOUND_ID::EFFECT_DECISITON);
    }

    void call_spoconBattonToHr() {
        if (hrStat == HR_STAT_STANDBY) return setHrStat(HR_STAT_BAD1);
        node(hrStat == HR_STAT_BAD2 ? "hr_bad2.batton" : "hr_clear.batton").show();
    }

    void call_endFadeout() {
        // What follows fills the screen, and the race need not be drawn under it.
        for (const char* name : stopTargetMCNames) node(name).hide();
        if (hrStat == HR_STAT_BAD2) return node("bad2_result").show();
        node("clear_mc").hide();
        started(edStat == 0 ? "clear_mc" : "clear_result").perform(*this);
        edStat = 1;
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<16>(const StageContext& context) {
    return std::make_unique<Situation16>(context);
}

}  // namespace trm
