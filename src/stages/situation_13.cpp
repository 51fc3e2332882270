/*
 * Runs a diner stage as four small machines, for hero, water, sign and waiters, that meet in a few
 * flags. Water given to the guest and then spilt brings in the cleaning lady, whose sign can be
 * carried to the aisle. That raises yukkuriFlg, which slows the waiters and makes go_btn raise the
 * hand properly. eachFrame() then watches for a walker abreast of the raised hand and has a waiter
 * sent to the table; order, white fade and clear follow. Failed hand-ups, the bell and red water
 * lose.
 */
#include <algorithm>
#include <array>

#include "stages/situation.h"

namespace trm {
namespace {

// The waiters of a busy diner dash past the hero's raised hand, until a wet-floor sign makes them mind their step.
class Situation13 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_STANDBY,
        HR_STAT_HANDUP_FAIL,
        HR_STAT_PUSHBELL,
        HR_STAT_BAD_HUNGRY,
        HR_STAT_BAD_PUSHBELL,
        HR_STAT_BAD_WATER,
        HR_STAT_WATER,
        HR_STAT_HANDUP,
        HR_STAT_WAITING,
        HR_STAT_ORDER,
        HR_STAT_CLEAR
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_STANDBY, {shown("hr_standby"), shown("go_btn")}},
        {HR_STAT_HANDUP_FAIL, {started("hr_handup_fail")}},
        {HR_STAT_PUSHBELL, {started("hr_push_bell")}},
        {HR_STAT_BAD_HUNGRY, {started("hr_bad_hungry")}},
        {HR_STAT_BAD_PUSHBELL,
         {shown("hr_bad_pushbell"), started("hr_bad_pushbell.hr_bad_pushbell"), started("hr_bad_pushbell.bell")}},
        {HR_STAT_BAD_WATER, {started("hr_bad_water")}},
        {HR_STAT_WATER, {started("hr_water")}},
        {HR_STAT_HANDUP, {started("hr_handup")}},
        {HR_STAT_WAITING, {shown("hr_waiting")}},
        {HR_STAT_ORDER, {started("hr_order")}},
        {HR_STAT_CLEAR, {started("hr_clear"), started("hr_clear_hand")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    enum MenuBoardStat { MENU_BOARD_STAT_NONE, MENU_BOARD_STAT_PUT };
    // NONE has an entry of its own, with a clip and a sound, so setting it is heard as well as
    // seen.
    Actor<MenuBoardStat> menuBoardStat = actor<MenuBoardStat>({
        {MENU_BOARD_STAT_NONE, {started("menuBoard_oku"), SOUND_ID::EFFECT_WOOD_OPEN}},
        {MENU_BOARD_STAT_PUT, {shown("menuBoard")}},
    });
    void setMenuBoardStat(MenuBoardStat stat) { menuBoardStat.set(stat); }

    enum CautionSlipStat { CAUTION_SLIP_STAT_NONE, CAUTION_SLIP_STAT_TABLE, CAUTION_SLIP_STAT_TSURO };
    // NONE has no entry, as neither sign stands anywhere then.
    Actor<CautionSlipStat> cautionSlipStat = actor<CautionSlipStat>({
        {CAUTION_SLIP_STAT_TABLE, {shown("cautionSlip1")}},
        {CAUTION_SLIP_STAT_TSURO, {shown("cautionSlip2")}},
    });
    void setCautionSlipStat(CautionSlipStat stat) { cautionSlipStat.set(stat); }

    enum ObachanStat { OBACHAN_STAT_NONE, OBACHAN_STAT_ENTER, OBACHAN_STAT_CLEANING, OBACHAN_STAT_GONE };
    Actor<ObachanStat> obachanStat = actor<ObachanStat>({
        {OBACHAN_STAT_ENTER, {started("obachan_enter")}},
        {OBACHAN_STAT_CLEANING, {started("obachan_cleaning")}},
        {OBACHAN_STAT_GONE, {started("obachan_gone")}},
    });
    void setObachanStat(ObachanStat stat) { obachanStat.set(stat); }

    enum WaterInGlassStat {
        WATER_IN_GLASS_STAT_NONE,
        WATER_IN_GLASS_STAT_SERVER,
        WATER_IN_GLASS_STAT_TABLE,
        WATER_IN_GLASS_STAT_SPILT,
        WATER_IN_GLASS_STAT_CLEANED
    };
    WaterInGlassStat waterInGlassStat = WATER_IN_GLASS_STAT_NONE;
    /// There is one glass, and once the sauce has gone in it is red wherever it stands.
    void setWaterInGlassStat(WaterInGlassStat stat) {
        waterInGlassStat = stat;
        // All four looks are cleared first, so that a move from server to table, or a change from
        // plain to red, leaves no second glass behind.
        for (const char* glass : {"waterGlass", "waterGlass_red", "spiltWaterGlass", "spiltWaterGlass_red"}) {
            node(glass).hide();
        }
        // Looked up at each call, so setting the same state again is enough to turn the glass red.
        const bool red = item("HOTSOURSE").used;
        Clip& onTable = clip(red ? "spiltWaterGlass_red" : "spiltWaterGlass");
        if (stat == WATER_IN_GLASS_STAT_SERVER) {
            red ? node("waterGlass_red").show() : clip("waterGlass").start();
        } else if (stat != WATER_IN_GLASS_STAT_NONE) {
            onTable.show();
            // The clip that TABLE merely shows is played for SPILT, and call_endSpiltWater then
            // brings in the cleaning lady.
            if (stat == WATER_IN_GLASS_STAT_SPILT) onTable.start();
            // The cleaning lady takes the glass away with her when she has wiped up.
            onTable.node("glass").setVisible(stat != WATER_IN_GLASS_STAT_CLEANED);
            if (stat == WATER_IN_GLASS_STAT_CLEANED) onTable.node("mizu").hide();
        }
    }

    void setGuestPose(std::string_view label) { clip("mobu_guest").gotoAndStop(label); }

    enum Seal { kRangInVain, kOnlyStretched, kBreathedFire, kOrdered };
    static constexpr int HANDUP_FAIL_CNT_MAX = 3;
    static constexpr int BELL_PUSH_CNT_MAX = 3;

    int handupFailCnt = 0;
    int bellPushCnt = 0;
    bool hotSourceUsingFlg = false;
    /// The sign has stood in the aisle.
    bool yukkuriFlg = false;
    // Raised when the hand-up clip has ended; until then walkBy() lets the waiters pass without
    // noticing him.
    bool hrHandupFlg = false;
    // Once raised, the end of a walk starts a waiter_chumoku clip and sends out no new walker.
    bool hrChumokuFlg = false;

    // HR_STAT_WATER is let through because a tap on hr_water takes the glass back early.
    bool takesTaps() const override { return hrStat.is(HR_STAT_STANDBY, HR_STAT_WATER); }

    void setUp() override {
        initItems({"WATER_IN_GLASS", "REDWATER_IN_GLASS", "HOTSOURSE", "GLASSCUP", "CAUTION_SLIP"});
        setUpHero();
        setUpWater();
        setUpSign();
        setUpWaiters();
        // Only the end of the fade-out is answered: the white covers the picture then, so
        // call_endFadeout() can change it unseen.
        useWhiteFade({.call_endFadeout = [this] { call_endFadeout(); }, .call_startFadein = {}, .call_endFadein = {}});
    }

    // The hero. Water can be dropped on him in any pose, and that pose's clip still calls back: it must leave an
    // ending's pose alone.

    void setUpHero() {
        onTap("go_btn", [this] {
            // The pose is checked because takesTaps() admits HR_STAT_WATER too, and a hand-up must
            // not begin from there.
            if (hrStat == HR_STAT_STANDBY) setHrStat(yukkuriFlg ? HR_STAT_HANDUP : HR_STAT_HANDUP_FAIL);
            playSE(SOUND_ID::EFFECT_DECISITON);
        });
        onTap("yobidashiBtn", [this] { setHrStat(HR_STAT_PUSHBELL); });
        onTap("hr_water", &Situation13::takeGlassBack);

        onCall("call_endHrHandup", [this] { hrHandupFlg = true; });
        onCall("call_endHrHandupFail", &Situation13::call_endHrHandupFail);
        onCall("call_bellDown", [this] {
            clip("yobidashiBtn").gotoAndStop("FRAME_DOWN");
            playSE(SOUND_ID::EFFECT_KACHI);
        });
        onCall("call_bellUp", [this] { clip("yobidashiBtn").gotoAndStop("FRAME_UP"); });
        onCall("call_endHrPushBell", &Situation13::call_endHrPushBell);
        onCall("call_endHrWater", &Situation13::takeGlassBack);
        onCall("call_hrChumoku", [this] {
            node("guest_fukidashi").hide();
            setGuestPose("FRAME_STARING");
            hrChumokuFlg = true;
        });
        onCall("call_endHrOrder", [this] { startFade(); });
        setHrStat(HR_STAT_STANDBY);
    }

    // The first two failures lead back to standby, the third to the ending. The seal is granted at
    // the first failure already, so the ending passes none.
    void call_endHrHandupFail() {
        if (++handupFailCnt == 1) grantSeal(kOnlyStretched);
        if (endingPending()) return;
        if (handupFailCnt < HANDUP_FAIL_CNT_MAX) return setHrStat(HR_STAT_STANDBY);
        toGameOver(0, 2.5);
        setHrStat(HR_STAT_BAD_HUNGRY);
    }

    // Rings one and two lead back to standby. The third starts the fade and books the ending but
    // leaves the pose alone, for call_endFadeout() to change behind the white.
    void call_endHrPushBell() {
        if (endingPending()) return;
        if (++bellPushCnt < BELL_PUSH_CNT_MAX) return setHrStat(HR_STAT_STANDBY);
        startFade();
        toGameOver(1, 3, {kRangInVain});
    }

    // Reached by a tap on hr_water or by the end of its clip. The drink used up WATER_IN_GLASS;
    // what comes back is the empty GLASSCUP, ready to be filled again.
    void takeGlassBack() {
        if (!endingPending() && pickUp("GLASSCUP")) setHrStat(HR_STAT_STANDBY);
    }

    // Both fades end here and are told apart by the pose first, then by the ring count. The clear
    // is booked only now, whereas the bell's ending was booked as its fade began.
    void call_endFadeout() {
        if (hrStat == HR_STAT_ORDER) {
            setHrStat(HR_STAT_CLEAR);
            node("waiter_order").hide();
            clip("waiter_order").stop();
            toClear(0, 3, {kOrdered});
            playSE(SOUND_ID::EFFECT_FRY_DUMPLING);
        } else if (bellPushCnt >= BELL_PUSH_CNT_MAX) {
            setHrStat(HR_STAT_BAD_PUSHBELL);
        }
    }

    // The glass, from the stock to the floor.

    void setUpWater() {
        onTap("glassStock", [this] {
            // The stock gives out a single glass. After that, GLASSCUP comes back only through
            // takeGlassBack().
            if (!item("GLASSCUP").taken && pickUp("GLASSCUP")) clip("glassStock").gotoAndStop(2);
        });
        onTap("hotSourse", [this] { pickUp("HOTSOURSE", "hotSourse"); });
        // The cup is used up on filling, and the water is then picked up from the server as an
        // item of its own, plain or red.
        onDrop("GLASSCUP", "waterServer_area", [this] {
            setWaterInGlassStat(WATER_IN_GLASS_STAT_SERVER);
            playSE(SOUND_ID::EFFECT_WATER2);
            return Drop::usedUp;
        });

        setUpDrink("WATER_IN_GLASS", "waterGlass", "spiltWaterGlass");
        setUpDrink("REDWATER_IN_GLASS", "waterGlass_red", "spiltWaterGlass_red");
        onDrop("WATER_IN_GLASS", "hr_area", [this] {
            setHrStat(HR_STAT_WATER);
            return Drop::usedUp;
        });
        onDrop("REDWATER_IN_GLASS", "hr_area", [this] {
            setHrStat(HR_STAT_BAD_WATER);
            toGameOver(2, 6, {kBreathedFire});
            return Drop::usedUp;
        });

        // The sauce can go in at the server or on the guest's table. Each place has its own
        // pouring clip and its own closing call, so that the glass is set back where it stood.
        setUpSauce("waterServer_area", WATER_IN_GLASS_STAT_SERVER, "hotSource_using", "call_endHotSourceUsing");
        setUpSauce("waterPut_area", WATER_IN_GLASS_STAT_TABLE, "hotSource_using2", "call_endHotSourceUsing2");
        setWaterInGlassStat(WATER_IN_GLASS_STAT_NONE);
    }

    /// What plain and red water have in common.
    void setUpDrink(const char* id, const char* atServer, const char* onTable) {
        // The lambda keeps only the pointer id, so callers have to pass strings that last as long
        // as the stage, as the literals in setUpWater() do.
        onTap(atServer, [this, id] {
            // No picking up while the sauce is pouring: the closing call in setUpSauce() would put
            // the glass back at the server although it had been taken.
            if (!hotSourceUsingFlg && pickUp(id)) setWaterInGlassStat(WATER_IN_GLASS_STAT_NONE);
        });
        onDrop(id, "guest_area", [this] {
            setWaterInGlassStat(WATER_IN_GLASS_STAT_TABLE);
            node("guest_fukidashi").hide();
            setGuestPose("FRAME_GLAD");
            return Drop::usedUp;
        });
        onTap(onTable, [this] {
            // A spill during pouring is held off for the same reason, as the closing call would
            // stand the glass up again.
            if (!hotSourceUsingFlg) setWaterInGlassStat(WATER_IN_GLASS_STAT_SPILT);
        });
    }

    void setUpSauce(const char* area, WaterInGlassStat where, const char* pouring, const char* poured) {
        onDrop("HOTSOURSE", area, [this, where, pouring] {
            // With no glass in this place the sauce is not spent, and can be tried elsewhere.
            if (waterInGlassStat != where) return Drop::stays;
            clip(pouring).start();
            hotSourceUsingFlg = true;
            return Drop::usedUp;
        });
        onCall(poured, [this, where] {
            hotSourceUsingFlg = false;
            // Sets the state the glass already has. The sauce counts as used by now, so this is
            // the moment the glass turns red.
            setWaterInGlassStat(where);
        });
    }

    // The cleaning lady and her sign.

    void setUpSign() {
        // Spill, entry, cleaning and leaving follow one another by these calls. The sign is on the
        // table from the start of the cleaning.
        onCall("call_endSpiltWater", [this] { setObachanStat(OBACHAN_STAT_ENTER); });
        onCall("call_endObachanEnter", [this] {
            setObachanStat(OBACHAN_STAT_CLEANING);
            setCautionSlipStat(CAUTION_SLIP_STAT_TABLE);
        });
        onCall("call_endObachanCleaning", [this] {
            setObachanStat(OBACHAN_STAT_GONE);
            setWaterInGlassStat(WATER_IN_GLASS_STAT_CLEANED);
        });
        // Nothing is left to do: GONE was set when she began to leave, and the sign could be taken
        // from then on.
        onCall("call_endObachanGone", [] {});

        onTap("menuBoard", [this] { setMenuBoardStat(MENU_BOARD_STAT_NONE); });
        onTap("cautionSlip1", [this] {
            // While she is still cleaning, the sign on the table cannot be taken.
            if (obachanStat == OBACHAN_STAT_GONE) takeSign();
        });
        onTap("cautionSlip2", &Situation13::takeSign);
        onDrop("CAUTION_SLIP", "board_area", [this] {
            // The board has to be moved first; until then the sign stays with the player.
            if (menuBoardStat != MENU_BOARD_STAT_NONE) return Drop::stays;
            setCautionSlipStat(CAUTION_SLIP_STAT_TSURO);
            // Never lowered, so the waiters remain careful even if takeSign() picks the sign up
            // from the aisle again.
            yukkuriFlg = true;
            return Drop::usedUp;
        });

        setCautionSlipStat(CAUTION_SLIP_STAT_NONE);
        setMenuBoardStat(MENU_BOARD_STAT_PUT);
        setObachanStat(OBACHAN_STAT_NONE);
    }

    void takeSign() {
        if (pickUp("CAUTION_SLIP")) setCautionSlipStat(CAUTION_SLIP_STAT_NONE);
    }

    // The waiters. Their walks are stepped from here and never played, so that they can be slowed and halted.

    static constexpr int WAITER_THROUGH_NUM = 8;
    static constexpr int KIZUKI_STOP_CNT_MAX = 36;
    static constexpr int kFetchingFrames = 3;
    static constexpr int kHurriedStep = 3;
    /// The frames of a walk on which the waiter is abreast of the hero.
    static constexpr int kFirstNoticeFrame = 21;
    static constexpr int kLastNoticeFrame = 29;

    // A walker goes from kWalkingBy to kNoticed when he sees the hand. The head waiter then goes
    // straight to kAtTable; any other takes kWalkingOn to the end of his walk and kFetching for a
    // short wait before it.
    enum KizukiStat { kWalkingBy, kNoticed, kWalkingOn, kFetching, kAtTable };
    KizukiStat kizukiStat = kWalkingBy;
    int kizukiStopCnt = 0;
    // Null until setUpWaiters() has filled it, so walker() must not be used earlier. The clips are
    // not owned here.
    std::array<Clip*, WAITER_THROUGH_NUM> waiterThroughMCs{};
    int waiterTargetIndex = 0;
    int waiterThroughCnt = 0;

    Clip& walker() const { return *waiterThroughMCs[waiterTargetIndex]; }
    /// The others carry dishes, and go to fetch him.
    bool walkerIsHeadWaiter() const { return waiterTargetIndex == 4 || waiterTargetIndex == 5; }

    void setUpWaiters() {
        for (int i = 0; i < WAITER_THROUGH_NUM; ++i) {
            waiterThroughMCs[i] = &clip("waiter" + std::to_string(i));  // not content
        }
        onCall("call_endWaiterThrough", &Situation13::call_endWaiterThrough);
        onCall("call_endWaiterCome", [this] {
            clip("waiter_order").start();
            setHrStat(HR_STAT_ORDER);
            node("menu_mc").hide();
        });
        // Sends out the first walker, and so has to follow the loop; later ones set off as each
        // walk ends.
        call_endWaiterThrough();
    }

    void eachFrame() override {
        switch (kizukiStat) {
            case kWalkingBy: walkBy(); break;
            case kNoticed:
                if (!hasWaited(KIZUKI_STOP_CNT_MAX)) break;
                // Set before the head waiter is sent, because sendWaiterToTable() moves on to
                // kAtTable and this line would undo that if it came second.
                kizukiStat = kWalkingOn;
                if (walkerIsHeadWaiter()) sendWaiterToTable();
                setHrStat(HR_STAT_WAITING);
                break;
            case kWalkingOn:
                showGait("careful");
                // He looks careful still, but hurries again, three frames at a step.
                stepWalker(kHurriedStep);
                break;
            case kFetching:
                if (hasWaited(kFetchingFrames)) sendWaiterToTable();
                break;
            case kAtTable: break;
        }
    }

    void walkBy() {
        showGait(yukkuriFlg ? "careful" : "hurrying");
        const int frame = stepWalker(yukkuriFlg ? 1 : kHurriedStep);
        // At the careful step of 1, a walk passes through each frame from 21 to 29, which gives
        // him nine chances to notice a hand that goes up late.
        const bool abreast = frame >= kFirstNoticeFrame && frame <= kLastNoticeFrame;
        if (yukkuriFlg && hrStat == HR_STAT_HANDUP && hrHandupFlg && abreast) {
            kizukiStat = kNoticed;
            showGait("noticing");
        }
    }

    int stepWalker(int frames) {
        Clip& walk = walker();
        // Stops at the last frame: in a walk of 50 frames, a step of 3 from 49 gives 50, not 52.
        const int frame = std::min(walk.currentFrame() + frames, walk.totalFrames());
        // The figure inside is moved along with the walk, frame for frame, since neither plays by
        // itself.
        walk.clip("_in").gotoAndStop(frame);
        walk.gotoAndStop(frame);
        return frame;
    }

    void showGait(std::string_view gait) {
        // Shows one gait and hides the other two, so a change needs no knowledge of the gait
        // before it.
        for (const char* each : {"hurrying", "careful", "noticing"}) {
            walker().clip("_in").node(each).setVisible(each == gait);
        }
    }

    bool hasWaited(int frames) {
        // False for the given number of calls, true on the next: with 3, the fourth call is the
        // true one. It has to be asked once a frame. Going back to 0 matters, as kNoticed and
        // kFetching share the counter.
        if (kizukiStopCnt++ < frames) return false;
        kizukiStopCnt = 0;
        return true;
    }

    void sendWaiterToTable() {
        kizukiStat = kAtTable;
        for (Clip* each : waiterThroughMCs) each->hide();
        // waiter_come holds both arrivals, and the one that does not fit is hidden: the head
        // waiter comes by the aisle, the one fetched comes from the kitchen.
        node(walkerIsHeadWaiter() ? "waiter_come.from_kitchen" : "waiter_come.from_aisle").hide();
        clip("waiter_come").start();
    }

    // What the end of a walk means depends on the state. In kFetching and kAtTable it changes
    // nothing unless hrChumokuFlg is up.
    void call_endWaiterThrough() {
        if (hrChumokuFlg) {
            clip(waiterTargetIndex % 2 == 0 ? "waiter_chumoku_left" : "waiter_chumoku_right").start();
        } else if (kizukiStat == kWalkingBy || kizukiStat == kNoticed) {
            // Even and odd walkers take turns, since each goes the way that the last one came.
            waiterTargetIndex = (2 * randomInt(0, 4) + waiterThroughCnt % 2) % WAITER_THROUGH_NUM;
            // A draw of 2 gives walker 4 or 5, the head waiter; a draw of 4 would give 8 or 9,
            // wrapped to 0 or 1. Wrapping by an even number keeps odd and even in turn, for the
            // count as well.
            waiterThroughCnt = (waiterThroughCnt + 1) % WAITER_THROUGH_NUM;
            // Rewound before it is shown, since a walker used earlier still stands on the frame
            // where his last walk ended.
            walker().gotoAndStop(1);
            walker().show();
        } else if (kizukiStat == kWalkingOn) {
            kizukiStat = kFetching;
        }
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<13>(const StageContext& context) {
    return std::make_unique<Situation13>(context);
}

}  // namespace trm
