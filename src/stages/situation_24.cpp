/*
 * Runs a stage whose outcome depends on how the hero wears his cap when the go button is pressed.
 * hrType holds the way of wearing and hrStat the action, and setHrStat combines them to find the
 * clip to play. Putting the cap on, pulling it down and taking it off form a cycle that is open
 * only in HR_STAT_STANDBY. The go button runs HESITATE, GO and PUSH through callbacks, while
 * tapping the doorchime goes straight to DASH and loses whatever he wears.
 */
#include <array>

#include "stages/situation.h"

namespace trm {
namespace {

// The hero must take the circular next door, and cannot meet the neighbour's eyes. With his cap pulled down over his
// own, he does not have to.
class Situation24 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrType { HR_TYPE_DEFAULT, HR_TYPE_CAP, HR_TYPE_CAPDEEP };
    HrType hrType = HR_TYPE_DEFAULT;

    /// The poses of one HrType, and its label in the poses that all share.
    struct HrLook {
        const char* standby;
        const char* dash;
        const char* push;
        const char* label;
    };
    // Indexed by HrType, so the rows must keep the order of that enum.
    static constexpr std::array<HrLook, 3> kLooks{{
        {"hr_standby_default", "hr_dash_default", "hr_push_default", "FRAME_DEFAULT"},
        {"hr_standby_cap", "hr_dash_cap", "hr_push_cap", "FRAME_CAP"},
        {"hr_standby_capDeep", "hr_dash_capDeep", "hr_push_capDeep", "FRAME_CAPDEEP"},
    }};

    enum HrStat { HR_STAT_STANDBY, HR_STAT_HESITATE, HR_STAT_GO, HR_STAT_PUSH, HR_STAT_DASH };
    HrStat hrStat = HR_STAT_STANDBY;
    void setHrStat(HrStat stat) {
        hrStat = stat;
        // The standby clips of all three looks are put away, because wear has already changed
        // hrType and the old look is no longer known. The push and dash poses are left out: no
        // pose follows them.
        for (const HrLook& look : kLooks) {
            clip(look.standby).stop();
            node(look.standby).hide();
        }
        node("hr_hesitate").hide();
        node("hr_go").hide();

        const HrLook& look = kLooks[hrType];
        // Indexed by HrStat, so the order must match the enum: PUSH is 3 and picks look.push.
        const std::array poses{look.standby, "hr_hesitate", "hr_go", look.push, look.dash};
        Clip& pose = clip(poses[stat]);
        if (stat == HR_STAT_HESITATE || stat == HR_STAT_GO) pose.clip("_in").gotoAndStop(look.label);
        pose.show();
        pose.start();
    }

    enum DoorStat { DOOR_STAT_DEFAULT, DOOR_STAT_BAD, DOOR_STAT_BAD2, DOOR_STAT_CLEAR };
    Actor<DoorStat> doorStat = actor<DoorStat>({
        {DOOR_STAT_DEFAULT, {started("door_default")}},
        {DOOR_STAT_BAD, {started("door_bad")}},
        {DOOR_STAT_BAD2, {started("door_bad2")}},
        {DOOR_STAT_CLEAR, {started("door_clear")}},
    });
    void setDoorStat(DoorStat stat) { doorStat.set(stat); }

    bool goTapFlg = false;

    void setUp() override {
        initItems({"CAP"});
        onTap("go_btn", &Situation24::event_go_btn);
        onTap("doorchime", &Situation24::event_doorchime);
        // Each standby clip belongs to one HrType, so the clip that was tapped tells how the cap
        // is worn.
        onTap("hr_standby_capDeep", [this] {
            if (pickUp("CAP")) wear(HR_TYPE_DEFAULT);
        });
        onTap("hr_standby_cap", [this] {
            wear(HR_TYPE_CAPDEEP);
            playSE(SOUND_ID::EFFECT_PUSH);
        });
        guardDropsLikeTaps();
        onDrop("CAP", "hr_area", [this] {
            wear(HR_TYPE_CAP);
            return Drop::usedUp;
        });
        onCall("call_endHrHesitate", [this] { setHrStat(HR_STAT_GO); });
        onCall("call_endHrGo", [this] {
            setHrStat(HR_STAT_PUSH);
            // Must agree with the outcome chosen in event_go_btn. hrType is still the same, since
            // taps and item use have been shut off since then.
            setDoorStat(hrType == HR_TYPE_CAPDEEP ? DOOR_STAT_CLEAR : DOOR_STAT_BAD);
        });
        onCall("call_pushBell", &Situation24::call_pushBell);

        grantSilently("CAP");
        wear(HR_TYPE_DEFAULT);
        setDoorStat(DOOR_STAT_DEFAULT);
        updateGoBtn();
    }

    void firstFrame() override { updateGoBtn(); }
    bool takesTaps() const override { return !goTapFlg && hrStat == HR_STAT_STANDBY; }
    // Not polled each frame, so it has to be called after each change to goTapFlg or hrStat.
    void updateGoBtn() { node("go_btn").setVisible(canTap()); }

    void wear(HrType type) {
        hrType = type;
        setHrStat(HR_STAT_STANDBY);
    }

    void call_pushBell() {
        clip("doorChime_eff").start();
        playSE(SOUND_ID::EFFECT_DOOR_CHIME);
    }

    void event_go_btn() {
        goTapFlg = true;
        setHrStat(HR_STAT_HESITATE);
        updateGoBtn();
        if (hrType == HR_TYPE_CAPDEEP) {
            toClear(0, 10.5, {2});
        } else {
            toGameOver(1, 9, {1});
        }
        situationUtil.delAllItemCtrl();
        playSE(SOUND_ID::EFFECT_DECISITON);
    }

    void event_doorchime() {
        // Shares the chime with the hero's own push, which arrives as a callback.
        call_pushBell();
        clip("hand_mc").start();
        setHrStat(HR_STAT_DASH);
        setDoorStat(DOOR_STAT_BAD2);
        updateGoBtn();
        toGameOver(0, 4, {0});
        situationUtil.delAllItemCtrl();
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<24>(const StageContext& context) {
    return std::make_unique<Situation24>(context);
}

}  // namespace trm
