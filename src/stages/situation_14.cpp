/*
 * Plays the scene through four actors, for the hero, the friends, the curtain and the UFO, where a
 * state names the clips to show, hold or start. A tap sets one state, and the named calls
 * registered in setUp carry the scene on from there. Winning takes a fixed chain: curtain OPENED,
 * UFO raised and WAVING, UFO tapped, ufoChumokuFlg set, chocolate tapped. Tapping the chocolate
 * while the flag is still false ends in game over.
 */
#include "stages/situation.h"

namespace trm {
namespace {

// There is a chocolate in the hero's desk, and two friends are looking his way. Open the curtain and coax out the UFO,
// and he can take it while they stare. The girl who left it is watching from the locker.
class Situation14 final : public Situation {
public:
    using Situation::Situation;

private:
    enum HrStat { HR_STAT_DEFAULT, HR_STAT_KIZUKI, HR_STAT_BAD, HR_STAT_UFO, HR_STAT_CLEAR };
    // DEFAULT holds hr_kizuki at frame 1, so the clip that KIZUKI starts also serves as the
    // resting picture. Every row but CLEAR lists kaban; a new state has to list it too if it is to
    // stay in view.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {held("hr_kizuki", 1), shown("kaban")}},
        {HR_STAT_KIZUKI, {started("hr_kizuki"), shown("kaban")}},
        {HR_STAT_BAD, {started("hr_bad"), shown("kaban")}},
        {HR_STAT_UFO, {started("hr_ufo"), shown("kaban")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
    });
    void setHrStat(HrStat stat) { hrStat.set(stat); }

    /// The sporty boy and the class president always react together.
    enum FriendsStat { FRIENDS_STAT_DEFAULT, FRIENDS_STAT_KIZUKI, FRIENDS_STAT_BAD, FRIENDS_STAT_UFO };
    Actor<FriendsStat> friendsStat = actor<FriendsStat>({
        {FRIENDS_STAT_DEFAULT, {held("iincho_kizuki", 1), held("spocon_kizuki", 1)}},
        {FRIENDS_STAT_KIZUKI, {started("iincho_kizuki"), started("spocon_kizuki")}},
        {FRIENDS_STAT_BAD, {shown("iincho_bad"), shown("spocon_bad")}},
        {FRIENDS_STAT_UFO, {started("iincho_ufo"), started("spocon_ufo")}},
    });
    void setFriendsStat(FriendsStat stat) { friendsStat.set(stat); }

    enum CartainStat { CARTAIN_STAT_CLOSED, CARTAIN_STAT_OPENING, CARTAIN_STAT_OPENED };
    // CLOSED has no row and setUp never sets it, so the curtain's first picture does not come from
    // this table.
    Actor<CartainStat> cartainStat = actor<CartainStat>({
        {CARTAIN_STAT_OPENING, {started("cartain"), SOUND_ID::EFFECT_CURTAIN}},
        {CARTAIN_STAT_OPENED, {held("cartain", "FRAME_OPENED")}},
    });
    void setCartainStat(CartainStat stat) {
        cartainStat.set(stat);
        // Already done for OPENING, so a second tap cannot start the curtain again while it moves.
        setTakesTouches("cartain", false);
    }

    enum UfoStat { UFO_STAT_HIDE, UFO_STAT_UPPING, UFO_STAT_WAVING, UFO_STAT_TAIJOU };
    // WAVING and TAIJOU share one clip: the first shows ufo_waving and starts only its inner _in,
    // the second starts ufo_waving itself.
    Actor<UfoStat> ufoStat = actor<UfoStat>({
        {UFO_STAT_HIDE, {held("ufo_upping", 1)}},
        {UFO_STAT_UPPING, {started("ufo_upping")}},
        {UFO_STAT_WAVING, {shown("ufo_waving"), [this] { clip("ufo_waving._in").start(); }}},
        {UFO_STAT_TAIJOU, {started("ufo_waving")}},
    });
    void setUfoStat(UfoStat stat) { ufoStat.set(stat); }

    /// Both friends are staring at the UFO.
    bool ufoChumokuFlg = false;

    void setUp() override {
        onTap("cartain", [this] { setCartainStat(CARTAIN_STAT_OPENING); });
        onTap("ufo_tap", &Situation14::event_ufo_tap);
        onTap("choco_tap", &Situation14::event_choco_tap);
        onTap("ufo_tap2", &Situation14::event_ufo_tap2);
        onCall("call_pickChoco", [this] { node("choco_inDesk").hide(); });
        answerDistraction();
        answerBeingSeen();

        setHrStat(HR_STAT_DEFAULT);
        setFriendsStat(FRIENDS_STAT_DEFAULT);
        setUfoStat(UFO_STAT_HIDE);
        node("locker_bad").hide();
        node("choco_onDesk").hide();
    }

    void answerDistraction() {
        onCall("call_endCartainOpened", [this] { setCartainStat(CARTAIN_STAT_OPENED); });
        onCall("call_endUfoUpping", [this] { setUfoStat(UFO_STAT_WAVING); });
        onCall("call_friendUfo", [this] { setFriendsStat(FRIENDS_STAT_UFO); });
        onCall("call_UfoChumoku", [this] { ufoChumokuFlg = true; });
        onCall("call_friendsDefault", [this] { setFriendsStat(FRIENDS_STAT_DEFAULT); });
        onCall("call_lockerOpen", [this] { openLocker("locker"); });
    }

    void answerBeingSeen() {
        onCall("call_kizukiFriends", [this] { setFriendsStat(FRIENDS_STAT_KIZUKI); });
        onCall("call_hrBad", [this] { setHrStat(HR_STAT_BAD); });
        onCall("call_putChoco", [this] { node("choco_onDesk").show(); });
        onCall("call_friendsBad", [this] { setFriendsStat(FRIENDS_STAT_BAD); });
        onCall("call_lockerBad", [this] { openLocker("locker_bad"); });
    }

    // Taps pause in the middle of the scene: DEFAULT takes them, event_ufo_tap2 sets UFO with the
    // flag still false and they stop, and call_UfoChumoku sets the flag and lets them in again for
    // the chocolate.
    bool takesTaps() const override { return hrStat == HR_STAT_DEFAULT || (hrStat == HR_STAT_UFO && ufoChumokuFlg); }

    void event_ufo_tap() {
        // An early tap returns before ufo_tap is hidden, so the same spot still works once the
        // curtain is OPENED.
        if (cartainStat != CARTAIN_STAT_OPENED) return;
        node("ufo_tap").hide();
        setUfoStat(UFO_STAT_UPPING);
    }

    void event_ufo_tap2() {
        if (ufoStat != UFO_STAT_WAVING) return;
        node("ufo_tap2").hide();
        setHrStat(HR_STAT_UFO);
    }

    // Both branches leave hrStat in a state that takesTaps refuses, so the outcome is settled
    // once.
    void event_choco_tap() {
        if (ufoChumokuFlg) {
            toClear(0, 5, {1});
            setHrStat(HR_STAT_CLEAR);
            setUfoStat(UFO_STAT_TAIJOU);
        } else {
            toGameOver(0, 6, {0});
            setHrStat(HR_STAT_KIZUKI);
        }
        node("choco_tap").hide();
    }

    void openLocker(std::string_view opening) {
        // Has to come before the start: when opening is "locker" itself, hiding it afterwards
        // would remove the clip just started.
        node("locker").hide();
        started(opening).perform(*this);
        playSE(SOUND_ID::EFFECT_LOCKER_OPEN);
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<14>(const StageContext& context) {
    return std::make_unique<Situation14>(context);
}

}  // namespace trm
