/*
 * Runs a tapping game around one counter and its gauge. Tapping the hero brings out the first
 * recorder, quick tapping pulls out the next, twice at most, and go_btn plays the one in hand,
 * which settles the ending. Taps raise rendaCnt in tug(), eachFrame() drains it and moves the
 * gauge, and the end of the tugging clip brings decide(), which holds the count against the goal.
 * gaugeRendaCntMax has to equal the goal of the pull in hand, since both the drain and the gauge's
 * scale rest on it.
 */
#include <algorithm>
#include <cstdlib>

#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The hero has brought a nest of three recorders to the music lesson. Only the middle one is like everybody else's.
class Situation12 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_STANDBY1,
        HR_STAT_STANDBY2,
        HR_STAT_STANDBY3,
        HR_STAT_TORIDASHI,
        HR_STAT_PLAY1,
        HR_STAT_PLAY2,
        HR_STAT_PLAY3,
        HR_STAT_PULL1,
        HR_STAT_PULL2,
        HR_STAT_PULL_RENDA1,
        HR_STAT_PULL_RENDA2
    };
    // DEFAULT and TORIDASHI share a clip, as does each STANDBY with its PLAY: the one holds frame
    // 1, the other plays on from there. go_btn and gauge_mc are listed beside the poses they
    // belong to, so they come and go with them.
    Actor<HrStat> hrStat = stoppingActor<HrStat>({
        {HR_STAT_DEFAULT, {held("hr_default", 1)}},
        {HR_STAT_STANDBY1, {held("hr_standby1", 1), shown("go_btn")}},
        {HR_STAT_STANDBY2, {held("hr_standby2", 1), shown("go_btn")}},
        {HR_STAT_STANDBY3, {held("hr_standby3", 1), shown("go_btn")}},
        {HR_STAT_TORIDASHI, {started("hr_default")}},
        {HR_STAT_PLAY1, {started("hr_standby1")}},
        {HR_STAT_PLAY2, {started("hr_standby2")}},
        {HR_STAT_PLAY3, {started("hr_standby3")}},
        {HR_STAT_PULL1, {started("hr_pull1"), shown("gauge_mc")}},
        {HR_STAT_PULL2, {started("hr_pull2"), shown("gauge_mc")}},
        {HR_STAT_PULL_RENDA1, {started("hr_pull_renda1"), shown("gauge_mc")}},
        {HR_STAT_PULL_RENDA2, {started("hr_pull_renda2"), shown("gauge_mc")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MobuStat { MOBU_STAT_DEFAULT, MOBU_STAT_PLAY, MOBU_STAT_CHUMOKU1, MOBU_STAT_CHUMOKU2 };
    /// The classmates always do the same thing.
    void setMobuStat(MobuStat stat) {
        // Indexed by MobuStat, so the labels have to keep the order of the enum.
        static constexpr const char* kPoses[] = {"FRAME_DEFAULT", "FRAME_PLAY", "FRAME_CHUMOKU1", "FRAME_CHUMOKU2"};
        for (const char* mobu : {"mobu0", "mobu1", "mobu2", "mobu3", "mobu4", "mobu5", "mobu6", "mobu7"}) {
            clip(mobu).gotoAndStop(kPoses[stat]);
        }
    }

    // These go to the endings as numbers, in an order unlike that of the recorders: the first is
    // too big, the second just right, the third too small.
    enum Seal { kTooBig, kTooSmall, kJustRight };
    static constexpr int RENDA_CNT_MAX1 = 100;
    static constexpr int RENDA_CNT_MAX2 = 60;
    static constexpr int kRendaPerTap = 20;
    static constexpr int GAUGE_INNER_Y_BOTTOM = 148;
    static constexpr int GAUGE_INNER_Y_TOP = 0;
    // Negative, 0 - 148 = -148, because the inner part moves from y 148 when empty to y 0 when
    // full.
    static constexpr int GAUGE_INNER_Y_HEIGHT = GAUGE_INNER_Y_TOP - GAUGE_INNER_Y_BOTTOM;
    static constexpr double kGaugeEasing = 0.6;
    static constexpr int kMusicFadeMs = 500;
    static constexpr double kEndingSec = 8;

    /// The tug at one recorder for the next.
    struct Pull {
        int goal;
        HrStat standby, tugging, pulled;
        // Has to be the clip that the tugging pose starts, as tug() jumps ahead in it.
        const char* tuggingClip;
        SOUND_ID pop;
    };
    // At 20 a tug, five tugs make 100 only if nothing drains between them; six will do as long as
    // no more than 20 is lost, 120 - 20 = 100.
    static constexpr Pull kPull1{RENDA_CNT_MAX1, HR_STAT_STANDBY1, HR_STAT_PULL_RENDA1,
                                 HR_STAT_PULL1,  "hr_pull_renda1", SOUND_ID::EFFECT_SUPON1};
    static constexpr Pull kPull2{RENDA_CNT_MAX2, HR_STAT_STANDBY2, HR_STAT_PULL_RENDA2,
                                 HR_STAT_PULL2,  "hr_pull_renda2", SOUND_ID::EFFECT_SUPON2};

    int rendaCnt = 0;
    /// What the gauge shows: it follows rendaCnt.
    int gaugeRendaCnt = 0;
    int gaugeRendaCntMax = RENDA_CNT_MAX1;

    void setUp() override {
        onTap("go_btn", &Situation12::event_go_btn);
        onTap("hr_default", [this] {
            setHrStat(HR_STAT_TORIDASHI);
            playSE(SOUND_ID::EFFECT_PUYON);
        });
        // Both clips of a pull take taps, since the first tug replaces hr_standby1 with
        // hr_pull_renda1.
        onTap("hr_standby1", [this] { tug(kPull1); });
        onTap("hr_standby2", [this] { tug(kPull2); });
        onTap("hr_pull_renda1", [this] { tug(kPull1); });
        onTap("hr_pull_renda2", [this] { tug(kPull2); });

        onCall("call_endHrToridashi", [this] { setHrStat(HR_STAT_STANDBY1); });
        onCall("call_endPullRenda1", [this] { decide(kPull1); });
        onCall("call_endPullRenda2", [this] { decide(kPull2); });
        onCall("call_endHrPull1", [this] {
            standBy(HR_STAT_STANDBY2);
            // Changed only once the first recorder is out, so that the gauge stays full against
            // 100 all through hr_pull1.
            gaugeRendaCntMax = RENDA_CNT_MAX2;
        });
        onCall("call_endHrPull2", [this] { standBy(HR_STAT_STANDBY3); });
        onCall("call_play", [this] {
            setMobuStat(MOBU_STAT_PLAY);
            sound().playFadeBGM(SOUND_ID::BGM_RECORDER);
        });
        onCall("call_chumoku1", [this] {
            setMobuStat(MOBU_STAT_CHUMOKU1);
            sound().stopFadeBGM(kMusicFadeMs);
        });
        onCall("call_chumoku2", [this] {
            setMobuStat(MOBU_STAT_CHUMOKU2);
            sound().playFadeBGM(SOUND_ID::BGM_MAIN, kMusicFadeMs);
        });

        setHrStat(HR_STAT_DEFAULT);
        setMobuStat(MOBU_STAT_DEFAULT);
    }

    // Zeroes the count but not the gauge, which eases down in eachFrame(): from 120 by way of 48,
    // 19, 7 and 2 to 0.
    void standBy(HrStat stat) {
        setHrStat(stat);
        rendaCnt = 0;
    }

    /// Every tug puts the decision off, until the one that reaches the goal brings it at once.
    void tug(const Pull& pull) {
        // A count of exactly 100 still takes one more tug, to 120; beyond the goal taps are
        // ignored until standBy() zeroes the count.
        if (rendaCnt > pull.goal) return;
        setHrStat(pull.tugging);
        rendaCnt += kRendaPerTap;
        Clip& tugging = clip(pull.tuggingClip);
        // Has to come after the pose is set, as that starts the clip from its beginning.
        if (rendaCnt >= pull.goal) tugging.gotoAndPlay(tugging.totalFrames() - 2);
        playSE(SOUND_ID::EFFECT_PUYON);
    }

    void decide(const Pull& pull) {
        const bool cameOut = rendaCnt >= pull.goal;
        node("gauge_mc.up_mark").setVisible(!cameOut);
        // A failed try goes back to its own standby pose, and nothing of the count is carried
        // over.
        if (!cameOut) return standBy(pull.standby);
        setHrStat(pull.pulled);
        playSE(pull.pop);
    }

    void eachFrame() override {
        // At the goal the drain stops, or a pull that had succeeded could slip back below it
        // before decide() is called.
        if (hrStat.is(HR_STAT_PULL_RENDA1, HR_STAT_PULL_RENDA2) && rendaCnt < gaugeRendaCntMax) {
            rendaCnt = std::max(rendaCnt - 1, 0);
        }
        const int gap = rendaCnt - gaugeRendaCnt;
        // Closes 0.6 of the gap each frame: from 0 towards 19 it goes to 11. The cast drops
        // fractions, so a gap of 1 would never close, 99.6 becoming 99 again; hence the jump when
        // the gap is under 2.
        gaugeRendaCnt = std::abs(gap) < 2 ? rendaCnt : int(gaugeRendaCnt + kGaugeEasing * gap);
        // Half full, 50 of 100, gives 0.5 * -148 + 148 = 74. The leading 1.0 keeps the division
        // from being done in whole numbers. A count of 120 gives -29, which the clamp below holds
        // at 0.
        const int y = int(1.0 * gaugeRendaCnt / gaugeRendaCntMax * GAUGE_INNER_Y_HEIGHT + GAUGE_INNER_Y_BOTTOM);
        node("gauge_mc._in").setY(std::clamp(y, GAUGE_INNER_Y_TOP, GAUGE_INNER_Y_BOTTOM));
    }

    /// The button shows only while he stands by.
    void event_go_btn() {
        if (hrStat == HR_STAT_STANDBY1) {
            setHrStat(HR_STAT_PLAY1);
            toGameOver(0, kEndingSec, {kTooBig});
        } else if (hrStat == HR_STAT_STANDBY2) {
            setHrStat(HR_STAT_PLAY2);
            toClear(0, kEndingSec, {kJustRight});
        } else if (hrStat == HR_STAT_STANDBY3) {
            setHrStat(HR_STAT_PLAY3);
            toGameOver(1, kEndingSec, {kTooSmall});
        }
        // Comes after the branches, since it is they that set an ending going. The recorders' own
        // music waits for call_play.
        if (endingPending()) sound().stopFadeBGM(kMusicFadeMs);
        playSE(SOUND_ID::EFFECT_DECISITON);
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<12>(const StageContext& context) {
    return std::make_unique<Situation12>(context);
}

}  // namespace trm
