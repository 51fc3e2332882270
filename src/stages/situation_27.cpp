/*
 * Plays a stage with three endings around a header, a stamp card and two items. Rubbing all nine
 * stamps off the card ends it badly. Hanging RADIO on the fallen hook swaps the header for a
 * falling copy, and whether VITAMINDRINK was used by then decides between being crushed and
 * lifting it. The stage drives its own header object: stepOut in play_loop, stepIn in eachFrame,
 * and removal after the base class. The card's bubble blocks both item drops until it is closed.
 */
#include <bitset>

#include "data/situation_custom_pro.h"
#include "play/game_header.h"
#include "runtime/text_field.h"
#include "shell/services.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The morning exercise, which the hero is too shy to join. The header is this stage's own copy: the radio's weight
// brings it down, and with the vitamin drink in him he catches it and lifts it in time with the others.
class Situation27 final : public Situation {
public:
    using Situation::Situation;

    void play_loop() override {
        header.stepOut();
        Situation::play_loop();
        // Only the ending by the card slides the header out. In the other two bringHeaderDown has
        // already hidden it and put a copy in its place.
        if (ended() && isToGameOver(kCardWiped)) header.slideOut();
    }

    void _remove() override {
        Situation::_remove();
        header._remove();
    }

private:
    enum HrStat {
        HR_STAT_DEFAULT,
        HR_STAT_DRINK,
        HR_STAT_CARD_LOOK,
        HR_STAT_CARD_KIZUKI,
        HR_STAT_CARD_KIZUKI2,
        HR_STAT_CARD_FURUE,
        HR_STAT_CARD_BAD,
        HR_STAT_CLEAR,
        HR_STAT_HEADER_BAD
    };
    // HR_STAT_CARD_KIZUKI and HR_STAT_CARD_KIZUKI2 share one clip. The first starts it and the
    // second just shows it, so he does not repeat his surprise as further stamps go.
    Actor<HrStat> hrStat = actor<HrStat>({
        {HR_STAT_DEFAULT, {started("hr_default")}},
        {HR_STAT_DRINK, {started("hr_drink")}},
        {HR_STAT_CARD_LOOK, {shown("hr_card_look")}},
        {HR_STAT_CARD_KIZUKI, {started("hr_card_kizuki")}},
        {HR_STAT_CARD_KIZUKI2, {shown("hr_card_kizuki")}},
        {HR_STAT_CARD_FURUE, {shown("hr_card_furue")}},
        {HR_STAT_CARD_BAD, {started("hr_card_bad")}},
        {HR_STAT_CLEAR, {started("hr_clear")}},
        {HR_STAT_HEADER_BAD, {started("hr_bad_top")}},
    });
    void setHrStat(HrStat stat) {
        // Its loop would show it again.
        clip("hr_default").stop();
        // Must follow the stop above: in the other order, HR_STAT_DEFAULT would start hr_default
        // and have it stopped at once.
        hrStat.set(stat);
    }

    enum FukidashiStat { FUKIDASHI_STAT_CLOSED, FUKIDASHI_STAT_OPENING, FUKIDASHI_STAT_OPENED, FUKIDASHI_STAT_CLOSING };
    Actor<FukidashiStat> fukidashiStat = actor<FukidashiStat>({
        {FUKIDASHI_STAT_OPENING, {started("fukidashi", "FRAME_OPENING"), shown("fukidashi_close_btn")}},
        {FUKIDASHI_STAT_OPENED, {shown("fukidashi"), shown("fukidashi_close_btn")}},
        {FUKIDASHI_STAT_CLOSING, {started("fukidashi", "FRAME_CLOSING"), shown("fukidashi_close_btn")}},
    });
    void setFukidashiStat(FukidashiStat stat) {
        fukidashiStat.set(stat);
        // Stamps appear only on a fully open card, and only those whose bit is still set, so a
        // rubbed one stays away when the card is opened again.
        for (int i = 0; i < STAMP_NUM; ++i)
            node(stampName(i)).setVisible(stat == FUKIDASHI_STAT_OPENED && stampStats[i]);
    }

    enum RadioStat { RADIO_STAT_DEFAULT, RADIO_STAT_HANDLE, RADIO_STAT_ITEM };
    // The radio takes two taps: the first switches it to FRAME_ON with a sound, the second picks
    // it up. RADIO_STAT_ITEM has no row, since the radio is in the panel by then.
    Actor<RadioStat> radioStat = actor<RadioStat>({
        {RADIO_STAT_DEFAULT, {held("radio", "FRAME_OFF")}},
        {RADIO_STAT_HANDLE, {held("radio", "FRAME_ON"), SOUND_ID::EFFECT_KACHI}},
    });
    void setRadioStat(RadioStat stat) { radioStat.set(stat); }

    enum WireStat { WIRE_STAT_DEFAULT, WIRE_STAT_FALL };
    Actor<WireStat> wireStat = actor<WireStat>({
        {WIRE_STAT_DEFAULT, {shown("niseHeader.wirehook_default")}},
        {WIRE_STAT_FALL, {started("niseHeader.wirehook_fall")}},
    });
    void setWireStat(WireStat stat) { wireStat.set(stat); }

    /// He has one state, which looks different once the drink is gone.
    void setSpoconStat() {
        const bool taken = item("VITAMINDRINK").taken;
        node("spocon_default").setVisible(taken);
        node("spocon_default_drink").setVisible(!taken);
    }

    /// The seals, and the slots of the two bad endings.
    enum Ending { kCardWiped, kCrushed, kLifted };
    static constexpr int kStageNo = 27;
    static constexpr int STAMP_NUM = 9;
    // For the figures' everyday movement the inner clip _in runs from setUp on; the outer clips
    // start only at call_endHrClear.
    static constexpr std::string_view kFriends[] = {"madonna_default", "spocon_default", "iincho_default"};
    static std::string stampName(int index) { return "stamp" + std::to_string(index); }  // not content

    GameHeader header{services, clip("niseHeader"), services.situationCustomPro.transrateCustomToSituationNo(kStageNo)};
    // Declared after header because its initializer uses it. Members are destroyed in reverse
    // order, so the connection also goes first.
    Connection menuOpening = header.on(GameHeader::EVENT_MENU, [this] { situationUtil.openMenu(); });
    // Null until the radio is hung. eachFrame takes that as the sign that nothing is falling.
    Clip* fallingHeader = nullptr;
    /// Where the working header hung, on this screen.
    double headerHomeY = 0;
    /// The stamps that are still on the card.
    std::bitset<STAMP_NUM> stampStats;
    // Set when the wire's clip reports its end. Until then hangRadio sends the radio back, even if
    // the hook is already on its way down.
    bool wireFallFlg = false;

    void setUp() override {
        initItems({"RADIO", "VITAMINDRINK"});
        guardDropsLikeTaps();
        onDrop("VITAMINDRINK", "hr_area", &Situation27::drink);
        onDrop("RADIO", "hook_area", &Situation27::hangRadio);

        onTap("niseHeader.wirehook_default", [this] { setWireStat(WIRE_STAT_FALL); });
        onTap("niseHeader.wirehook_fall", [this] { clip("niseHeader.wirehook_fall").gotoAndPlay("FRAME_LOOP"); });
        onTap("radio", &Situation27::event_radio);
        // Opening the card also sets his look from the stamps left, so after closing it with six
        // stamps he comes back to HR_STAT_CARD_KIZUKI2, not to his first calm look.
        onTap("hr_default", [this] {
            setFukidashiStat(FUKIDASHI_STAT_OPENING);
            lookAtCard();
        });
        onTap("spocon_default_drink", [this] {
            if (pickUp("VITAMINDRINK")) setSpoconStat();
        });
        for (int i = 0; i < STAMP_NUM; ++i) onTap(stampName(i), [this, i] { rubOut(i); });
        onTap("fukidashi_close_btn", [this] {
            if (fukidashiStat != FUKIDASHI_STAT_OPENED) return;
            setFukidashiStat(FUKIDASHI_STAT_CLOSING);
            setHrStat(HR_STAT_DEFAULT);
        });

        onCall("call_endHrDrink", [this] { setHrStat(HR_STAT_DEFAULT); });
        onCall("call_openedFukidashi", [this] { setFukidashiStat(FUKIDASHI_STAT_OPENED); });
        onCall("call_closedFukidashi", [this] { setFukidashiStat(FUKIDASHI_STAT_CLOSED); });
        onCall("call_endHrCardBad", [] {});
        onCall("call_endWireFall", [this] { wireFallFlg = true; });
        onCall("call_hrPress", [this] { clip("hr_bad_bottom").start(); });
        onCall("call_endHrClear", [this] {
            for (const auto name : kFriends) clip(name).start();
        });

        stampStats.set();
        clip("spocon_default_drink").start();
        for (const auto name : kFriends) clip(name).clip("_in").start();
        setHrStat(HR_STAT_DEFAULT);
        setRadioStat(RADIO_STAT_DEFAULT);
        // Comes after the clips are started, so that it has the last word on which of the two
        // spocon clips is seen.
        setSpoconStat();
        setFukidashiStat(FUKIDASHI_STAT_CLOSED);
        setWireStat(WIRE_STAT_DEFAULT);
        header.slideIn();
    }

    bool takesTaps() const override {
        // Taps wait while he drinks and while the bubble moves. With the bubble open they must
        // pass, as the stamps and the close button need them.
        return hrStat != HR_STAT_DRINK && fukidashiStat.is(FUKIDASHI_STAT_OPENED, FUKIDASHI_STAT_CLOSED);
    }

    void eachFrame() override {
        header.stepIn();
        // It falls from the top of a screen of any height to one place, and goes back up to where it hung.
        if (!fallingHeader) return;
        Clip& bar = fallingHeader->clip("bar");
        // Up to FRAME_LIFT the bar heads for 0, and from that frame on for its old height.
        const double goal = bar.currentFrame() < bar.frameOf("FRAME_LIFT") ? 0 : headerHomeY;
        // Each frame keeps 88 percent of the distance, cut to a whole number towards zero. A
        // distance of 10 goes to 8, 7, 6 and so on down to 0, so the bar lands exactly on its goal
        // from either side; without the cut it would only creep closer.
        bar.setY(goal + std::trunc((bar.y() - goal) * 0.88));
    }

    void event_radio() {
        if (radioStat == RADIO_STAT_DEFAULT) return setRadioStat(RADIO_STAT_HANDLE);
        if (pickUp("RADIO")) setRadioStat(RADIO_STAT_ITEM);
    }

    void rubOut(int index) {
        // Clearing a bit twice changes nothing, so a second tap on the same stamp does not count
        // again. The bit has to be cleared before lookAtCard counts what is left.
        stampStats.reset(index);
        clip(stampName(index)).start();
        lookAtCard();
    }

    void lookAtCard() {
        // Nine stamps give HR_STAT_CARD_LOOK, eight HR_STAT_CARD_KIZUKI, seven or six
        // HR_STAT_CARD_KIZUKI2, five to one HR_STAT_CARD_FURUE, and none the bad ending.
        const auto stampCountDown = stampStats.count();
        if (stampCountDown == 0) {
            setHrStat(HR_STAT_CARD_BAD);
            toGameOver(kCardWiped, 3, {kCardWiped});
        } else if (stampCountDown <= 5) {
            setHrStat(HR_STAT_CARD_FURUE);
        } else if (stampCountDown <= 7) {
            setHrStat(HR_STAT_CARD_KIZUKI2);
        } else {
            setHrStat(stampCountDown == 8 ? HR_STAT_CARD_KIZUKI : HR_STAT_CARD_LOOK);
        }
    }

    Drop drink() {
        if (fukidashiStat != FUKIDASHI_STAT_CLOSED) {
            // He is busy with his card, and waves the bottle away.
            clip("not_now").start();
            return Drop::stays;
        }
        setHrStat(HR_STAT_DRINK);
        return Drop::usedUp;
    }

    Drop hangRadio() {
        // The hook must have finished falling and the card must be put away. Otherwise the radio
        // goes back to the panel and no ending starts.
        if (!wireFallFlg || fukidashiStat != FUKIDASHI_STAT_CLOSED) return Drop::stays;
        if (item("VITAMINDRINK").used) {
            bringHeaderDown("header_clear");
            setHrStat(HR_STAT_CLEAR);
            for (const auto name : kFriends) clip(name).clip("_in").setFlag("clearFlg", true);
            toClear(0, 7, {kLifted});
        } else {
            bringHeaderDown("header_bad");
            setHrStat(HR_STAT_HEADER_BAD);
            toGameOver(kCrushed, 5, {kCrushed});
        }
        return Drop::usedUp;
    }

    /// Swaps the working header for a falling copy that reads the same.
    void bringHeaderDown(std::string_view name) {
        Clip& working = clip("niseHeader");
        fallingHeader = &clip(name);
        Clip& copy = fallingHeader->clip("bar._in");
        for (const auto* field : {"situationNo_text", "situationName_text"}) {
            copy.text(field).setText(working.text(field).text());
        }
        // The button's frame is copied too, so that the sound setting looks the same on the copy.
        copy.clip("sound_btn").gotoAndStop(working.clip("sound_btn").currentFrame());
        working.hide();
        headerHomeY = working.y();
        // The bar takes over the old height before the copy is shown, so the swap makes no visible
        // jump. eachFrame moves it from there.
        fallingHeader->node("bar").setY(headerHomeY);
        fallingHeader->show();
        fallingHeader->start();
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<27>(const StageContext& context) {
    return std::make_unique<Situation27>(context);
}

}  // namespace trm
