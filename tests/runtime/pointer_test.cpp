/*
 * Checks which node a touch reaches and which events follow from it. Scenes are built from a
 * shared pad of 100 by 100, touched through the runtime's pointer calls, and the events are
 * written to the scene's log as they arrive. The hit tests ask for the target directly; the others
 * also change the tree between or during events, by hiding, moving, covering or destroying nodes.
 * The last test turns to bounds, which are taken in several coordinate spaces.
 */
#include "runtime/leaves.h"
#include "scene.h"

namespace trm {
namespace {

// The stroke covers distances 30 to 50 from the centre, and the middle is a hole that takes no
// touch.
const std::string kRing = R"(<circle id="ring" r="40" fill="none" stroke="#000" stroke-width="20"/>)";
const std::string kPad = "pad: {frames: 1, tap_region: [0, 0, 100, 100]}\n";

/// Notes every event of the nodes at these paths, as "path:type".
Connections listen(Scene& scene, std::initializer_list<const char*> paths) {
    // Must stand in the order of PointerType, since the index is cast to it below.
    static constexpr std::array names{"press", "release", "click", "move", "over", "out"};
    Connections all;
    for (const std::string path : paths) {
        for (std::size_t type = 0; type < names.size(); ++type) {
            // The path is captured by value because the loop variable is gone when the event
            // comes. The caller has to keep the returned connections for as long as it wants to
            // listen.
            all += scene.top.node(path).onPointer(
                PointerType(type), [&scene, path, type](const PointerEvent&) { scene.note(path + ":" + names[type]); });
        }
    }
    return all;
}

// Regions are tested in the node's own turned space, not by their upright bounds. A pad at (50,
// -10) turned by 45 degrees sees the touch at about (42, 42), inside. At (10, 40) it sees it at
// about (35, -21), outside, although the bounds contain the point. A ring at (90, 50) is touched
// 40 from its centre, on the stroke; without frames of its own it is a mere leaf, and its parent
// becomes the target.
TEST(Pointer, TheTargetIsTheTopmostThingThatTakesTouches) {
    // Each child lies in front of "back", and the touch is at (50, 50).
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pad", "top.it"},
        {"{like: pad, alpha: 0}", "top.it"},
        {"{like: pad, hidden: true}", "top.back"},
        {"{like: pad, show: false}", "top.back"},
        {"{like: pad, touch: false}", "top.back"},
        {"{like: pad, scale: 0}", "top.back"},
        {"{like: pad, clip: [0, 0, 40, 100]}", "top.back"},
        {"{like: pad, at: [50, -10], rotate: 45}", "top.it"},
        {"{like: pad, at: [10, 40], rotate: 45}", "top.back"},
        {"{frames: 1, drop_region: [0, 0, 100, 100]}", "top.back"},
        {"{frames: 1, draw: ring, at: [50, 50]}", "top.back"},
        {"{frames: 1, draw: ring, at: [90, 50]}", "top.it"},
        {"{draw: ring, at: [90, 50]}", "top"},
        {"{children: {pad: }}", "top.it.pad"},
        {"{children: {pad: }, scripts: {1: children off}}", "top.it"},
        {"{children: {pad: }, scripts: {1: input off}}", "top.it.pad"},
        {"{children: {pad: }, scripts: {1: shown_rest}}", "top.back"},
        {"{children: {pad: }, scripts: {1: pad.input off}}", "top.back"},
        {"{children: {pad: }, scripts: {1: children off; pad.hide}}", "top.back"},
        {"{children: {tap_area: {like: pad, hidden: true}}, scripts: {1: tap_rest}}", "top.it"},
        {"{children: {tap_area: pad}, scripts: {1: tap_rest; hide}}", "top.back"},
        {"{children: {tap_area: pad}, scripts: {1: tap_rest; input off}}", "top.back"},
        {"{children: {pad: , tap_area: {like: pad, x: 60}}, scripts: {1: tap_rest}}", "top.back"},
        {"{children: {pad: , tap_area: {like: pad, x: 60}}, scripts: {1: tap_rest; hit none}}", "top.it"},
        {"{children: {tap_area: {tap_region: [0, 0, 99, 99], scale: 0}}, scripts: {1: tap_rest}}", "top.back"},
    };
    for (const auto& [child, target] : cases) {
        Scene scene(kPad + "top: {children: {back: pad, it: " + child + "}}", kRing);
        // The path tells apart a touch that falls through to "back" from one that is taken by
        // "it", by a child of it, or by "top" on behalf of a leaf.
        EXPECT_EQ(scene.runtime.pointer().targetAt({50, 50}).path(), target) << child;
    }
}

TEST(Pointer, ALeafBecomesATargetOfItsOwnWhileSomebodyListens) {
    Scene scene("top: {children: {leaf: {tap_region: [0, 0, 9, 9], at: [100, 200], scale: 2}}}");
    std::optional<PointerEvent> got;
    auto listening = scene.top.node("leaf").onPointer(PointerType::press, [&](const auto& event) { got = event; });
    scene.tap({110, 204});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->target->name(), "leaf");
    // The point is given in the target's own units: (110 - 100) / 2 = 5 and (204 - 200) / 2 = 2.
    EXPECT_EQ(got->local, (Point{5, 2}));
    listening.disconnect();
    // With the last listener gone the leaf still takes the touch, but its parent is the target
    // again.
    EXPECT_EQ(&scene.runtime.pointer().targetAt({110, 204}), &scene.top);
}

TEST(Pointer, PressAndReleaseBubbleAndTheRollsDoNot) {
    Scene scene(kPad + "top: {children: {box: {children: {a: pad, b: {children: {pad: }, x: 200}}}}}");
    const auto listening = listen(scene, {"box", "box.a"});
    scene.tap({50, 50});
    // Rolling over is told from the outside in, while press, release and click go from the target
    // outwards.
    EXPECT_EQ(scene.log(), "box:over box.a:over box.a:press box:press box.a:release box:release box.a:click box:click");

    scene.runtime.pointerPress({50, 50});
    // Throws away the notes of the press, so that the next check sees the move and release alone.
    scene.log();
    scene.runtime.pointerMove({250, 50});
    scene.runtime.pointerRelease({250, 50});
    // The pointer goes from one pad to the other inside "box", so "box" is not rolled out of and
    // receives the move by bubbling.
    EXPECT_EQ(scene.log(), "box.a:out box:move box:release") << "no click away from the press";
    scene.runtime.pointerLeave();
    EXPECT_EQ(scene.log(), "box:out");
}

TEST(Pointer, APressedThingRollsOutWhenItHidesMovesOrIsCovered) {
    const std::vector<std::function<void(Clip&)>> changes{
        [](Clip& top) { top.node("pad").hide(); },
        [](Clip& top) { top.node("pad").setX(300); },
        [](Clip& top) { top.node("pad").removeFromParent(); },
        [](Clip& top) { top.node("cover").show(); },
    };
    for (const auto& change : changes) {
        for (const int frames : {0, 1}) {
            Scene scene(kPad + "top: {children: {pad: , cover: {like: pad, hidden: true}}}");
            scene.runtime.pointerPress({50, 50});
            // Listens only after the press, so that the log begins with the change.
            const auto listening = listen(scene, {"pad"});
            change(scene.top);
            // With 0 frames the release itself has to notice the change; with 1 the frame does so
            // without any pointer call. In both cases the pad gets no release and no click.
            frames > 0 ? scene.frames(frames) : scene.runtime.pointerRelease({50, 50});
            EXPECT_EQ(scene.log(), "pad:out");
        }
    }
}

TEST(Pointer, WhatAPressDefersRunsBeforeTheNextPressIsHitTested) {
    Scene scene(kPad + "top: {children: {back: pad, front: pad}}");
    Node& front = scene.top.node("front");
    const auto hiding = front.onPointer(
        PointerType::press, [&](const PointerEvent&) { scene.runtime.scheduler().post([&] { front.hide(); }); });
    const auto noting = scene.top.onPointer(PointerType::press, [&](auto& event) { scene.note(event.target->name()); });
    scene.tap({50, 50});
    scene.tap({50, 50});
    EXPECT_EQ(scene.log(), "front back");
}

TEST(Pointer, AListenerMayDestroyTheTarget) {
    Scene scene(kPad + "top: {}");
    Clip& pad = scene.top.emplace<Clip>(scene.runtime, "t/pad");
    const auto killing = pad.onPointer(PointerType::press, [&](const PointerEvent&) { scene.top.discard(pad); });
    const auto noting =
        scene.top.onPointer(PointerType::press, [&](auto& event) { scene.note(event.target ? "?" : "gone"); });
    scene.tap({50, 50});
    // A further frame gives the runtime occasion to look at the pointer's old target, which no
    // longer exists.
    scene.frames();
    EXPECT_EQ(scene.log(), "gone");
}

TEST(Pointer, TheOverlayKeepsItsTouchesFromTheRoot) {
    Scene scene(kPad + "top: {children: {pad: }}");
    scene.runtime.overlay().emplace<Box>(Rect{0, 0, 60, 60}, Color{});
    const auto noting = scene.runtime.root().onPointer(PointerType::press, [&](auto&) { scene.note("root"); });
    scene.tap({50, 50});
    // The box in the overlay takes the touch, and the root hears nothing of it, not even by
    // bubbling.
    EXPECT_EQ(scene.log(), "");
    scene.tap({500, 500});
    EXPECT_EQ(scene.log(), "root");
}

TEST(Bounds, AreTakenInAnySpaceOfHiddenThingsTooAndFollowTheAnimation) {
    Scene scene(R"(
top:
  children:
    other: {children: {}, at: [100, 100], scale: 2}
    holder:
      at: [10, 20]
      hidden: true
      children:
        area: {drop_region: [0, 0, 40, 20], hidden: true, keys: {1-3: {x: 100}}}
)");
    const Node& area = scene.top.node("holder.area");
    EXPECT_EQ(area.globalBounds(), (Rect{10, 20, 40, 20}));
    // Two steps lead from frame 1 to frame 3, where the key has moved the area by the full 100.
    scene.frames(2);
    EXPECT_EQ(area.localBounds(), (Rect{0, 0, 40, 20}));
    // Hidden parts count, and the empty "other" adds nothing. The area lies at 10 + 100 = 110
    // across and 20 down.
    EXPECT_EQ(scene.top.localBounds(), (Rect{110, 20, 40, 20}));
    // Seen from "other", which lies at (100, 100) with scale 2: (110 - 100) / 2 = 5, (20 - 100) /
    // 2 = -40, and half the size.
    EXPECT_EQ(area.bounds(scene.top.node("other")), (Rect{5, -40, 20, 10}));
    EXPECT_TRUE(area.hitsShape({120, 30}));
}

}  // namespace
}  // namespace trm
