/*
 * Runs the tea-making finale as small state machines for the cupboard, wardrobe, fridge doors,
 * kettle, teapot, boy and woman. Taps and item drops change a state through its setter, which
 * brings on the clips listed for it, and named calls from the clips move the play on when an
 * animation has run. The teapot's state leads: once it is handed over, the room's tap handlers go
 * quiet and clip calls carry the ending up to the single tap on the hero. The boy and the woman
 * share one album, so the setters of both end by checking where it belongs.
 */
#include "framework/sound/sound_master_capsule.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The finale, years later. Tea is made for three while the hero's little son follows the player about the room.
class Situation30 final : public Situation {
public:
    using Situation::Situation;

private:
    enum TanaStat { TANA_STAT_CLOSED, TANA_STAT_OPENED };
    Actor<TanaStat> tanaStat = actor<TanaStat>({
        {TANA_STAT_CLOSED, {held("tana", "FRAME_CLOSED")}},
        {TANA_STAT_OPENED, {held("tana", "FRAME_OPENED")}},
    });
    // The tin can be seen only with the door open and the tin not taken. signTin reads that
    // visibility, so it has to run last; called earlier, it would judge by the previous position
    // of the door.
    void setTanaStat(TanaStat stat) {
        tanaStat.set(stat);
        node("tealeaf").setVisible(stat == TANA_STAT_OPENED && !item("TEALEAF").taken);
        signTin();
    }
    /// The shut door shows the tea sign only while the tin is put away behind it.
    void signTin() {
        const bool out = item("TEALEAF").taken;
        // With the tin not taken, a closed door gives a hidden tin and a visible sign, an open
        // door the reverse. With the tin taken, both stay hidden whatever the door does.
        node("tana.sign").setVisible(!out && !node("tealeaf").visible());
    }

    enum ClosetStat { CLOSET_STAT_CLOSED, CLOSET_STAT_OPENED };
    Actor<ClosetStat> closetStat = actor<ClosetStat>({
        {CLOSET_STAT_CLOSED, {held("closet", "FRAME_CLOSED")}},
        {CLOSET_STAT_OPENED, {held("closet", "FRAME_OPENED")}},
    });
    void setClosetStat(ClosetStat stat) { closetStat.set(stat); }

    enum ReizoukoStat { REIZOUKO_STAT_CLOSED, REIZOUKO_STAT_OPENED };
    using FridgeDoor = Actor<ReizoukoStat>;
    // Only the opened state has an entry, since a closed door has no picture of its own here. The
    // closed nodes serve merely as tap targets.
    FridgeDoor fridgeDoor(std::string_view opened) {
        return actor<ReizoukoStat>({{REIZOUKO_STAT_OPENED, {shown(opened)}}});
    }
    FridgeDoor reizoukoTopStat = fridgeDoor("reizouko_top_opened");
    FridgeDoor reizoukoMiddleStat = fridgeDoor("reizouko_middle_opened");
    FridgeDoor reizoukoBottomStat = fridgeDoor("reizouko_bottom_opened");

    // A tap leads from DEFAULT to START, and call_endKetoru from there to END. END and ITEM can
    // alternate as the kettle is taken and put back. USED is reached only by returning the emptied
    // kettle. ITEM has no entry in the table because the kettle is then in the player's hands.
    enum KetoruStat { KETORU_STAT_DEFAULT, KETORU_STAT_START, KETORU_STAT_END, KETORU_STAT_ITEM, KETORU_STAT_USED };
    Actor<KetoruStat> ketoruStat = actor<KetoruStat>({
        {KETORU_STAT_DEFAULT, {shown("ketoru_default")}},
        {KETORU_STAT_START, {started("ketoru_start"), SOUND_ID::EFFECT_KACHI}},
        {KETORU_STAT_END, {shown("ketoru_end")}},
        {KETORU_STAT_USED, {shown("ketoru_used")}},
    });
    void setKetoruStat(KetoruStat stat) { ketoruStat.set(stat); }

    // The states are passed in this order, and each drop checks for the state it needs, so no step
    // can be skipped: leaves want KARA_OPENED and hot water wants TEALEAF_OPENED. ITEM and USED
    // have no picture at the tea-making place.
    enum TeapotStat {
        TEAPOT_STAT_KARA_CLOSED,
        TEAPOT_STAT_KARA_OPENED,
        TEAPOT_STAT_TEALEAF_OPENED,
        TEAPOT_STAT_POUR_OPENED,
        TEAPOT_STAT_TEA_OPENED,
        TEAPOT_STAT_COMPLETE,
        TEAPOT_STAT_ITEM,
        TEAPOT_STAT_USED
    };
    Actor<TeapotStat> teapotStat = actor<TeapotStat>({
        {TEAPOT_STAT_KARA_CLOSED, {shown("teapot_kara_closed")}},
        {TEAPOT_STAT_KARA_OPENED, {shown("teapot_kara_opened")}},
        {TEAPOT_STAT_TEALEAF_OPENED, {shown("teapot_tealeaf_opened")}},
        {TEAPOT_STAT_POUR_OPENED, {started("teapot_pour_opened")}},
        {TEAPOT_STAT_TEA_OPENED, {shown("teapot_tea_opened")}},
        {TEAPOT_STAT_COMPLETE, {shown("teapot_complete"), SOUND_ID::EFFECT_SAUCER}},
    });
    void setTeapotStat(TeapotStat stat) { teapotStat.set(stat); }

    enum JrStat {
        JR_STAT_ALBUM,
        JR_STAT_CLOSET,
        JR_STAT_CURTAIN,
        JR_STAT_REIZOUKO_TOP,
        JR_STAT_REIZOUKO_BOTTOM,
        JR_STAT_THINKING_LEFT,
        JR_STAT_THINKING_RIGHT,
        JR_STAT_WAIT,
        JR_STAT_KIZUKI
    };
    Actor<JrStat> jrStat = actor<JrStat>({
        {JR_STAT_ALBUM, {started("jr_album"), started("jr_album2")}},
        {JR_STAT_CLOSET, {started("jr_closet")}},
        {JR_STAT_CURTAIN, {started("curtain_right.jr")}},
        {JR_STAT_REIZOUKO_TOP, {started("jr_reizouko_top")}},
        {JR_STAT_REIZOUKO_BOTTOM, {started("jr_reizouko_bottom")}},
        {JR_STAT_THINKING_LEFT, {started("jr_thinking_left")}},
        {JR_STAT_THINKING_RIGHT, {started("jr_thinking_right")}},
        {JR_STAT_WAIT, {started("jr_wait")}},
        {JR_STAT_KIZUKI, {started("jr_kizuki")}},
    });
    /// Where each pose puts him. An arrival clip that has the label of the place he is leaving shows how he comes
    /// over from there; from anywhere else he runs in from the way into that room.
    enum JrSpot { kOnTheSofa, kInTheWardrobe, kBesideTheWardrobe, kOnTheStool, kOnTheKitchenFloor };
    // The result indexes kJrComings, so JrSpot and that array must keep the same order. The
    // default covers the album, waiting and noticing poses, which all belong to the sofa.
    static JrSpot jrSpotOf(JrStat stat) {
        switch (stat) {
            case JR_STAT_CLOSET: return kInTheWardrobe;
            case JR_STAT_THINKING_RIGHT: return kBesideTheWardrobe;
            case JR_STAT_CURTAIN:
            case JR_STAT_REIZOUKO_TOP: return kOnTheStool;
            case JR_STAT_REIZOUKO_BOTTOM:
            case JR_STAT_THINKING_LEFT: return kOnTheKitchenFloor;
            default: return kOnTheSofa;
        }
    }
    static constexpr std::array kJrComings{"FRAME_FROM_SOFA", "FRAME_FROM_WARDROBE", "FRAME_FROM_BESIDE_WARDROBE",
                                           "FRAME_FROM_STOOL", "FRAME_FROM_FLOOR"};
    /// The clip of each pose that moves him there, in the order of JrStat.
    static constexpr std::array kJrArrivals{
        "jr_album",         "jr_closet",         "curtain_right.jr", "jr_reizouko_top", "jr_reizouko_bottom",
        "jr_thinking_left", "jr_thinking_right", "jr_wait",          "jr_kizuki"};

    // Going from the closet to THINKING_RIGHT, the old pose gives kInTheWardrobe, which is 1, so
    // jr_thinking_right plays from FRAME_FROM_WARDROBE if it has that label. Without the label,
    // the clip simply runs as the state table started it.
    void setJrStat(JrStat stat) {
        // The old pose must be copied before set replaces it, or every change would look like the
        // same pose set again.
        const JrStat from = jrStat;
        jrStat.set(stat);
        Clip& arrival = clip(kJrArrivals[stat]);
        if (stat == from) {
            // Set again, a pose holds where he already is.
            if (arrival.hasLabel("FRAME_HERE")) arrival.gotoAndStop("FRAME_HERE");
        } else if (const char* coming = kJrComings[jrSpotOf(from)]; arrival.hasLabel(coming)) {
            arrival.gotoAndPlay(coming);
        }
        // He shares the album with her, or has it to himself.
        if (stat == JR_STAT_ALBUM) node(madonnaStat == MADONNA_STAT_ALBUM ? "jr_album2" : "jr_album").hide();
        checkAlbum();
    }

    enum MadonnaStat { MADONNA_STAT_ALBUM, MADONNA_STAT_POUR, MADONNA_STAT_WAIT, MADONNA_STAT_SMILE };
    Actor<MadonnaStat> madonnaStat = actor<MadonnaStat>({
        {MADONNA_STAT_ALBUM, {shown("madonna_album")}},
        {MADONNA_STAT_POUR, {started("madonna_pour")}},
        {MADONNA_STAT_WAIT, {shown("madonna_wait")}},
        {MADONNA_STAT_SMILE, {shown("madonna_smile")}},
    });
    void setMadonnaStat(MadonnaStat stat) {
        madonnaStat.set(stat);
        checkAlbum();
    }

    // The loose album lies on the sofa only while neither of them is in the album pose. If the
    // teapot is handed over while he is in the closet, it appears at once from FRAME_FROM_HER. If
    // he is still reading, it stays away until call_jrWait, and then comes from FRAME_FROM_HIM.
    void checkAlbum() {
        const bool laidDown = jrStat != JR_STAT_ALBUM && madonnaStat != MADONNA_STAT_ALBUM;
        // Whoever had it lays it down: he, once he has gone to wait for the tea, or else she, as she starts to pour.
        if (laidDown && !node("album_onSofa").visible())
            clip("album_onSofa").gotoAndPlay(jrStat == JR_STAT_WAIT ? "FRAME_FROM_HIM" : "FRAME_FROM_HER");
        // This follows the visibility test above, so the laying-down animation plays only on the
        // change from hidden to visible and not at every later pose.
        node("album_onSofa").setVisible(laidDown);
    }

    enum Screen { kKitchen = -1, kLivingRoom = 0 };
    struct Cup {
        std::string_view cup, stream, steam;
    };
    // The index is the number that the pouring clip passes with its calls, so the order of the
    // rows matters.
    static constexpr Cup kCups[] = {
        {"teacup0", "tea_pour0", "yuge0"}, {"teacup1", "tea_pour1", "yuge1"}, {"teacup2", "tea_pour2", "yuge2"}};

    // Set by the first tap on a curtain and never cleared. Until then a tap on the window does
    // nothing.
    bool curtainOpenedFlg = false;
    // True from the drop of the leaves until call_endTealeafUsing. Meanwhile takesTaps refuses
    // taps, so the pot cannot be changed under the running animation.
    bool tealeafUsingFlg = false;

    void setUp() override {
        initItems({"DENKIKETORU", "DENKIKETORU_KARA", "TEAPOT", "TEALEAF"});
        guardDropsLikeTaps();
        setUpRoom();
        setUpTeaMaking();
        setUpTeaTime();
    }

    void firstFrame() override { sound().playFadeBGM(SOUND_ID::BGM_END); }
    bool takesTaps() const override { return !tealeafUsingFlg; }

    /// The room no longer reacts once the teapot is handed over.
    void onRoomTap(std::string_view path, std::function<void()> handler) {
        // The teapot's state is read at each tap, not at registration, so one state change
        // silences every handler registered this way.
        onTap(path, [this, handler = std::move(handler)] {
            if (teapotStat != TEAPOT_STAT_USED) handler();
        });
    }

    // All that only moves the junior about.

    void setUpRoom() {
        onRoomTap("curtain_left", [this] { event_curtain(); });
        onRoomTap("curtain_right", [this] { event_curtain(); });
        onRoomTap("window", [this] { event_window(); });
        onRoomTap("closet", [this] { event_closet(); });
        onRoomTap("madonna_album", [this] { setJrStat(JR_STAT_ALBUM); });
        setUpFridgeDoor(reizoukoTopStat, "reizouko_top_closed", "reizouko_top_opened");
        setUpFridgeDoor(reizoukoMiddleStat, "reizouko_middle_closed", "reizouko_middle_opened");
        setUpFridgeDoor(reizoukoBottomStat, "reizouko_bottom_closed", "reizouko_bottom_opened");
        setClosetStat(CLOSET_STAT_CLOSED);
        setJrStat(JR_STAT_ALBUM);
        setMadonnaStat(MADONNA_STAT_ALBUM);
    }

    void lookAt(Screen screen) {
        if (situationUtil.stageMoveNo() != screen) situationUtil.moveStage(screen);
    }

    // Works once. The flag has to be set before event_window is called, because that returns early
    // while the curtains are shut.
    void event_curtain() {
        if (curtainOpenedFlg) return;
        curtainOpenedFlg = true;
        clip("curtain_left").start();
        clip("curtain_right").start();
        playSE(SOUND_ID::EFFECT_CURTAIN);
        event_window();
    }

    void event_window() {
        if (!curtainOpenedFlg) return;
        lookAt(kKitchen);
        setJrStat(JR_STAT_CURTAIN);
    }

    // Opening always draws him into the wardrobe and turns the view there. Closing moves him only
    // if he is still inside; if something else has called him away, he keeps his pose.
    void event_closet() {
        playSE(SOUND_ID::EFFECT_WOOD_OPEN);
        if (closetStat == CLOSET_STAT_CLOSED) {
            setClosetStat(CLOSET_STAT_OPENED);
            setJrStat(JR_STAT_CLOSET);
            lookAt(kLivingRoom);
        } else {
            setClosetStat(CLOSET_STAT_CLOSED);
            if (jrStat == JR_STAT_CLOSET) setJrStat(JR_STAT_THINKING_RIGHT);
        }
    }

    void setUpFridgeDoor(FridgeDoor& door, std::string_view closed, std::string_view opened) {
        // The handlers keep a reference to the door and run long after this method returns, so the
        // door passed in must be a member. The lambda itself is copied into both handlers.
        const auto swing = [this, &door](ReizoukoStat stat, SOUND_ID sound) {
            door.set(stat);
            playSE(sound);
            followFridge();
        };
        onRoomTap(closed, [swing] { swing(REIZOUKO_STAT_OPENED, SOUND_ID::EFFECT_REIZOUKO_OPEN); });
        onRoomTap(opened, [swing] { swing(REIZOUKO_STAT_CLOSED, SOUND_ID::EFFECT_REIZOUKO_CLOSE); });
        door.set(REIZOUKO_STAT_CLOSED);
    }

    // The top door outranks the other two. With top and middle open he is at the top; shutting the
    // top sends him to the bottom pose, and shutting the middle as well leaves him thinking. With
    // all doors shut, a boy who is elsewhere is left alone.
    void followFridge() {
        if (reizoukoTopStat == REIZOUKO_STAT_OPENED)
            setJrStat(JR_STAT_REIZOUKO_TOP);
        else if (reizoukoMiddleStat == REIZOUKO_STAT_OPENED || reizoukoBottomStat == REIZOUKO_STAT_OPENED)
            setJrStat(JR_STAT_REIZOUKO_BOTTOM);
        else if (jrStat.is(JR_STAT_REIZOUKO_TOP, JR_STAT_REIZOUKO_BOTTOM))
            setJrStat(JR_STAT_THINKING_LEFT);
    }

    // Lid off, leaves, hot water, lid on.

    void setUpTeaMaking() {
        onRoomTap("tana", [this] {
            setTanaStat(tanaStat == TANA_STAT_CLOSED ? TANA_STAT_OPENED : TANA_STAT_CLOSED);
            playSE(SOUND_ID::EFFECT_WOOD_OPEN);
        });
        onRoomTap("tealeaf", [this] {
            pickUp("TEALEAF", "tealeaf");
            signTin();
        });
        onRoomTap("ketoru_default", [this] { setKetoruStat(KETORU_STAT_START); });
        onRoomTap("ketoru_end", [this] {
            // The kettle leaves its place only if pickUp reports success; otherwise the state, and
            // with it the picture, stays as it was.
            if (pickUp("DENKIKETORU")) setKetoruStat(KETORU_STAT_ITEM);
        });
        onRoomTap("teapot_kara_closed", [this] { setTeapotStat(TEAPOT_STAT_KARA_OPENED); });
        onRoomTap("teapot_tea_opened", [this] {
            setTeapotStat(TEAPOT_STAT_COMPLETE);
            clip("teapot_end_eff").start();
        });
        onRoomTap("teapot_complete", [this] {
            if (pickUp("TEAPOT")) setTeapotStat(TEAPOT_STAT_ITEM);
        });

        // Leaves go only into an open, empty pot; in any other state the tin stays with the
        // player. The drop uses the tin up for the length of the animation, and
        // call_endTealeafUsing hands it back.
        onDrop("TEALEAF", "teapot_area", [this] {
            if (teapotStat != TEAPOT_STAT_KARA_OPENED) return Drop::stays;
            tealeafUsingFlg = true;
            clip("tealeaf_using").start();
            return Drop::usedUp;
        });
        onDrop("TEALEAF", "tana", [this] {
            // Both the taken mark and the tin's visibility must be settled before signTin, which
            // reads the two of them.
            item("TEALEAF").taken = false;
            node("tealeaf").show();
            clip("tealeaf").gotoAndPlay("FRAME_PUT_BACK");
            signTin();
            return Drop::usedUp;
        });
        onDrop("DENKIKETORU", "teapot_area", [this] {
            if (teapotStat != TEAPOT_STAT_TEALEAF_OPENED) return Drop::stays;
            setTeapotStat(TEAPOT_STAT_POUR_OPENED);
            return Drop::usedUp;
        });
        // A full kettle returns to END, where it can be tapped and taken again. The state comes
        // first, so that the put-back animation plays on the clip just shown.
        onDrop("DENKIKETORU", "ketoru_area", [this] {
            item("DENKIKETORU").taken = false;
            setKetoruStat(KETORU_STAT_END);
            clip("ketoru_end").gotoAndPlay("FRAME_PUT_BACK");
            return Drop::usedUp;
        });
        // The emptied kettle ends in USED. No tap is registered for ketoru_used, so it cannot be
        // picked up again.
        onDrop("DENKIKETORU_KARA", "ketoru_area", [this] {
            setKetoruStat(KETORU_STAT_USED);
            clip("ketoru_used").gotoAndPlay("FRAME_PUT_BACK");
            return Drop::usedUp;
        });

        onCall("call_endKetoru", [this] {
            setKetoruStat(KETORU_STAT_END);
            clip("ketoru_end_eff").start();
            playSE(SOUND_ID::EFFECT_KACHI);
        });
        onCall("call_endTealeafUsing", [this] {
            tealeafUsingFlg = false;
            setTeapotStat(TEAPOT_STAT_TEALEAF_OPENED);
            // The tin comes back to the player, who may return it to the cupboard. A second
            // helping is refused, as the pot is no longer in KARA_OPENED.
            pickUp("TEALEAF");
        });
        // The full kettle was used up by the drop, and only now does the empty one replace it as a
        // different item, which teapot_area has no handler for.
        onCall("call_endKetoruPour", [this] {
            setTeapotStat(TEAPOT_STAT_TEA_OPENED);
            pickUp("DENKIKETORU_KARA");
        });

        setTanaStat(TANA_STAT_CLOSED);
        setKetoruStat(KETORU_STAT_DEFAULT);
        setTeapotStat(TEAPOT_STAT_KARA_CLOSED);
    }

    // She pours three cups, and the hero dares to come in.

    void setUpTeaTime() {
        onDrop("TEAPOT", "teacup_area", &Situation30::handOverTeapot);
        onDrop("TEAPOT", "madonna_album", &Situation30::handOverTeapot);
        onCupCall("call_pourCup", [this](const Cup& cup) {
            clip(cup.stream).start();
            clip(cup.steam).start();
        });
        // The stream is rewound and stopped while the cup is set to its filled frame. The steam is
        // left running.
        onCupCall("call_endPourCup", [this](const Cup& cup) {
            clip(cup.stream).gotoAndStop(1);
            clip(cup.cup).gotoAndStop("FRAME_FILL");
        });
        onCall("call_jrWait", [this] { setJrStat(JR_STAT_WAIT); });
        onCall("call_endMadonnaPour", [this] {
            setMadonnaStat(MADONNA_STAT_WAIT);
            clip("hr_toujou").start();
            node("teapot_onTable").show();
            situationUtil.delAllItemCtrl();
            situationUtil.closeHeader();
        });
        // Registered with onTap directly, because the teapot is already USED by now and onRoomTap
        // would swallow the tap. Input is then switched off, so further taps cannot call toClear
        // again.
        onTap("hr_toujou", [this] {
            toClear(0, 12);
            setJrStat(JR_STAT_KIZUKI);
            clip("hr_toujou").setInputEnabled(false);
        });
        onCall("call_hrClear", [this] { clip("hr_toujou").gotoAndPlay("FRAME_CLEAR"); });
        onCall("call_endHrToujou", [this] {
            setMadonnaStat(MADONNA_STAT_SMILE);
            clip("clear_mc").start();
        });
    }

    void onCupCall(std::string name, std::function<void(const Cup&)> handler) {
        onCall(std::move(name), [handler = std::move(handler)](int k) {
            // Numbers 0 to 2 reach the handler; -1 or 3 is ignored instead of reading outside
            // kCups.
            if (k >= 0 && k < std::ssize(kCups)) handler(kCups[k]);
        });
    }

    // No check of the pot is needed, since the TEAPOT item is picked up only from the complete
    // state.
    Drop handOverTeapot() {
        setMadonnaStat(MADONNA_STAT_POUR);
        // Setting the same pose again looks trivial, but it chooses his album clip anew now that
        // she has left the album. It must therefore follow setMadonnaStat.
        setJrStat(jrStat);
        setTeapotStat(TEAPOT_STAT_USED);
        situationUtil.lockStageMove();
        situationUtil.moveStage(kLivingRoom);
        return Drop::usedUp;
    }
};

}  // namespace

// makeSituation calls this for stage 30 if the build's list of numbers contains it; a number not
// listed there ends in a ContentError.
template <>
std::unique_ptr<Situation> makeStage<30>(const StageContext& context) {
    return std::make_unique<Situation30>(context);
}

}  // namespace trm
