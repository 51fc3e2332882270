/*
 * Writes tiny content folders, builds clips and pictures from them and checks the rules of the
 * format. Positions are read from the nodes, while the colour at a point tells which drawing was
 * chosen. The tests go from keys and clips to the search for names, the colouring and sharing of
 * drawings, and reading ahead. Scene puts one clip on a stage, and TestHost gives the bare library
 * with further files written beside it.
 */
#include "runtime/content/content_error.h"
#include "runtime/content/library.h"
#include "runtime/content/read_ahead.h"
#include "scene.h"

namespace trm {
namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kGreen = Color::rgb(0x00ff00);
constexpr Color kBlue = Color::rgb(0x0000ff);

// The square reaches from the origin to (20, 20), so the default point of colorOf is its middle.
std::string square(const std::string& id, const std::string& fill) {
    return "<rect id=\"" + id + "\" width=\"20\" height=\"20\" fill=\"" + fill + "\"/>";
}

Color colorOf(TestHost& host, const std::string& name, Point point = {10, 10}) {
    return host.runtime.picture(name).colorAt(point);
}

TEST(Keys, MoveAChildAsTheyAreWritten) {
    // Some cases worked out. A single key at 21 with an ease moves from the start, so frame 6 is
    // 5/20 of the way and x is 25. A key for y at 16 does not break up the move of x from 11 to
    // 21: halfway, "in" has covered a quarter, so x is 75. An arc of 80 lifts the midpoint (50,
    // 10) to (50, -70). Keys may be written out of order, and elastic and bounce still end exactly
    // on their target.
    struct Case {
        const char* keys;
        int frame;
        Point at;
    };
    // The child starts at [0, 0].
    const std::vector<Case> cases{
        {"10-20: {x: 100}", 10, {0, 0}},
        {"10-20: {x: 100}", 15, {50, 0}},
        {"10-20: {x: 100}", 30, {100, 0}},
        {"21: {x: 100, ease: linear}", 6, {25, 0}},
        {"11: {x: 100}, 16: {y: 9}, 21: {x: 0, ease: in}", 16, {75, 9}},
        {"1-11: {x: 100, ease: out}, 6-16: {y: 100, ease: step}", 6, {75, 0}},
        {"11-21: {x: 0}, 1-11: {x: 100}", 16, {50, 0}},
        {"1-11: {at: [100, 20], arc: 80}", 6, {50, -70}},
        {"1-11: {x: 100, arc: 80}", 6, {50, -80}},
        {"1-11: {x: 100, ease: elastic}, 11-21: {y: 100, ease: bounce}", 21, {100, 100}},
    };
    for (const auto& [keys, frame, at] : cases) {
        // The 30 frames are stated because the keys of some cases end earlier than the frame that
        // is looked at.
        Scene scene(std::string("top: {frames: 30, children: {it: {children: {}, at: [0, 0], keys: {") + keys + "}}}}");
        scene.top.gotoAndStop(frame);
        EXPECT_LT((scene.top.node("it").position() - at).length(), 1e-9) << keys << " at " << frame;
    }
}

// The child is hidden until its first show at frame 2, so the colours run white, red, blue, white.
// A range swaps the drawing on its first frame, 3, though y goes on moving until 9, which also
// sets the clip's length.
TEST(Keys, SwapDrawingsAndShowAChildOnTheirFirstFrame) {
    Scene scene(
        "top: {children: {it: {draw: red, keys: {2: {show: true}, 3-9: {draw: blue, y: 1}, 4: {show: false}}}}}",
        square("red", "#f00") + square("blue", "#00f"));
    EXPECT_EQ(scene.top.totalFrames(), 9);
    for (const Color color : {Color::rgb(0xffffff), kRed, kBlue, Color::rgb(0xffffff)}) {
        EXPECT_EQ(scene.colorAt({10, 10}), color) << scene.top.currentFrame();
        scene.frames();
    }
}

TEST(Clips, APivotTurnsADrawingInPlace) {
    Scene scene("top: {children: {it: {tap_region: [100, 100, 40, 20], pivot: [100, 100], scale: [-1, 2]}}}");
    // The pivot stays where it is. Mirroring takes x from 100..140 to 60..100, and doubling takes
    // y from 100..120 to 100..140.
    EXPECT_EQ(scene.top.localBounds(), (Rect{60, 100, 40, 40}));
}

// An entry in top replaces the one of the same name in base and leaves the others: script 2 says
// TWO, the empty script 3 silences "three", and x: 30 keeps the old y of 4 in both parts of moved.
TEST(Clips, OneBuiltOnAnotherMergesChildrenScriptsAndLabels) {
    Scene scene(R"(
base:
  labels: {A: 2}
  scripts: {1: sound one, 2: sound two, 3: sound three}
  children:
    kept: {children: {}, at: [1, 2]}
    moved: [{children: {}, at: [3, 4], during: 1}, {children: {}, at: [3, 4], during: 2-}]
    swapped: [{children: {}, during: 1}, {children: {}, during: 2-}]
other: {frames: 7}
top:
  like: base
  labels: {B: 4}
  scripts: {2: sound TWO, 3: , 4: stop}
  children:
    added: {children: {}}
    swapped: other
    moved: {x: 30}
)");
    scene.frames(5);
    EXPECT_EQ(scene.log(), "one TWO");
    EXPECT_TRUE(scene.top.hasLabel("A") && scene.top.hasLabel("B"));
    // The names go through the log to compare them in one string. Children from base keep their
    // order, and the new one comes last although it is written first.
    for (const Node* child : scene.top.children()) scene.note(child->name());
    EXPECT_EQ(scene.log(), "kept moved swapped added");
    EXPECT_EQ(scene.top.node("moved").position(), (Point{30, 4}));
    EXPECT_EQ(scene.top.clip("swapped").totalFrames(), 7);
}

// The short form wraps the drawing in a clip of its own, with the drawing as "_in". That is why
// top has one frame while first has 12, and why second itself sits at the origin.
TEST(Clips, TheShortFormMovesItsLeafOnItsOwnTimelineAndAfterGoesOnFromThere) {
    Scene scene(R"(
top:
  children:
    third: {after: second, frames: 1}
    first: {draw: red, at: [0, 5], scripts: {1: rest}, keys: {2-10: {x: 100}, 12: {draw: blue}}}
    second: {after: first, scripts: {1: stop}, keys: {2-4: {y: 50}}}
)",
                square("red", "#f00") + square("blue", "#00f"));
    EXPECT_EQ(scene.top.totalFrames(), 1);
    EXPECT_EQ(scene.top.clip("first").totalFrames(), 12);
    EXPECT_EQ(scene.top.node("second").position(), Point{});
    EXPECT_EQ(scene.top.node("second._in").position(), (Point{100, 5}));
    // The chain is followed although third is written first. It takes x from first and y from
    // second, and with them the blue drawing that first ended on.
    EXPECT_EQ(scene.top.node("third._in").position(), (Point{100, 50}));
    EXPECT_EQ(scene.colorAt({110, 60}), kBlue);
}

TEST(Names, AreLookedForNearestFirstAndInTheFolderThatWroteThem) {
    TestHost host("near: {draw: a}\nhider: {draw: hider, x: 100}", square("a", "#f00") + square("hider", "#f00"));
    host.write("props/art.svg", "<svg>" + square("a", "#0f0") + square("b", "#0f0") + "</svg>");
    host.write("props/clips.yaml", "prop: {draw: a}");
    // "up" finds the a of the parent folder before that of props. "borrowed" leads to a clip
    // written in props, so its a is the one in props. "hidden" finds the clip hider before the
    // drawing of that name, which the shift by 100 makes visible.
    host.write("t/sub/clips.yaml", "up: a\nshared: b\nborrowed: prop\nfull: props/a\nhidden: hider\nIMG_X: near");
    EXPECT_EQ(colorOf(host, "t/sub/up"), kRed);
    for (const char* name : {"t/sub/shared", "t/sub/borrowed", "t/sub/full"})
        EXPECT_EQ(colorOf(host, name), kGreen) << name;
    EXPECT_EQ(colorOf(host, "t/sub/hidden", {110, 10}), kRed);
    EXPECT_EQ(host.runtime.library().locate("IMG_X"), "t/sub/IMG_X");
    EXPECT_EQ(host.runtime.library().tryLocate("IMG_Y"), "");
}

// Red is the fallback for when no colour is given. The holder's blue beats the green that own sets
// for itself, and setting main also supplies main-shade, derived by shade().
TEST(Drawings, TakeTheirColoursFromTheOutermostHolder) {
    TestHost host(R"(
own: {draw: plain, colors: {main: "#0f0"}}
held: {colors: {main: "#00f"}, children: {own: }}
shaded: {draw: shade, colors: {main: "#00f"}}
)",
                  square("plain", "var(--main,#f00)") + square("shade", "var(--main-shade,#f00)"));
    EXPECT_EQ(colorOf(host, "t/plain"), kRed);
    EXPECT_EQ(colorOf(host, "t/own"), kGreen);
    EXPECT_EQ(colorOf(host, "t/held"), kBlue);
    EXPECT_EQ(colorOf(host, "t/shaded"), kBlue.shade());
}

// Both files have a "piece" in their <defs>, red here and blue in props. A drawing used from the
// other file must keep its own piece, its gradient and the fill inherited from its <svg>. The uses
// also go through <defs> and to a drawing further down the file.
TEST(Drawings, AUsedDrawingLooksAsItDoesInItsOwnFile) {
    TestHost host("", R"(
<defs><rect id="piece" width="20" height="20" fill="#f00"/><g id="from_defs"><use href="#plain"/></g></defs>
<g id="both"><use href="#piece"/><use href="#pieced" x="20"/></g>
<g id="a"><use xlink:href="#plain"/></g>
<g id="b"><use href="#from_defs"/></g>
<g id="c"><use href="#later"/></g>
<g id="later"><use href="#graded"/></g>)");
    host.write("props/art.svg", R"svg(<svg fill="#0f0">
<defs><rect id="piece" width="20" height="20" fill="#00f"/>
<linearGradient id="flat"><stop stop-color="#0f0"/><stop offset="1" stop-color="#0f0"/></linearGradient></defs>
<rect id="plain" width="20" height="20"/>
<rect id="graded" width="20" height="20" fill="url(#flat)"/>
<g id="pieced"><use href="#piece"/></g></svg>)svg");
    for (const char* name : {"t/a", "t/b", "t/c"}) EXPECT_EQ(colorOf(host, name), kGreen) << name;
    EXPECT_EQ(colorOf(host, "t/both"), kRed);
    // The second use is shifted by 20, so (30, 10) is the middle of its square.
    EXPECT_EQ(colorOf(host, "t/both", {30, 10}), kBlue) << "each file has its own <defs>";
}

TEST(ReadAhead, HoldsAFoldersDrawingsForTheBuildAndReadsNothingTwice) {
    TestHost host("top: {draw: a}\nother: {draw: b}", square("a", "#f00") + square("b", "#00f"));
    Library& library = host.runtime.library();
    // A weak pointer watches the drawing without keeping it alive, so the reading is what holds
    // it.
    std::weak_ptr<const Drawing> read;
    {
        ReadAhead ahead(library, "t/top");
        EXPECT_FALSE(ahead.readFor({})) << "no time, no reading";
        EXPECT_TRUE(ahead.readFor(std::chrono::seconds(5)));
        // Held by nothing but the reading, a drawing stays as it was read.
        read = library.drawing("t", "b");
        EXPECT_FALSE(read.expired());
        EXPECT_EQ(colorOf(host, "t/top"), kRed);
    }
    // Nothing built uses b, so it goes with the ReadAhead. Top uses a.
    EXPECT_TRUE(read.expired()) << "once the build is made, what it does not use goes";
    ReadAhead again(library, "t/top");
    EXPECT_TRUE(again.readFor({})) << "a clip that is read already needs nothing read ahead";
}

TEST(ReadAhead, StopsAtBrokenContentAndLeavesTheBuildToReportIt) {
    TestHost host("top: {draw: a}\nbroken: {draw: [", square("a", "#f00"));
    ReadAhead ahead(host.runtime.library(), "t/top");
    // True means that nothing is left to read ahead, not that the content is sound. The fault
    // comes up as a ContentError when the broken clip itself is asked for, and top can still be
    // built from the same file.
    EXPECT_TRUE(ahead.readFor(std::chrono::seconds(5)));
    EXPECT_EQ(colorOf(host, "t/top"), kRed);
    EXPECT_THROW(host.runtime.library().clip("t/broken"), ContentError);
}

}  // namespace
}  // namespace trm
