/*
 * Tests how presses, moves and releases become calls on registered objects, for the click
 * registry, the button registry and the swipe checker. The click registry posts its calls, which
 * run after the input event; a click button is marked by a tap and runs on a later frame. Several
 * tests therefore remove or destroy something in between, from a listener on root, to show which
 * calls are still made. Handlers write words with note, and happened returns those noted since it
 * was last asked.
 */
#include "framework/swipe_checker.h"
#include "framework_fixture.h"
#include "runtime/trace.h"

namespace trm {
namespace {

// The first point lies on the object of the fixture and the second misses it.
constexpr Point kOn{100, 100};
constexpr Point kOff{400, 400};

class Touch : public FrameworkTest {
protected:
    Touch() : FrameworkTest("two_looks: {tap_region: [0, 0, 200, 200], frames: 2}") {}

    Container& object = square(root, kOn);
};

TEST_F(Touch, HandlersRunAfterTheInputEventInItsOrder) {
    clicks.addEventListenerDownUp(object, note("down"), note("up"));
    // Connected last and still noted first, because the registry's handlers wait until the event
    // is over.
    const Connection last = root.onPointer(PointerType::press, [&](const PointerEvent&) { note("event")(); });
    host.tap(kOn);
    EXPECT_EQ(happened(), "event down up");
}

TEST_F(Touch, AClickNeedsAPressThatStaysOnTheObject) {
    clicks.addEventListener(object, note("click"));
    clicks.addEventListenerOut(object, note("out"));
    clicks.addEventListenerOver(object, note("over"));
    clicks.addEventListenerUP(root, note("release"));

    // Leaving the object spoils the click even though the pointer comes back before the release.
    runtime.pointerPress(kOn);
    runtime.pointerMove(kOff);
    runtime.pointerMove(kOn);
    runtime.pointerRelease(kOn);
    EXPECT_EQ(happened(), "over out over release");

    runtime.pointerPress(kOff);
    runtime.pointerRelease(kOn);
    EXPECT_EQ(happened(), "over release");

    // There is no "over" this time, as the pointer was already on the object.
    host.tap(kOn);
    EXPECT_EQ(happened(), "click release");

    clicks.setClickFlg(object, false);
    host.tap(kOn);
    EXPECT_EQ(happened(), "release");
}

TEST_F(Touch, APostedCallOutlivesItsRegistrationButNotItsObject) {
    std::function<void()> meanwhile;
    // Runs while the press is being delivered, after the registry has posted its call and before
    // that call is made.
    const Connection between = root.onPointer(PointerType::press, [&](const PointerEvent&) { meanwhile(); });

    clicks.addEventListenerDown(object, note("down"));
    // The call already posted is still made, but the second tap finds no registration.
    meanwhile = [&] { clicks.removeEventListener(object); };
    host.tap(kOn);
    host.tap(kOn);
    EXPECT_EQ(happened(), "down");

    clicks.addEventListenerDown(object, note("down"));
    clicks.addEventListenerMove(object, note("move"));
    // Destroying the object drops the posted call and its records, so the later move finds nothing
    // to run.
    meanwhile = [&] { root.discard(object); };
    runtime.pointerPress(kOn);
    runtime.pointerMove(kOff);
    host.frames();
    EXPECT_EQ(happened(), "");
    EXPECT_EQ(clicks.size(), 0U);
}

TEST_F(Touch, APostedCallDoesNotOutliveTheRegistry) {
    // Kept in an optional so that it can be destroyed in the middle of a press.
    std::optional<MyClickManager> brief(runtime);
    brief->addEventListenerDown(object, note("down"));
    const Connection between = root.onPointer(PointerType::press, [&](const PointerEvent&) { brief.reset(); });
    host.tap(kOn);
    EXPECT_EQ(happened(), "");
}

TEST_F(Touch, MoveRunsEveryFrameOnceThePointerHasLeftThePressPoint) {
    std::vector<Point> seen;
    clicks.addEventListenerMove(object, [&](const PointerEvent& event) { seen.push_back(event.local); });
    runtime.pointerPress({100.5, 100.5});
    host.frames(2);
    EXPECT_TRUE(seen.empty());

    runtime.pointerMove({110, 120});
    // The handler runs on each frame although the pointer moved once, with the position seen from
    // the object: 110 - 100 and 120 - 100.
    host.frames(2);
    // Stops the repeated calls but not the press, so the object still counts as down.
    clicks.moveTimerStopAll();
    host.frames(2);
    EXPECT_EQ(seen, (std::vector<Point>{{10, 20}, {10, 20}}));
    EXPECT_TRUE(clicks.is_down(object));
}

TEST_F(Touch, ThePressLookReplacesTheColoursAndKeepsTheAlpha) {
    // The press look leaves a WholeScreen node and root alone, although the press reaches them as
    // well.
    struct Scene : Container, WholeScreen {};
    auto& scene = root.emplace<Scene>();
    scene.add(object);
    for (Node* node : std::initializer_list<Node*>{&object, &scene, &root}) {
        clicks.addEventListenerDown(*node, [] {});
        clicks.setDownMeido(*node, 0.5);
    }
    object.setColorTransform(ColorTransform::lightness(-0.3, 0.4));

    runtime.pointerPress(kOn);
    EXPECT_EQ(object.colorTransform(), ColorTransform::lightness(0.5, 0.4));
    EXPECT_FALSE(scene.colorTransform().recolors());
    EXPECT_FALSE(root.colorTransform().recolors());
    runtime.pointerRelease(kOn);
    // The old lightness of -0.3 does not come back; only the alpha of 0.4 is kept.
    EXPECT_EQ(object.colorTransform(), ColorTransform::lightness(0, 0.4));

    // With an alpha of 0 the press look is not applied at all, so the colours survive the tap.
    object.setColorTransform(ColorTransform::lightness(-0.3, 0));
    host.tap(kOn);
    EXPECT_EQ(object.colorTransform(), ColorTransform::lightness(-0.3, 0));
}

TEST_F(Touch, AClipShowsItsSecondFrameUntilThePressIsCancelled) {
    auto& clip = root.emplace<Clip>(runtime, "t/two_looks");
    clicks.addEventListener2(clip, note("click"));
    runtime.pointerPress(kOn);
    EXPECT_EQ(clip.currentFrame(), 2);
    // Moved from under the pointer while pressed, the clip is the one searchUpErrorMC reports.
    clip.setX(300);
    EXPECT_EQ(clicks.searchUpErrorMC(), &clip);
    clip.setX(0);

    EXPECT_TRUE(clicks.downCancel(clip));
    // The press is already gone, so a second cancel reports false. The release then makes no
    // click, and the clip is back on frame 1.
    EXPECT_FALSE(clicks.downCancel(clip));
    runtime.pointerRelease(kOn);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(happened(), "");
}

TEST_F(Touch, KeysBelongToTheTargetAndASecondRegistrationIsRefused) {
    // A tap on this child also reaches the object's handler, but getKey goes by the child that was
    // hit, which has no key and gives 0.
    square(object, {100, 0});
    object.setName("door");
    clicks.setKey(object, 4);
    clicks.addEventListenerDown(object,
                                [&](const PointerEvent& event) { note(std::to_string(clicks.getKey(event)))(); });
    const Connection tracing = traceLines().connect([&](const std::string& line) { note(line)(); });
    // The first registration stays in force: the refusal is traced with the object's name, and
    // "second" is not noted by the taps below.
    clicks.addEventListener(object, note("second"));
    EXPECT_EQ(happened(), "★★★マウスイベント登録エラー重複しています。対象MC=door");

    host.tap(kOn);
    host.tap({200, 100});
    EXPECT_EQ(happened(), "4 0");
}

TEST_F(Touch, RemovingAContainersRecordsSparesWhatIsDetached) {
    Container& inner = square(square(object, {}), {});
    Container& detached = square(object, {});
    for (Node* node : {&object, &inner, &detached}) clicks.addEventListenerDown(*node, [] {});
    // Once detached it is no longer below the object, so its record is the one that remains.
    detached.removeFromParent();
    clicks.removeEventListenerAll(object);
    EXPECT_EQ(clicks.size(), 1U);
    EXPECT_TRUE(clicks.getClickFlg(detached));
}

using Buttons = Touch;

TEST_F(Buttons, OneHandlerRunsEachFrameAndTwoTapsCountOnce) {
    const auto noteKey = [&](const PointerEvent& event) { note(std::to_string(buttons.getKey(event)))(); };
    // The child covers the button and takes the hit, yet getKey still gives the button's own key,
    // 7.
    square(object, {});
    buttons.regist(object, noteKey, PointerType::click, 1, 0, 7);
    buttons.regist(square(root, kOff), noteKey);
    for (const Point point : {kOn, kOn, kOff}) host.tap(point);
    EXPECT_EQ(happened(), "");
    // Two taps on the same button leave one mark. The two marked buttons then take one frame each,
    // and the third frame has nothing to do.
    for (const char* expected : {"7", "0", ""}) {
        host.frames();
        EXPECT_EQ(happened(), expected);
    }
}

TEST_F(Buttons, SlidingOffRestoresTheButtonAndCancelsOnlyAClick) {
    object.setScale(2, -1);
    for (const auto& [trigger, expected] : {std::pair{PointerType::click, ""}, {PointerType::press, "fired"}}) {
        buttons.regist(object, note("fired"), trigger, 0.9);
        runtime.pointerPress(kOn);
        // The factor multiplies each axis, so a mirrored button stays mirrored: 2 * 0.9 and -1 *
        // 0.9.
        EXPECT_EQ(Point(object.scaleX(), object.scaleY()), Point(1.8, -0.9));
        runtime.pointerMove(kOff);
        EXPECT_EQ(Point(object.scaleX(), object.scaleY()), Point(2, -1));
        // By now a press button has fired and a click button has been cancelled by sliding off.
        runtime.pointerRelease(kOn);
        host.frames(2);
        EXPECT_EQ(happened(), expected);
    }
}

TEST_F(Buttons, AForgottenOrDestroyedButtonDoesNothing) {
    Container& button = square(square(object, {}), {});
    buttons.regist(button, note("marked"));
    host.tap(kOn);
    // Removing the records of an ancestor clears the mark on the button inside it.
    buttons.removeEventListenerAll(object);
    host.frames();

    buttons.regist(button, note("posted"), PointerType::press, 0.5);
    Connection between =
        root.onPointer(PointerType::press, [&](const PointerEvent&) { buttons.removeEventListenerAll(object); });
    host.tap(kOn);
    host.frames();
    // Neither the handler nor the shrinking to 0.5 may happen once the button was removed during
    // the press.
    EXPECT_EQ(button.scaleX(), 1);
    // Otherwise the next tap would remove the button as well, and the case of a destroyed one
    // would not be tested.
    between.disconnect();

    buttons.regist(button, note("destroyed"));
    host.tap(kOn);
    root.discard(object);
    host.frames();
    EXPECT_EQ(happened(), "");
}

class Swipe : public Touch {
protected:
    Swipe() {
        // Shows that the distance of 60 is measured on the stage: in the object's own units it
        // would be only 15.
        object.setScale(4);
        for (const auto type :
             {SwipeChecker::EVENT_LEFT, SwipeChecker::EVENT_RIGHT, SwipeChecker::EVENT_UP, SwipeChecker::EVENT_DOWN}) {
            listening += swipe->on(type, note(std::string(type)));
        }
    }
    // The distance is counted from the press point and not from the last position. Nothing is
    // reported until play_loop compares the two.
    std::string moveBy(Point distance) {
        runtime.pointerMove(kOn + distance);
        swipe->play_loop();
        return happened();
    }

    std::optional<SwipeChecker> swipe{std::in_place, clicks, object, 60};
    Connections listening;
};

TEST_F(Swipe, IsReportedOnceForEachPress) {
    // Sideways it takes 60 units, but 20 are enough vertically, so 19 adds nothing to the second
    // case. The names run against the movement: going to the left gives EVENT_RIGHT. One move can
    // report both axes.
    const std::pair<Point, const char*> cases[] = {{{-60, 0}, "EVENT_RIGHT"},
                                                   {{60, 19}, "EVENT_LEFT"},
                                                   {{0, 20}, "EVENT_UP"},
                                                   {{-70, -25}, "EVENT_RIGHT EVENT_DOWN"}};
    for (const auto& [distance, expected] : cases) {
        runtime.pointerPress(kOn);
        EXPECT_EQ(moveBy({59.9, 0}), "");
        EXPECT_EQ(moveBy(distance), expected);
        // Far enough the other way, but this press has already been reported.
        EXPECT_EQ(moveBy(distance * -1), "");
        runtime.pointerRelease(kOn);
    }
}

TEST_F(Swipe, APressThatRollsOutDisarmsIt) {
    runtime.pointerPress(kOn);
    runtime.pointerMove(kOff);
    runtime.pointerRelease(kOff);
    // Moving back over the object without a new press must not count from the old press point.
    EXPECT_EQ(moveBy({90, 0}), "");
}

TEST_F(Swipe, TakesItsRegistrationWithIt) {
    // The checker is destroyed while the press it listens for is being delivered, and must leave
    // no record in the registry.
    const Connection between = root.onPointer(PointerType::press, [&](const PointerEvent&) { swipe.reset(); });
    host.tap(kOn);
    EXPECT_EQ(clicks.size(), 0U);
}

}  // namespace
}  // namespace trm
