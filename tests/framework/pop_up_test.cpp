/*
 * Drives pop ups tick by tick and checks their states, positions, frames, input blocking and
 * order. Two tests call play_loop on a pop up themselves; the others register dialogs with the
 * manager, whose play_loop runs on each frame of the host. Taps on a close button go through the
 * shared button registry and take effect on a later frame, so a test has to run frames before it
 * looks.
 */
#include "framework/pop_up_manager.h"
#include "framework/sound/sound_master.h"
#include "framework/sound/sound_master_capsule.h"
#include "framework/timeline_pop_up.h"
#include "framework_fixture.h"

namespace trm {
namespace {

constexpr Point kCloseButton{50, 50};

// The number only makes distinct types, because the manager finds a registered pop up by its type.
template <int>
struct Dialog : TimelinePopUp {
    explicit Dialog(const PopUpContext& context, bool lingers = false) : TimelinePopUp(context, "t/dialog") {
        if (lingers) stayActiveWhileClosing();
    }
    void _init() override {
        TimelinePopUp::_init();
        addCloseButton("close_btn");
    }
    // These two record what the manager tells the dialog about being in front.
    void toSaizenmen() override { inFront = true; }
    void call_toHaimen() override { inFront = false; }
    using PopUp::addInnerPopUp;

    bool inFront = false;
};

class PopUps : public FrameworkTest {
protected:
    PopUps() : FrameworkTest("dialog: {frames: 22, children: {close_btn: {tap_region: [0, 0, 100, 100]}}}") {
        // The registrations have to be written before the SoundMaster is built, since its
        // constructor reads them. That is why master and sound are optionals filled in here.
        host.write("sounds/registrations.tsv", "SYSTEM_BUTTON click 0 1 1 0");
        host.audio.define("click", 100);
        master.emplace(
            runtime, host.audio, [] { return false; }, [] { return 0; });
        sound.emplace(*master);
        loop.subscribe();
    }
    PopUpContext context() { return {runtime, buttons, *sound}; }

    std::optional<SoundMaster> master;
    std::optional<SoundMaster_capsule> sound;
    PopUpManager manager{root};
    // Declared last and so destroyed first: no frame can reach a manager that is already gone.
    FrameListener loop{runtime, [this] { manager.play_loop(); }};
};

int ticksUntil(PopUp& popUp, PopUp::Stat stat) {
    int ticks = 0;
    // The limit of 100 turns a state that is never reached into a failed comparison instead of an
    // endless loop.
    for (; popUp.stat() != stat && ticks < 100; ++ticks) popUp.play_loop();
    return ticks;
}

TEST_F(PopUps, ATransitionLastsItsSecondsRoundedUpToTicks) {
    // At 24 ticks a second, 0.3 s is 7.2 ticks and takes 8, while zero seconds still takes 1. The
    // fractions 7/24 and 13/24 must not gain a tick through floating point error.
    for (const auto& [seconds, ticks] : {std::pair{0.0, 1}, {0.3, 8}, {0.5, 12}, {7 / 24.0, 7}, {13 / 24.0, 13}}) {
        PopUp popUp(context(), "t/dialog", seconds, seconds);
        popUp._open();
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_OPENED), ticks) << seconds;
        popUp._open();
        popUp.play_loop();
        popUp._close();
        EXPECT_EQ(ticksUntil(popUp, PopUp::STAT_CLOSED), ticks) << "an interrupted opening, " << seconds;
    }
}

TEST_F(PopUps, FadesSlidesAndAnnouncesEachState) {
    PopUp popUp(context(), "t/dialog", 0.5, 0.5, PopUp::FADE_TYPE_OPEN, {10, 20});
    Connections listening;
    for (const auto type : {PopUp::EVENT_OPENING, PopUp::EVENT_OPENED, PopUp::EVENT_CLOSING, PopUp::EVENT_CLOSED}) {
        listening += popUp.on(type, note(std::string(type)));
    }
    popUp._open({130, 20});
    EXPECT_EQ(popUp.alpha(), 0);
    // Half a second is 12 ticks, so after 3 of them a quarter is done: alpha is 0.25 and x is 130
    // - 120 / 4 = 100.
    for (int tick = 0; tick < 3; ++tick) popUp.play_loop();
    EXPECT_DOUBLE_EQ(popUp.alpha(), 0.25);
    EXPECT_DOUBLE_EQ(popUp.x(), 100);
    ticksUntil(popUp, PopUp::STAT_OPENED);
    EXPECT_EQ(popUp.position(), Point(10, 20));

    popUp._close();
    popUp.play_loop();
    // With FADE_TYPE_OPEN closing does not fade. The pop up stops being active at once but stays
    // visible until it is closed, when it is parked at x = 5000.
    EXPECT_EQ(popUp.alpha(), 1);
    EXPECT_TRUE(popUp.visible());
    EXPECT_FALSE(popUp._isActive());
    ticksUntil(popUp, PopUp::STAT_CLOSED);
    EXPECT_EQ(popUp.position(), Point(5000, 20));
    EXPECT_FALSE(popUp.visible());
    EXPECT_EQ(happened(), "EVENT_OPENING EVENT_OPENED EVENT_CLOSING EVENT_CLOSED");
}

TEST_F(PopUps, ATimelineIsSteppedByTheTicksAndItsButtonsActOnlyWhileOpen) {
    auto& dialog = manager.regist<Dialog<0>>(0, context());
    manager._init();
    manager.openPopUp<Dialog<0>>();
    // Opening plays up to frame 15, where the timeline rests. The taps made on the way there
    // neither close the dialog nor sound a click.
    for (int frame = 2; frame <= 14; ++frame) {
        EXPECT_EQ(dialog.stat(), PopUp::STAT_OPENING);
        host.tap(kCloseButton);
        host.frames();
        EXPECT_EQ(dialog.currentFrame(), frame);
    }
    host.frames(3);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.currentFrame(), 15);
    EXPECT_EQ(host.audio.timesPlayed("click"), 0);

    host.tap(kCloseButton);
    host.frames();
    // The frame after the tap only starts the closing; six more ticks play frames 16 to 21.
    for (int frame = 16; frame <= 21; ++frame) {
        EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSING);
        host.frames();
        EXPECT_EQ(dialog.currentFrame(), frame);
    }
    EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSED);
    EXPECT_EQ(host.audio.timesPlayed("click"), 1);
}

TEST_F(PopUps, NoTouchGetsPastAPopUpOrOneInsideIt) {
    const Point corner{-110, 1190};
    clicks.addEventListenerDown(square(root, corner), note("stage"));
    auto& outer = manager.regist<Dialog<0>>(0, context());
    Dialog<1> inner(context());
    inner.setStdPosition({300, 0});
    outer.addInnerPopUp(inner);
    manager._init();

    manager.openPopUp<Dialog<0>>();
    host.tap(corner);
    inner._open();
    host.frames(15);
    // The inner dialog covers this button of the outer one, so the outer one must stay open.
    host.tap(kCloseButton);
    host.frames(10);
    EXPECT_EQ(happened(), "");
    EXPECT_TRUE(outer.isOpen());

    // The inner dialog has to be closed first. Seven frames are one for the button's handler and
    // six for the closing.
    for (const Point button : {kCloseButton + Point{300, 0}, kCloseButton}) {
        host.tap(button);
        host.frames(7);
    }
    host.tap(corner);
    EXPECT_EQ(happened(), "stage");
}

TEST_F(PopUps, OnlyTheFrontMostActiveOneMoves) {
    auto& lower = manager.regist<Dialog<0>>(0, context());
    auto& brisk = manager.regist<Dialog<1>>(1, context());
    auto& lingering = manager.regist<Dialog<2>>(1, context(), true);
    manager._init();
    manager.openPopUp<Dialog<0>>();
    host.frames(2);

    manager.openPopUp<Dialog<2>>();
    host.frames(20);
    lingering._close();
    // Closing takes six ticks, so after five the lingering dialog is still active and holds the
    // lower one back at frame 3.
    host.frames(5);
    EXPECT_TRUE(manager.isActive_Group(1));
    EXPECT_FALSE(lower.inFront);
    host.frames();
    EXPECT_EQ(lower.currentFrame(), 3);
    EXPECT_TRUE(lower.inFront);

    manager.openPopUp<Dialog<1>>();
    EXPECT_EQ(root.children().back(), &brisk);
    // This one stops being active as soon as it closes, so the lower dialog moves from 3 to 5
    // while brisk plays its closing frames from 15 to 17.
    brisk._close();
    host.frames(2);
    EXPECT_FALSE(manager.isActive_Group(1));
    EXPECT_EQ(lower.currentFrame(), 5);
    EXPECT_EQ(brisk.currentFrame(), 17);

    // A type that was not registered gives null and does not count as closed, and an unknown group
    // is not active.
    EXPECT_EQ(manager.openPopUp<Dialog<3>>(), nullptr);
    EXPECT_FALSE(manager.isClosed_Pop<Dialog<3>>());
    EXPECT_FALSE(manager.isActive_Group(7));
}

TEST_F(PopUps, AReservedOneWaitsForItsGroupToLeaveTheFront) {
    auto& first = manager.regist<Dialog<0>>(0, context());
    auto& second = manager.regist<Dialog<1>>(0, context());
    manager._init();
    // The repeated reservation keeps only its later place, so Dialog<1> opens before Dialog<0>.
    manager.openYoyaku<Dialog<0>>();
    manager.openYoyaku<Dialog<1>>();
    manager.openYoyaku<Dialog<0>>();
    host.frames(20);
    EXPECT_TRUE(second.isOpen());
    EXPECT_TRUE(manager.isClosed_Pop<Dialog<0>>());

    second._close();
    // One frame is enough: the reserved dialog starts to open while the other is still closing.
    host.frames();
    EXPECT_EQ(first.stat(), PopUp::STAT_OPENING);
    EXPECT_FALSE(manager.isExistYoyaku(0));
}

}  // namespace
}  // namespace trm
