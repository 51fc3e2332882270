/*
 * Runs a scene with two places, the village and the home, and a party of one or two that is drawn
 * in walking order. Actors hold the place, door, hero, class president, party and reordering
 * window; taps set their states, and named calls set the next ones. Two flags steer most choices:
 * souryoNakamaFlg, once she has joined, and partyNarabikaeFlg, while she leads. Facing the
 * villagers without her in front costs one of three hearts, with her in front it clears the stage.
 * Messages are typed out by eachFrame, and a tap bound through onTapIn waits until their window is
 * closed.
 */
#include <algorithm>

#include "framework/my_click_manager.h"
#include "runtime/text_field.h"
#include "shell/services.h"
#include "stages/situation.h"

namespace trm {
namespace {

constexpr std::string_view MSG_TATEFUDA = "ここは　はじまりの村。";
constexpr std::string_view MSG_SOURYO = "ソウリョ　が　なかまになった！";
constexpr std::string_view MSG_MADONNA = "カベにむかってあるきつづけている。";
constexpr std::string_view MSG_DOOR = "カギがかかっている。";
constexpr std::string_view MSG_SYSTEM = "いまはならびかえられない。";

/// The first `count` characters of UTF-8 text.
std::string_view firstCharacters(std::string_view text, int count) {
    // A byte of the form 10xxxxxx continues a character, so only other bytes count, and the search
    // stops at the first byte of the character after the last one wanted. With "ここは" and count 2,
    // the bytes at 0 and 3 bring count to 0 and the one at 6 stops it: six bytes, two characters.
    // Count 0 gives empty text, and a count beyond the length gives all of it.
    const auto end = std::ranges::find_if(text, [&](char byte) { return (byte & 0xc0) != 0x80 && count-- == 0; });
    return {text.begin(), end};
}

// A village in an old role-playing game. The hero cannot ask the men at the gate to let him by, but the class
// president can, once she has joined his party and walks in front.
class Situation17 final : public Situation {
public:
    using Situation::Situation;

    // Once an ending is pending the request is dropped without a word; at other times when taps
    // are refused, the player gets MSG_SYSTEM and the cancel sound.
    void openNarabikaePop() override {
        if (endingPending()) return;
        if (canTap()) return narabikaePopStat.set(NARABIKAE_POP_STAT_OPENED);
        setMsgStat(MSG_STAT_RUN, MSG_SYSTEM);
        playSE(SOUND_ID::EFFECT_FC_CANCEL);
    }

private:
    enum SceneStat { SCENE_STAT_MURA, SCENE_STAT_HOME };
    // MURA has no row: the home's clips are listed only for HOME, and the village is what remains
    // without them.
    Actor<SceneStat> sceneStat = actor<SceneStat>({
        {SCENE_STAT_HOME, {shown("home_mc"), shown("insideDoor_tap"), shown("souryo_tap")}},
    });

    enum DoorStat { DOOR_STAT_CLOSED, DOOR_STAT_OPENED };
    // The outer door and the one seen from inside are set together, so they agree whichever place
    // is on screen.
    Actor<DoorStat> doorStat = actor<DoorStat>({
        {DOOR_STAT_CLOSED, {held("door", "FRAME_CLOSED"), held("home_mc.doorInside", "FRAME_CLOSED")}},
        {DOOR_STAT_OPENED, {held("door", "FRAME_OPENED"), held("home_mc.doorInside", "FRAME_OPENED")}},
    });

    enum HrStat {
        HR_STAT_NONE,
        HR_STAT_OP,
        HR_STAT_STANDBY,
        HR_STAT_CHALLENGE,
        HR_STAT_MURI,
        HR_STAT_MURI_RED,
        HR_STAT_ENTER,
        HR_STAT_AKIRAME,
        HR_STAT_AKIRAME_BAD,
        HR_STAT_STANDBY2,
        HR_STAT_CHALLENGE2,
        HR_STAT_FOLLOW
    };
    // STANDBY uses the party's forward clip even for the hero alone, so lineUp has to run to put
    // the right member in it.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_OP, {started("hr_op")}},
        {HR_STAT_STANDBY,
         {shown("party_standby_forward"), [this] { lineUp("party_standby_forward", "party_standby_rear"); }}},
        {HR_STAT_CHALLENGE, {started("hr_challenge")}},
        {HR_STAT_MURI, {started("hr_muri")}},
        {HR_STAT_MURI_RED, {started("hr_muri_red")}},
        {HR_STAT_ENTER, {started("hr_enter")}},
        {HR_STAT_AKIRAME, {started("hr_akirame")}},
        {HR_STAT_AKIRAME_BAD, {started("hr_akirame_bad")}},
        {HR_STAT_STANDBY2, {shown("home_mc.hr_standby2")}},
        {HR_STAT_CHALLENGE2, {shown("home_mc.hr_challenge2")}},
        {HR_STAT_FOLLOW, {shown("hr_follow")}},
    });

    enum IinchoStat {
        IINCHO_STAT_NONE = -1,
        IINCHO_STAT_DEFAULT,
        IINCHO_STAT_STANDUP,
        IINCHO_STAT_STANDBY,
        IINCHO_STAT_FOLLOW,
        IINCHO_STAT_TALK
    };
    // STANDBY has no row because she is then drawn by the party_standby clips, which standInLine
    // and lineUp arrange.
    Actor<IinchoStat> iinchoStat = stoppingActor<IinchoStat>({
        {IINCHO_STAT_DEFAULT, {started("home_mc.iincho_default")}},
        {IINCHO_STAT_STANDUP, {started("home_mc.iincho_standup")}},
        {IINCHO_STAT_FOLLOW, {shown("iincho_challenge_rear")}},
        {IINCHO_STAT_TALK, {started("iincho_talk")}},
    });

    enum PartyStat { PARTY_STAT_NONE, PARTY_STAT_OUT, PARTY_STAT_STANDBY, PARTY_STAT_CHALLENGE, PARTY_STAT_CLEAR };
    // The order inside a row counts: STANDBY shows the rear clip first, and standInLine may then
    // hide it again when the hero is alone. CLEAR empties the hero's and her own actors before
    // party_clear starts, as that one clip stands for both.
    Actor<PartyStat> partyStat = actor<PartyStat>({
        {PARTY_STAT_OUT, {started("party_out"), [this] { walkOut(); }}},
        {PARTY_STAT_STANDBY, {shown("party_standby_forward"), shown("party_standby_rear"), [this] { standInLine(); }}},
        {PARTY_STAT_CHALLENGE, {[this] { challengeTogether(); }}},
        {PARTY_STAT_CLEAR,
         {[this] { hrStat.set(HR_STAT_NONE); }, [this] { iinchoStat.set(IINCHO_STAT_NONE); }, started("party_clear")}},
    });

    enum NarabikaePopStat { NARABIKAE_POP_STAT_CLOSED, NARABIKAE_POP_STAT_OPENED };
    // lineUp and the visibility of the second entry belong to the row, so setting OPENED again
    // redraws the list; event_narabikae_list depends on that.
    Actor<NarabikaePopStat> narabikaePopStat = actor<NarabikaePopStat>({
        {NARABIKAE_POP_STAT_OPENED,
         {shown("narabikae_mc"), shown("narabikae_ok_btn"), shown("narabikae_list1"), shown("narabikae_list2"),
          [this] { lineUp("narabikae_list1", "narabikae_list2"); },
          [this] { node("narabikae_list2").setVisible(souryoNakamaFlg); }}},
    });

    enum MsgStat { MSG_STAT_NONE, MSG_STAT_RUN, MSG_STAT_COMPLETE };
    MsgStat msgStat = MSG_STAT_NONE;
    // A view, not a copy: the text given to setMsgStat has to outlive its display, as the
    // constants at the top do. A temporary string would leave it dangling.
    std::string_view msg;
    int msgDispCnt = 0;

    enum Seal { kWentHome, kTalkedToWall, kSetOut };
    static constexpr int kHearts = 3;
    static constexpr int kOpeningFrame = 7;

    // Failed attempts so far. The gauge and the game over are both worked out from it against
    // kHearts.
    int hrChallengeCnt = 0;
    int opCnt = 0;
    bool opEndFlg = false;
    bool heartMoveFlg = false;
    // Never cleared once set. It has to be true before partyNarabikaeFlg can change, so she cannot
    // lead a party she has not joined.
    bool souryoNakamaFlg = false;
    /// The class president walks in front.
    bool partyNarabikaeFlg = false;

    void setUp() override {
        setUpTaps();
        setUpCalls();
        useWhiteFade({.call_endFadeout = [this] { changeScene(); }, .call_startFadein = {}, .call_endFadein = {}});

        doorStat.set(DOOR_STAT_CLOSED);
        partyStat.set(PARTY_STAT_NONE);
        hrStat.set(HR_STAT_NONE);
        setMsgStat(MSG_STAT_NONE);
        sceneStat.set(SCENE_STAT_MURA);
        iinchoStat.set(IINCHO_STAT_DEFAULT);
        narabikaePopStat.set(NARABIKAE_POP_STAT_CLOSED);
        updateHeartGauge();
        node("home_mc.mugcup").hide();
        node("heartGauge").hide();
        setScreenFiller(&node("home_mc"));
    }

    void setUpTaps() {
        services.myClickManager.addEventListener(node("narabikae_ok_btn"), [this] { event_narabikae_ok_btn(); });
        services.myClickManager.setDownMeido(node("narabikae_ok_btn"), 0.5);
        onTap("narabikae_list1", &Situation17::event_narabikae_list);
        onTap("narabikae_list2", &Situation17::event_narabikae_list);
        // The first press on a message still being typed shows it whole, the next one closes it.
        onPress("msgWindow", [this] { setMsgStat(msgStat == MSG_STAT_RUN ? MSG_STAT_COMPLETE : MSG_STAT_NONE); });

        for (const char* villager : {"murabitoA", "murabitoB"}) {
            onTapIn(SCENE_STAT_MURA, villager, [this] {
                if (souryoNakamaFlg) return partyStat.set(PARTY_STAT_CHALLENGE);
                hrStat.set(HR_STAT_CHALLENGE);
            });
        }
        // Testing partyNarabikaeFlg alone is enough here, because it can be true only after she
        // has joined.
        onTapIn(SCENE_STAT_MURA, "madonna_default", [this] {
            if (!partyNarabikaeFlg) return hrStat.set(HR_STAT_MURI_RED);
            setMsgStat(MSG_STAT_RUN, MSG_MADONNA);
            grantSeal(kTalkedToWall);
        });
        onTapIn(SCENE_STAT_MURA, "door", [this] {
            // With her in the party the home stays shut, so the scene there is not entered a
            // second time that way.
            if (souryoNakamaFlg) return setMsgStat(MSG_STAT_RUN, MSG_DOOR);
            hrStat.set(HR_STAT_ENTER);
        });
        onTapIn(SCENE_STAT_MURA, "tatefuda", [this] { setMsgStat(MSG_STAT_RUN, MSG_TATEFUDA); });
        onTapIn(SCENE_STAT_HOME, "insideDoor_tap", [this] {
            doorStat.set(DOOR_STAT_OPENED);
            startFade();
        });
        onTapIn(SCENE_STAT_HOME, "souryo_tap", [this] {
            // She leaves DEFAULT with the first tap and does not return to it, so she can be asked
            // only once.
            if (iinchoStat != IINCHO_STAT_DEFAULT) return;
            hrStat.set(HR_STAT_CHALLENGE2);
            iinchoStat.set(IINCHO_STAT_STANDUP);
        });
    }

    /// A tap that is heard only in that scene, and while the message window is closed.
    void onTapIn(SceneStat scene, std::string_view path, std::function<void()> handler) {
        onTap(path, [this, scene, handler = std::move(handler)] {
            // Place and message are checked when the tap comes, not when it is bound, so all
            // handlers can be registered once in setUp.
            if (sceneStat == scene && msgStat == MSG_STAT_NONE) handler();
        });
    }

    void setUpCalls() {
        onCall("call_endOp", [this] {
            hrStat.set(HR_STAT_STANDBY);
            // Both are set at once, so that taps stay refused after the opening until
            // call_endMoveHeart clears heartMoveFlg and brings up the gauge.
            opEndFlg = heartMoveFlg = true;
            clip("heartMove_mc").start();
        });
        onCall("call_endMoveHeart", [this] {
            heartMoveFlg = false;
            node("heartGauge").show();
        });
        onCall("call_openDoor", [this] { doorStat.set(DOOR_STAT_OPENED); });
        onCall("call_endHrEnter", [this] { doorStat.set(DOOR_STAT_CLOSED); });
        onCall("call_endTrmmamaMiokuri", &Situation17::slamDoor);

        onCall("call_endHrChallenge", [this] { hrStat.set(HR_STAT_MURI); });
        onCall("call_endHrMuri", &Situation17::call_endHrMuri);
        onCall("call_endHrAkirame", [this] { hrStat.set(HR_STAT_AKIRAME_BAD); });
        onCall("call_endHrAkirameBad", &Situation17::slamDoor);

        onCall("call_putMug", [this] { node("home_mc.mugcup").show(); });
        // The joining itself: from here the villagers, the door, the window and the party's clips
        // all act for two.
        onCall("call_endSouyoStandup", [this] {
            souryoNakamaFlg = true;
            setMsgStat(MSG_STAT_RUN, MSG_SOURYO);
            hrStat.set(HR_STAT_STANDBY2);
            playSE(SOUND_ID::EFFECT_FC_GET);
        });
        onCall("call_endPartyOut", [this] { partyStat.set(PARTY_STAT_STANDBY); });

        onCall("call_murabitoKizuki", [this] {
            for (const char* villager : {"murabitoA", "murabitoB"}) clip(villager).gotoAndStop("FRAME_KIZUKI");
        });
        onCall("call_murabitoMove", [this] {
            for (const char* villager : {"murabitoA", "murabitoB"}) clip(villager).gotoAndPlay("FRAME_MOVE");
        });
        onCall("call_endMurabitoMove", [this] { partyStat.set(PARTY_STAT_CLEAR); });
        // From here on only the ground lies behind the party.
        onCall("call_outGate", [this] { insert(node("party_clear"), 1); });
    }

    bool takesTaps() const override {
        return opEndFlg && !heartMoveFlg && hrStat.is(HR_STAT_STANDBY, HR_STAT_STANDBY2);
    }

    void eachFrame() override {
        if (!startFlg) return;
        // Fires once, on the seventh frame after startFlg. At 7 the first test fails, so the
        // counter stops there and the opening cannot start again.
        if (opCnt < kOpeningFrame && ++opCnt == kOpeningFrame) {
            doorStat.set(DOOR_STAT_OPENED);
            hrStat.set(HR_STAT_OP);
            clip("trmmama").start();
        }
        if (msgStat == MSG_STAT_RUN) {
            // The count is used before it grows, so the first frame shows nothing and each later
            // one adds a character. MSG_DOOR has ten characters: it is whole on the eleventh
            // frame, equals msg, and turns COMPLETE.
            const std::string_view typed = firstCharacters(msg, msgDispCnt++);
            text("msgWindow._text").setText(std::string(typed));
            if (typed == msg) setMsgStat(MSG_STAT_COMPLETE);
        }
    }

    // Only RUN takes newMsg; COMPLETE shows the msg kept from before, and NONE empties the field.
    // RUN leaves the field alone, since eachFrame rewrites it from the first character.
    void setMsgStat(MsgStat stat, std::string_view newMsg = {}) {
        msgStat = stat;
        node("msgWindow").setVisible(stat != MSG_STAT_NONE);
        node("msgWindow.cursor").setVisible(stat == MSG_STAT_COMPLETE);
        if (stat == MSG_STAT_RUN) {
            msg = newMsg;
            msgDispCnt = 0;
        } else {
            text("msgWindow._text").setText(stat == MSG_STAT_COMPLETE ? std::string(msg) : std::string());
        }
    }

    void startFade() override {
        Situation::startFade();
        playSE(SOUND_ID::EFFECT_FC_MOVE);
    }

    // Called when the fade-out has ended, so the change of place happens out of sight. The way out
    // always goes through PARTY_STAT_OUT, also for the hero alone, whose empty rear place walkOut
    // hides.
    void changeScene() {
        if (sceneStat == SCENE_STAT_MURA) {
            sceneStat.set(SCENE_STAT_HOME);
            hrStat.set(HR_STAT_STANDBY2);
        } else {
            sceneStat.set(SCENE_STAT_MURA);
            partyStat.set(PARTY_STAT_OUT);
            clip("trmmama2").start();
        }
    }

    void slamDoor() {
        doorStat.set(DOOR_STAT_CLOSED);
        playSE(SOUND_ID::EFFECT_FC_HIT);
    }

    // The count rises before it is tested: the first two failures return to standby, the third
    // reaches kHearts and ends the game. With her in the party, the party's state is set instead
    // of the hero's, so that both return to the line.
    void call_endHrMuri() {
        ++hrChallengeCnt;
        updateHeartGauge();
        playSE(SOUND_ID::EFFECT_FC_DAMAGE);
        if (hrChallengeCnt >= kHearts) {
            hrStat.set(HR_STAT_AKIRAME);
            toGameOver(0, 5, {kWentHome});
        } else if (souryoNakamaFlg) {
            partyStat.set(PARTY_STAT_STANDBY);
        } else {
            hrStat.set(HR_STAT_STANDBY);
        }
    }

    void updateHeartGauge() {
        // One failure leaves 2: mark1 sees 2 and mark2 sees 1, both on, and mark3 sees 0 and goes
        // off.
        int left = kHearts - hrChallengeCnt;
        for (const char* mark : {"heartGauge.mark1", "heartGauge.mark2", "heartGauge.mark3"}) {
            clip(mark).gotoAndStop(left-- > 0 ? "FRAME_ON" : "FRAME_OFF");
        }
    }

    /// Gives the two clips the party's members, in its order.
    void lineUp(std::string_view forward, std::string_view rear) {
        // Swaps the clips, not the frames: with partyNarabikaeFlg set, the rear clip gets FRAME_HR
        // and the forward one FRAME_IINCHO.
        clip(partyNarabikaeFlg ? rear : forward).gotoAndStop("FRAME_HR");
        clip(partyNarabikaeFlg ? forward : rear).gotoAndStop("FRAME_IINCHO");
    }

    void walkOut() {
        lineUp("party_out.forward", "party_out.rear");
        node("party_out.rear").setVisible(souryoNakamaFlg);
    }

    void standInLine() {
        hrStat.set(HR_STAT_STANDBY);
        node("party_standby_rear").setVisible(souryoNakamaFlg);
        if (souryoNakamaFlg) iinchoStat.set(IINCHO_STAT_STANDBY);
    }

    // In the old order she only follows while the hero makes his usual attempt, which goes on to
    // MURI and can cost a heart. In the new order she talks, he follows, and the clear is settled
    // at once.
    void challengeTogether() {
        iinchoStat.set(partyNarabikaeFlg ? IINCHO_STAT_TALK : IINCHO_STAT_FOLLOW);
        hrStat.set(partyNarabikaeFlg ? HR_STAT_FOLLOW : HR_STAT_CHALLENGE);
        if (partyNarabikaeFlg) toClear(0, 8, {kSetOut});
    }

    void event_narabikae_list() {
        if (!souryoNakamaFlg) return playSE(SOUND_ID::EFFECT_FC_CANCEL);
        partyNarabikaeFlg = !partyNarabikaeFlg;
        // The state is the same as before, but setting it runs the row again and shows the new
        // order.
        narabikaePopStat.set(NARABIKAE_POP_STAT_OPENED);
        playSE(SOUND_ID::EFFECT_FC_OK);
    }

    void event_narabikae_ok_btn() {
        // Closes the window before canTap is asked, so it can be dismissed even when the rest has
        // to be skipped.
        narabikaePopStat.set(NARABIKAE_POP_STAT_CLOSED);
        if (!canTap()) return;
        // At home the party's state is left over from the village, and setting it would take both out of the room.
        if (souryoNakamaFlg && sceneStat == SCENE_STAT_MURA) partyStat.set(partyStat);
        playSE(SOUND_ID::EFFECT_FC_OK);
    }
};

}  // namespace

// The unnamed namespace keeps the class to itself, so this specialisation for stage 17 is how
// other files obtain it, as a plain Situation.
template <>
std::unique_ptr<Situation> makeStage<17>(const StageContext& context) {
    return std::make_unique<Situation17>(context);
}

}  // namespace trm
