/*
 * Runs a scene of sixteen numbered lockers, where taps and item drops set states and named calls
 * move the hero on when a movie reaches its mark. Three lockers have rules of their own (3, 4 and
 * 7), and locker 6 decides how the bursting of locker 4 ends. The way to the clear is a chain:
 * burst 4 with 6 open, take the GIRICHOCO, trade it for the SABITORI, use that on locker 3, open
 * 3, then 7, and close the bag before call_endHrShuno. lockerStatArray, sabiFlg and
 * randselClosedFlg carry the progress between these steps.
 */
#include <array>

#include "stages/situation.h"

namespace trm {
namespace {

// A chocolate waits in the hero's shoe locker, and nobody must see it. The rusted door next to him would screen him;
// the spray for it costs one of the chocolates in the stuffed locker over his head.
class Situation15 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat {
        HR_STAT_ENTER,
        HR_STAT_STANDBY,
        HR_STAT_SHITAJIKI,
        HR_STAT_KAIHI,
        HR_STAT_MITSUKARU,
        HR_STAT_SHUNO,
        HR_STAT_CLEAR,
        HR_STAT_KAERU,
        HR_STAT_KOBOSHI,
        HR_STAT_PICK
    };
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_ENTER, {started("hr_enter")}},
        {HR_STAT_STANDBY, {shown("hr_standby")}},
        {HR_STAT_SHITAJIKI, {started("hr_shitajiki")}},
        {HR_STAT_KAIHI, {started("hr_kaihi")}},
        {HR_STAT_MITSUKARU, {started("hr_mitsukaru")}},
        {HR_STAT_SHUNO, {started("hr_shuno")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_KAERU, {started("hr_kaeru")}},
        {HR_STAT_KOBOSHI, {started("hr_koboshi")}},
        {HR_STAT_PICK, {started("hr_pick")}},
    });
    void setHrStat(HrStat stat) {
        hrStat.set(stat);
        // Comes after the state is set, so the bag inside the newly chosen pose shows the frame
        // that fits randselClosedFlg.
        showHisBag();
    }

    enum BouzuStat { BOUZU_STAT_DEFAULT, BOUZU_STAT_HAPPY };
    Actor<BouzuStat> bouzuStat = actor<BouzuStat>({
        {BOUZU_STAT_DEFAULT, {shown("bouzu_default")}},
        {BOUZU_STAT_HAPPY, {shown("bouzu_happy")}},
    });
    void setBouzuStat(BouzuStat stat) { bouzuStat.set(stat); }

    enum SpoconStat { SPOCON_STAT_NONE, SPOCON_STAT_BAD, SPOCON_STAT_CLEAR };
    // NONE has no row here or in iinchoStat, so setUp can pass it for both while neither friend
    // has a clip to play.
    Actor<SpoconStat> spoconStat = actor<SpoconStat>({
        {SPOCON_STAT_BAD, {started("spocon_bad")}},
        {SPOCON_STAT_CLEAR, {started("spocon_clear")}},
    });
    enum IinchoStat { IINCHO_STAT_NONE, IINCHO_STAT_BAD, IINCHO_STAT_CLEAR };
    Actor<IinchoStat> iinchoStat = actor<IinchoStat>({
        {IINCHO_STAT_BAD, {started("iincho_bad")}},
        {IINCHO_STAT_CLEAR, {started("iincho_clear")}},
    });
    void setFriends(SpoconStat spocon, IinchoStat iincho) {
        spoconStat.set(spocon);
        iinchoStat.set(iincho);
    }

    enum LockerPanpanStat { LOCKER_PANPAN_STAT_CLOSED, LOCKER_PANPAN_STAT_OPENED };
    Actor<LockerPanpanStat> lockerPanpanStat = actor<LockerPanpanStat>({
        {LOCKER_PANPAN_STAT_CLOSED, {shown("locker4")}},
        {LOCKER_PANPAN_STAT_OPENED, {started("locker_panpan_opened")}},
    });
    void setLockerPanpanStat(LockerPanpanStat stat) { lockerPanpanStat.set(stat); }

    static constexpr int LOCKER_INDEX_MIN = 0;
    static constexpr int LOCKER_INDEX_MAX = 15;
    static constexpr int LOCKER_NO_SABI = 3;
    static constexpr int LOCKER_NO_PANPAN = 4;
    static constexpr int LOCKER_NO_BACK = 6;
    static constexpr int LOCKER_NO_HR = 7;
    enum LockerStat { LOCKER_STAT_CLOSED, LOCKER_STAT_OPENED };
    // Indexed by locker number, 0 to 15, hence the + 1. The braces start every entry at CLOSED.
    // The entry for locker 4 stays so, because its opening is kept in lockerPanpanStat instead.
    std::array<LockerStat, LOCKER_INDEX_MAX + 1> lockerStatArray{};

    // Set once by closeBag and never cleared; call_endHrShuno reads it to choose between clear and
    // game over.
    bool randselClosedFlg = false;
    // While true, a tap on locker 3 does nothing in event_locker. Only call_endSabitori clears it.
    bool sabiFlg = true;

    // The order gives the numbers, from kCaught = 0 to kUnseen = 4, that are passed to grantSeal,
    // toClear and toGameOver.
    enum Seal { kCaught, kBuried, kSpilt, kDodged, kUnseen };

    void setUp() override {
        initItems({"GIRICHOCO", "SABITORI"});
        onTap("sabiLocker", [this] {
            clip("sabiLocker").start();
            playSE(SOUND_ID::EFFECT_GACHAGACHA);
        });
        onTap("hr_standby", [this] {
            if (closeBag("hr_standby")) clip("hr_standby.kachi_eff").start();
        });
        onTap("girichoco", [this] { pickUp("GIRICHOCO", "girichoco"); });
        onTap("splay", [this] { pickUp("SABITORI", "splay"); });
        onTap("hr_shuno", [this] { closeBag("hr_shuno"); });
        for (int no = LOCKER_INDEX_MIN; no <= LOCKER_INDEX_MAX; ++no) {
            onTap(lockerName(no), [this, no] { event_locker(no); });
            // The array already says CLOSED, so setLockerStat finds no change and the sixteen
            // calls make no sound.
            setLockerStat(no, LOCKER_STAT_CLOSED);
        }
        // Second link of the item chain: splay, hidden in setUp, appears only here, so the
        // SABITORI cannot be picked up before the GIRICHOCO is given away.
        onDrop("GIRICHOCO", "bouzu_area", [this] {
            setBouzuStat(BOUZU_STAT_HAPPY);
            node("splay").show();
            return Drop::usedUp;
        });
        onDrop("SABITORI", "sabi_area", &Situation15::derust);

        onCall("call_endHrEnter", [this] {
            setHrStat(HR_STAT_STANDBY);
            situationUtil.unlockStageMove();
        });
        onCall("call_chocoyamaStart", [this] { clip("chocoyama").start(); });
        onCall("call_endChocoyama", [this] { startAll({"jiiya", "rival"}); });
        onCall("call_sweepChocoyama", [this] {
            node("chocoyama").hide();
            node("girichoco").show();
        });
        onCall("call_endJiiya", &Situation15::call_endJiiya);
        // The end of what derust began: only now can locker 3 be opened and the view be moved
        // again.
        onCall("call_endSabitori", [this] {
            hideAll({"splayUsing", "sabiLockerCleaning"});
            sabiFlg = false;
            situationUtil.unlockStageMove();
        });
        onCall("call_endHrShuno", &Situation15::call_endHrShuno);
        onCall("call_clearFriends", [this] { setFriends(SPOCON_STAT_CLEAR, IINCHO_STAT_CLEAR); });
        // Locker 3 is shut nowhere else, since a tap on it can only open it.
        onCall("call_closeLocker", [this] {
            setLockerStat(LOCKER_NO_HR, LOCKER_STAT_CLOSED);
            setLockerStat(LOCKER_NO_SABI, LOCKER_STAT_CLOSED);
        });
        onCall("call_endHrClear", [this] { setHrStat(HR_STAT_KAERU); });
        onCall("call_girl", [this] { startAll({"girl"}); });
        onCall("call_kobore", [this] { startAll({"choco_kobore", "book1_kobore", "book2_kobore", "book3_kobore"}); });
        onCall("call_badFriends", [this] { setFriends(SPOCON_STAT_BAD, IINCHO_STAT_BAD); });
        onCall("call_endHrKoboshi", [this] { setHrStat(HR_STAT_PICK); });

        setLockerPanpanStat(LOCKER_PANPAN_STAT_CLOSED);
        setBouzuStat(BOUZU_STAT_DEFAULT);
        setHrStat(HR_STAT_ENTER);
        setFriends(SPOCON_STAT_NONE, IINCHO_STAT_NONE);
        situationUtil.lockStageMove();
        hideAll({"girichoco", "splay"});
    }

    // SHUNO is let in beside STANDBY because it is the last chance to close the bag, by a tap on
    // hr_shuno.
    bool takesTaps() const override { return hrStat.is(HR_STAT_STANDBY, HR_STAT_SHUNO); }

    void startAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) started(path).perform(*this);
    }
    void hideAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) node(path).hide();
    }
    // The view stays locked until a later call unlocks it: call_endJiiya after the burst,
    // call_endSabitori after the spray. After openHisLocker nothing here unlocks it.
    void holdViewOnHero() {
        situationUtil.moveStage(0);
        situationUtil.lockStageMove();
    }

    // Five poses each contain a bag clip of their own, so all five are put on the same frame. A
    // new pose with a bag has to join this list, or its bag would ignore the flag.
    void showHisBag() {
        for (const char* bag : {"hr_standby._in.randsel", "hr_shitajiki.randsel", "hr_kaihi.randsel",
                                "hr_mitsukaru.randsel", "hr_shuno.randsel"})
            clip(bag).gotoAndStop(randselClosedFlg ? "FRAME_CLOSED" : "FRAME_OPENED");
    }

    /// False when it is closed already.
    bool closeBag(std::string_view hero) {
        if (randselClosedFlg) return false;
        randselClosedFlg = true;
        showHisBag();
        clip(hero).setInputEnabled(false);
        playSE(SOUND_ID::EFFECT_KACHI);
        return true;
    }

    static std::string lockerName(int no) { return "locker" + std::to_string(no); }  // not content
    bool isLockerOpened(int no) const { return lockerStatArray.at(no) == LOCKER_STAT_OPENED; }

    // Frame 2 is open and frame 1 closed. The old state is compared before it is overwritten,
    // since only a real change may sound: opening locker 7 from CLOSED plays the opening sound and
    // shows choco, while setting it to OPENED again would be silent.
    void setLockerStat(int no, LockerStat stat) {
        const bool changes = lockerStatArray.at(no) != stat;
        const bool opened = stat == LOCKER_STAT_OPENED;
        lockerStatArray.at(no) = stat;
        clip(lockerName(no)).gotoAndStop(opened ? 2 : 1);
        if (no == LOCKER_NO_HR) node("choco").setVisible(opened);
        if (changes) playSE(opened ? SOUND_ID::EFFECT_LOCKER_OPEN : SOUND_ID::EFFECT_LOCKER_CLOSE);
    }

    void event_locker(int no) {
        if (no == LOCKER_NO_PANPAN) return burstLocker();
        if (no == LOCKER_NO_HR) return openHisLocker();
        if (no == LOCKER_NO_SABI) {
            if (!sabiFlg) setLockerStat(no, LOCKER_STAT_OPENED);
            return;
        }
        setLockerStat(no, isLockerOpened(no) ? LOCKER_STAT_CLOSED : LOCKER_STAT_OPENED);
        // Other states that take taps, such as SHUNO, do not show hr_standby, so its frames are
        // left alone then. isLockerOpened gives the new state here, because setLockerStat has
        // already run: opening locker 6 plays FRAME_BACK, closing it FRAME_AHEAD.
        if (no == LOCKER_NO_BACK && hrStat == HR_STAT_STANDBY)
            clip("hr_standby").gotoAndPlay(isLockerOpened(no) ? "FRAME_BACK" : "FRAME_AHEAD");
    }

    // Locker 6 decides. Open, the hero dodges and the scene goes on until call_endJiiya puts him
    // back in STANDBY; closed, he goes to SHITAJIKI and the game is over.
    void burstLocker() {
        holdViewOnHero();
        setLockerPanpanStat(LOCKER_PANPAN_STAT_OPENED);
        if (isLockerOpened(LOCKER_NO_BACK)) {
            setHrStat(HR_STAT_KAIHI);
            grantSeal(kDodged);
            // The spider goes home as the butler leaves, shutting the door the hero dodged behind.
            clip("jiiya").setFlag("spider_home", true);
        } else {
            setHrStat(HR_STAT_SHITAJIKI);
            toGameOver(0, 9.5, {kBuried});
        }
    }

    void openHisLocker() {
        // Taps are still taken in SHUNO, and without this a second one would set the state and
        // start its movie afresh.
        if (isLockerOpened(LOCKER_NO_HR)) return;
        setLockerStat(LOCKER_NO_HR, LOCKER_STAT_OPENED);
        holdViewOnHero();
        // Locker 3 has to be open at this moment; opening it after locker 7 is too late, as
        // MITSUKARU takes no taps.
        if (isLockerOpened(LOCKER_NO_SABI)) return setHrStat(HR_STAT_SHUNO);
        setHrStat(HR_STAT_MITSUKARU);
        setFriends(SPOCON_STAT_BAD, IINCHO_STAT_BAD);
        toGameOver(1, 6.5, {kCaught});
    }

    // Only starts the movie. sabiFlg stays true until call_endSabitori, so the door cannot be
    // opened while it is being sprayed.
    Drop derust() {
        holdViewOnHero();
        node("sabiLocker").hide();
        startAll({"splayUsing", "sabiLockerCleaning"});
        return Drop::usedUp;
    }

    void call_endJiiya() {
        // After the burial the hero must stay as he is; going on would stand him up again and free
        // the view during the game over.
        if (isToGameOver()) return;
        situationUtil.unlockStageMove();
        hideAll({"jiiya", "rival"});
        setHrStat(HR_STAT_STANDBY);
        clip("hr_standby").gotoAndPlay("FRAME_AHEAD");
        setLockerStat(LOCKER_NO_BACK, LOCKER_STAT_CLOSED);
        // With locker 6 shut for good, the hero keeps to FRAME_AHEAD from here on.
        setTakesTouches("locker6", false);
    }

    // Example: a bag closed in STANDBY or SHUNO gives CLEAR and kUnseen, one never closed gives
    // KOBOSHI and kSpilt.
    void call_endHrShuno() {
        if (randselClosedFlg) {
            setHrStat(HR_STAT_CLEAR);
            toClear(0, 12, {kUnseen});
        } else {
            setHrStat(HR_STAT_KOBOSHI);
            toGameOver(2, 10, {kSpilt});
        }
    }
};

}  // namespace

// Ties number 15 to the class, which the unnamed namespace hides from other files; they reach it
// through this specialisation as a plain Situation.
template <>
std::unique_ptr<Situation> makeStage<15>(const StageContext& context) {
    return std::make_unique<Situation15>(context);
}

}  // namespace trm
