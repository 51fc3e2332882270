/*
 * Checks drawing by its pixels: small scenes written as YAML and SVG text are painted, then single
 * colours, the extent of a colour or whole pictures are compared. Scene, TestHost and Headless
 * each carry a runtime whose root holds the clip under test. screen() gives the present frame and
 * frames() moves time on, so the loops look first and step afterwards. Tests of cached or partial
 * painting run hosts in step, one of them painting the plain way, and hold their pictures against
 * each other. The Text fixture gives its tests a field of known size, so that expected heights are
 * round numbers.
 */
#include <utility>

#include "runtime/content/library.h"
#include "runtime/text_field.h"
#include "scene.h"

namespace trm {
namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kWhite = Color::rgb(0xffffff);
const std::string kSquare = R"(<rect id="square" width="100" height="100" fill="#f00"/>)";

// The largest gap in one channel, from 0 to 255, not a sum: (255, 0, 0) against (250, 3, 0) gives
// 5. Alpha plays no part in it.
int difference(Color a, Color b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

/// How many pixels of two pictures of one size are nearly opposite.
int pixelsFarApart(const Picture& seen, const Picture& wanted) {
    int far = 0;
    for (std::size_t i = 0; i < seen.pixels().size(); ++i) {
        // The comparison adds 1 or 0. A gap over 200 means something like red where white should
        // be, so edges that are smoothed a little differently do not count. The index runs over
        // the first picture and is used for both, hence the need for one size.
        far += difference(Color::rgb(seen.pixels()[i]), Color::rgb(wanted.pixels()[i])) > 200;
    }
    return far;
}

/// The rectangle of pixels that are close to a colour.
Rect extentOf(const Picture& picture, Color color) {
    // Stays empty when no pixel matches, so a test can ask empty() whether the colour showed at
    // all.
    Rect all;
    for (int i = 0; const std::uint32_t pixel : picture.pixels()) {
        // Pixels lie row by row: in a picture 640 wide, pixel 1290 is in row 2, column 10.
        const int row = i / picture.size().width, column = i % picture.size().width;
        const Rect here{double(column), double(row), 1, 1};
        // The top byte is alpha, so faint pixels are left out whatever their colour. The allowance
        // of 40 lets a slightly blended pixel still count as the colour.
        if (pixel >> 24 > 200 && difference(Color::rgb(pixel), color) < 40) all = all.united(here);
        ++i;
    }
    return all;
}

TEST(Drawing, AlphaAndColourAreInheritedAlikeByEveryKindOfLeaf) {
    Scene scene(R"(
top:
  children:
    holder:
      alpha: 0.5
      children:
        inner:
          lightness: -0.5
          children:
            square:
            box: {fill: "#f00", box: [100, 0, 100, 100]}
            text: {text: ■, color: "#f00", size: 100, line_height: 1, box: [200, 0, 100, 100]}
)",
                kSquare);
    // The fourth kind of leaf, added here beside the three from the YAML. Each fills 100 units of
    // the row from 0 to 400, and the loop probes the middle of each.
    scene.top.clip("holder.inner").emplace<Bitmap>(std::make_shared<Picture>(Rect{300, 0, 100, 100}, 1, kRed));
    scene.top.setColorTransform({.blueOffset = 100});
    // Again and again, since the canvas keeps what it is asked for twice.
    for (int pass = 0; pass < 3; ++pass) {
        for (const double x : {50, 150, 250, 350}) {
            // The lightness halves red to 127.5 and the outermost clip adds its blue undimmed,
            // giving (127.5, 0, 100). Half of that over half of white is (191, 128, 178). Were the
            // blue added before the darkening, it would end near 153.
            EXPECT_LE(difference(scene.colorAt({x, 50}), Color{191, 128, 178}), 2) << x << " in pass " << pass;
        }
    }
    EXPECT_EQ(scene.top.node("holder.inner").colorTransform().redMultiplier, 0.5);
}

TEST(Drawing, AFadedFiguresOwnOverlapsDoNotShowThrough) {
    Scene scene("top: {draw: two, alpha: 0.5}",
                kSquare + R"(<g id="two"><use href="#square"/><use href="#square" x="50"/></g>)");
    // Both squares cover x 75, only the first covers x 25. Fading each square by itself would
    // leave half of the white at 25 but a quarter at 75, so equal colours show that the figure is
    // faded as one whole.
    EXPECT_EQ(scene.colorAt({75, 50}), scene.colorAt({25, 50}));
}

TEST(Drawing, ClipsNestFollowTheirNodeAndEndWithIt) {
    Scene scene(R"(
top:
  children:
    outer:
      at: [100, 100]
      clip: [0, 0, 50, 500]
      children:
        square: {scale: 2, clip: [10, 10, 80, 20]}
    outside: {draw: square, clip: [-900, 0, 100, 100]}
    later: {fill: "#00f", box: [300, 300, 20, 20]}
)",
                kSquare);
    // The outer clip covers x 100 to 150 and y 100 to 600 on the screen. The inner one is in the
    // square's own units, doubled by its scale: x 120 to 280, y 120 to 160. What both let through
    // is 30 by 40 at (120, 120). The clip of "outside" misses its square, so that adds no red.
    EXPECT_EQ(extentOf(scene.screen(), kRed), (Rect{120, 120, 30, 40}));
    // The box drawn last is whole, so no clip of an earlier sibling is still in force.
    EXPECT_EQ(extentOf(scene.screen(), Color::rgb(0x0000ff)), (Rect{300, 300, 20, 20}));
}

// The inner clip is a square of side 140 turned by 45 degrees about (200, 200), so its corners
// reach 70 * 1.414 = 99 from there, to x 101 on the left. The outer clip is 200 by 200 with radius
// 100, which makes it a circle about (160, 200) that ends at x 260. Turning the leaf back by -45
// leaves its edges upright while the clip stays slanted; the last leaf is off by one more degree.
TEST(Drawing, SlantedAndRoundedClipsCutEveryKindOfLeafAlike) {
    // The leaves stand upright in a diamond, whose right half a circle then rounds off.
    for (const std::string leaf : {"{draw: square, scale: 4}", R"({fill: "#f00", box: [0, 0, 400, 400]})",
                                   R"({fill: "#f00", box: [0, 0, 400, 400], rotate: 1})"}) {
        Scene scene(R"(
top:
  clip: [60, 100, 200, 200, 100]
  children:
    diamond:
      pivot: [200, 200]
      rotate: 45
      clip: [130, 130, 140, 140]
      children:
        upright: {pivot: [200, 200], rotate: -45, children: {leaf: )" +
                        leaf + "}}",
                    kSquare);
        // The points lie a few units inside an edge. (153, 153) is 47 + 47 = 94 from the diamond's
        // middle, under 99; (200, 288) is 40 across and 88 down from the circle's middle, about
        // 97, under 100.
        for (const Point inside : {Point{105, 200}, {257, 200}, {153, 153}, {200, 288}}) {
            EXPECT_EQ(scene.colorAt(inside), kRed) << leaf << inside.x;
        }
        // The same edges from the other side. (97, 200) and (147, 147) are cut by the diamond
        // though the circle holds them; (263, 200) and (200, 295) are cut by the circle though the
        // diamond holds them. Losing either clip would therefore fail the test.
        for (const Point outside : {Point{97, 200}, {263, 200}, {147, 147}, {200, 295}}) {
            EXPECT_EQ(scene.colorAt(outside), kWhite) << leaf << outside.x;
        }
    }
}

TEST(Drawing, TheDesignAreaIsCentredAndTheStripsShowUpToTheLimit) {
    TestHost host("", "", {500, 560});
    host.runtime.root().emplace<Box>(Rect{-900, -900, 3000, 3000}, kRed);
    // The design area is 640 by 1120. A height of 560 allows a scale of 0.5, at which the width of
    // 500 shows 1000 units; the 360 left over are shared out as 180 on each side.
    EXPECT_EQ(host.runtime.screenArea(), (Rect{-180, 0, 1000, 1120}));
    host.runtime.setView({.limit = Rect{-120, -75, 880, 1270}});
    // The limit begins 60 units right of the screen's left edge, so at pixel 30, and is 880 units
    // or 440 pixels wide. Above and below it reaches past the screen, so the full height of 560
    // stays.
    EXPECT_EQ(extentOf(host.screen(), kRed), (Rect{30, 0, 440, 560}));
}

TEST(Drawing, AnObjectIsDrawnIntoAPictureWhateverItsOwnTransformAndVisibility) {
    Scene scene(
        "top: {at: [500, 500], alpha: 0, hidden: true, children: {square: {x: 10}, a: {draw: square, hidden: true}}}",
        kSquare);
    // Covers -50 to 150 in both directions at 2 pixels to the unit, 400 by 400 pixels in all.
    Picture picture({-50, -50, 200, 200}, 2);
    scene.runtime.drawInto(picture, scene.top, Matrix::scaling(0.5));
    // Only the given matrix places the clip; its own position, alpha and hiding are passed over.
    // The square at x 10 to 110 is halved to 5 to 55, and (5 + 50) * 2 = 110 is its first column.
    // The hidden child does stay hidden: drawn, it would begin at column 100.
    EXPECT_EQ(extentOf(picture, kRed), (Rect{110, 100, 100, 100}));
    EXPECT_EQ(picture.colorAt({-40, -40}), Color::transparent());
}

TEST(Drawing, NothingOfADrawingLiesOutsideItsBounds) {
    // Strokes, joins, caps, skewed scales and text all reach beyond the bare geometry in ways that
    // are easy to misjudge. Where a drawing contains a bracket followed by a quote, as after
    // scale(2 1), the raw string needs the longer svg delimiter, or it would end there.
    const std::vector<std::string> drawings{
        R"(<path d="M0 0H90" stroke="#f00" stroke-width="30" stroke-linecap="square"/>)",
        R"(<path d="M0 0L90 25 0 50" fill="none" stroke="#f00" stroke-width="20" stroke-linejoin="miter"/>)",
        R"svg(<path d="M0 0L90 9 0 18" transform="scale(2 1)" stroke="#f00" stroke-width="20" stroke-linejoin="round" stroke-linecap="round"/>)svg",
        R"(<polygon points="0,0 90,25 0,50" stroke="#f00" stroke-width="9"/><ellipse rx="9" ry="70" fill="#f00"/>)",
        R"(<line x2="90" stroke="#f00" stroke-width="8"/>)",
        R"svg(<g stroke="#f00" stroke-width="20"><use href="#square" transform="rotate(30) scale(1.5)" x="20"/></g>)svg",
        R"(<text font-size="60" fill="#f00">テルミg</text>)",
        R"(<text x="50" y="40" font-size="60" font-weight="bold" text-anchor="middle" fill="#f00">テルミ</text>)",
    };
    for (const std::string& drawing : drawings) {
        // A faint backing gives the same drawing room on every side.
        TestHost host("", kSquare + "<g id='bare'>" + drawing + "</g><g id='roomy'><rect x='-300' y='-300' " +
                              "width='600' height='600' opacity='.01'/>" + drawing + "</g>");
        // Paints one clip alone on a fresh picture with ample room around it and measures the red.
        // At alpha 0.99 the red still has an alpha near 252, above the 200 that extentOf asks for,
        // while the backing at .01 stays far below it.
        const auto inked = [&](const char* name) {
            Picture picture({-300, -300, 600, 600});
            Clip clip(host.runtime, name);
            clip.setAlpha(0.99);
            clip.paint(*host.graphics.canvasOn(picture, false), {picture.unitsToPixels(), {}});
            return extentOf(picture, kRed);
        };
        // Without this, two drawings that both failed to appear would agree with each other below.
        EXPECT_FALSE(inked("t/roomy").empty()) << drawing;
        // If the bounds of the bare drawing were too small, its edges would be cut off where the
        // roomy one still shows them.
        EXPECT_EQ(inked("t/bare"), inked("t/roomy")) << drawing;
    }
}

TEST(Drawing, BoundsAreTightAndAnInvisibleShapeWidensThem) {
    TestHost host(
        "", R"(<circle id="ring" r="40" stroke="#000" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>
<g id="spaced"><rect x="-5" width="70" height="30" fill="none"/><rect width="9" height="9"/></g>)");
    // Half of the stroke lies outside the circle: 40 + 2 = 42 on each side.
    EXPECT_EQ(Clip(host.runtime, "t/ring").localBounds(), (Rect{-42, -42, 84, 84}));
    // The unfilled rectangle counts, so the result is its 70 by 30 and not the 9 by 9 that can be
    // seen.
    EXPECT_EQ(Clip(host.runtime, "t/spaced").localBounds(), (Rect{-5, 0, 70, 30}));
}

TEST(Drawing, AFigureTooLargeForOnePassOrForAWholeRasterHasNoSeamsAndMoves) {
    for (const std::string scale : {"2.5", "9"}) {
        TestHost host("top: {draw: disc, scale: " + scale + ", at: [320, 0], keys: {3: {y: 300, ease: step}}}",
                      R"(<circle id="disc" r="400" fill="#f00"/>)");
        Clip& top = host.runtime.root().emplace<Clip>(host.runtime, "t/top");
        // Puts the lowest point of the disc at y 700 for either scale: with 2.5 the radius is 1000
        // and the centre goes to -300. The top lies far above the screen, so the column at x 320
        // is red from the upper edge down to 700.
        top.setY(700 - 400 * std::stod(scale));
        // The expected edge in frames 1, 2 and 3. The key in frame 3 adds its 300 to the position
        // set above, and a step does not move anything before that frame.
        for (const double bottom : {700, 700, 1000}) {
            const Picture& screen = host.screen();
            for (double y = 0.5; y < 1120; ++y) {
                // The two pixels at the edge may be blended, so they are not judged.
                if (std::abs(y - bottom) < 1) continue;
                ASSERT_EQ(screen.colorAt({320, y}) == kRed, y < bottom) << scale << " at " << y;
            }
            host.frames();
        }
    }
}

// Work for spare time, as making rasters ready is, runs once the frame is painted, when what the frame cost is known.
TEST(Drawing, SpareTimeWorkWaitsUntilTheDrawingIsPainted) {
    TestHost host("top: {draw: square, at: [100, 100]}", kSquare);
    const Clip& top = host.runtime.root().emplace<Clip>(host.runtime, "t/top");
    Picture picture({0, 0, 640, 1120});
    std::vector<std::string> seen;
    // Work handed to whenPainted inside runDrawing waits until the function given here has
    // returned, and runs before runDrawing itself returns.
    host.graphics.runDrawing([&] {
        const auto canvas = host.graphics.canvasOn(picture, false);
        // Asked for before anything is drawn, so that the order of the calls cannot explain the
        // result: the pixel at (150, 150) is red only if the square has been painted by the time
        // this runs.
        host.graphics.whenPainted([&] {
            seen.push_back(picture.colorAt({150, 150}) == kRed ? "painted" : "unpainted");
            host.graphics.whenPainted([&] { seen.emplace_back("later in the same drawing"); });
        });
        top.drawInto(*canvas, {host.runtime.designToScreen() * top.globalMatrix(), {}});
        seen.emplace_back("drawn");
    });
    seen.emplace_back("returned");
    host.graphics.whenPainted([&] { seen.emplace_back("with no drawing, at once"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"drawn", "painted", "later in the same drawing", "returned",
                                              "with no drawing, at once"}));
}

TEST(Drawing, AFigureMadeReadyOffTheScreenABandAtATimeLooksAsIfDrawnAtOnce) {
    const std::string yaml = "top: {draw: target, at: [320, 560], scale: 1.3, rotate: 10}";
    const std::string svg = R"(<g id="target"><circle r="300" fill="#f00"/><circle r="190" fill="#fff" stroke="#00f"/>
        <path d="M-300-30L300 40v30L-300 0z" fill="#0a0"/></g>)";
    TestHost ready(yaml, svg);
    TestHost atOnce(yaml, svg);
    // Only the clip is made here; this host's screen is not looked at until the shares are done,
    // so the preparing really happens ahead of the first frame.
    const Clip& top = ready.runtime.root().emplace<Clip>(ready.runtime, "t/top");
    atOnce.runtime.root().emplace<Clip>(atOnce.runtime, "t/top");

    // Each share is a small part of the figure, and the next one goes on where it left off.
    int shares = 0;
    for (bool more = true; more; ++shares) {
        // Ends the test if the shares make no headway and the loop would go on for good.
        ASSERT_LT(shares, 100);
        ready.graphics.runDrawing([&] {
            // A new canvas for each share, so what is finished so far has to be kept by the
            // graphics and not by the canvas.
            const auto canvas = ready.graphics.preparingCanvas(ready.runtime.screen(), 20e3, true);
            // The same matrix as the screen will use, as a raster made for another scale or turn
            // would not fit the later frame.
            top.drawInto(*canvas, {ready.runtime.designToScreen() * top.globalMatrix(), {}});
            more = canvas->exhausted();
        });
    }
    // Proves that the figure really was made in pieces; otherwise the comparison below would say
    // nothing about joining them.
    EXPECT_GT(shares, 10);
    EXPECT_EQ(atOnce.screen().pixels(), ready.screen().pixels());
}

TEST(Drawing, RastersLookLikeTheVectorsThroughATurnAZoomAndAMirror) {
    // Declared before the hosts that read from it, so it is destroyed after them.
    const TempFolder content;
    // The shape has one arm along the top and one down the left, so a turn or mirroring that goes
    // wrong cannot pass for the right one.
    content.write("t/art.svg", R"(<svg><g id="flag"><path d="M0 0h120v40H30v80H0z" fill="#f00"/></g></svg>)");
    content.write("t/clips.yaml", R"(
top: {draw: flag, at: [300, 300], keys: {1-8: {rotate: 200}, 8-14: {scale: [-2, 0.5], lightness: 0.1}, 16: {x: 320}}})");
    Headless cached({.content = content.path()});
    Headless plain({.content = content.path(), .cached = false});
    for (Headless* host : {&cached, &plain}) host->runtime.root().emplace<Clip>(host->runtime, "t/top");
    for (int frame = 0; frame < 32; ++frame) {
        // Rasters may differ from vectors along the edges, so a few far-off pixels are let through
        // here. 32 frames are twice the 16 of the timeline.
        EXPECT_LT(pixelsFarApart(cached.screen(), plain.screen()), 10) << "frame " << frame;
        cached.frames();
        plain.frames();
    }
}

// A pop grows for a few frames and settles large. While it grows an older raster may be stretched over it; once it
// rests it ends as if it had rested from the start.
TEST(Drawing, AFigureThatSettlesAfterGrowingEndsAsSharpAsIfItHadAlwaysRested) {
    const TempFolder content;
    content.write("t/art.svg", R"(<svg><g id="target"><circle r="200" fill="#f00" stroke="#000" stroke-width="6"/>
        <circle r="120" fill="#fff" stroke="#00f"/><path d="M-200-30L200 40v30L-200 0z" fill="#0a0"/></g></svg>)");
    content.write("t/clips.yaml", R"(
pop: {draw: target, at: [320, 560], scale: 0.3, keys: {1-6: {scale: 1.4}}, scripts: {6: stop}}
rest: {draw: target, at: [320, 560], scale: 1.4})");
    Headless popping({.content = content.path()});
    Headless plain({.content = content.path(), .cached = false});
    Headless resting({.content = content.path()});
    for (Headless* host : {&popping, &plain}) host->runtime.root().emplace<Clip>(host->runtime, "t/pop");
    resting.runtime.root().emplace<Clip>(resting.runtime, "t/rest");
    for (int frame = 0; frame < 16; ++frame) {
        // A wider allowance than for the flag, as a stretched raster is softer while the figure
        // grows.
        EXPECT_LT(pixelsFarApart(popping.screen(), plain.screen()), 40) << "frame " << frame;
        popping.frames();
        plain.frames();
    }
    for (int frame = 0; frame < 3; ++frame) resting.frames();
    // Compared with another cached host and not with the plain one, so the pictures must agree to
    // the pixel. A raster left over from the growth would show up here.
    EXPECT_EQ(popping.screen().pixels(), resting.screen().pixels());
}

// A frame is painted only where it differs from the frame before. Whatever moves, turns, fades, walks (in dots too,
// which are a picture made for the moment) or is cut by a moving clip, and however things swap places, the screen must
// look as if each frame were painted whole.
TEST(Drawing, PaintingOnlyWhatChangedLooksLikePaintingTheWholeFrame) {
    const std::string yaml = R"(
top:
  children:
    back: {fill: "#ffeecc", box: [0, 0, 640, 1120]}
    wall: {draw: square, at: [-20, -20], scale: [6.8, 11.6]}
    still: {draw: target, at: [320, 300]}
    lid: {fill: "#884400", box: [250, 250, 140, 140]}
    turning: {draw: target, at: [200, 700], scale: 0.5, keys: {1-30: {rotate: 90, scale: 0.8}, 30-50: {scale: 0.3}}}
    sliding: {draw: square, at: [0, 900], keys: {1-40: {x: 500}, 41: {show: false}, 45: {show: true}}}
    fading: {fill: "#0000ff", box: [300, 100, 300, 300], keys: {1-25: {alpha: 0.2}, 26-60: {alpha: 1}}}
    window:
      at: [100, 400]
      clip: [0, 0, 200, 200, 40]
      keys: {1-60: {x: 300, y: 500}}
      children: {inside: {draw: target, at: [100, 100], scale: 0.5}}
    walker: {person: hero, at: [80, 1000], stance: walk, keys: {1-60: {x: 560}}}
    pixelated: {person: hero, dots: 3, at: [560, 700], stance: walk, keys: {1-60: {x: 100}}}
    words: {text: あいうえお, size: 60, box: [40, 40, 560, 100], keys: {20-40: {y: 60}}}
    slanted: {fill: "#00aa00", box: [0, 0, 120, 60], at: [400, 800], keys: {1-60: {rotate: 180}}}
)";
    const std::string svg = kSquare + R"(<g id="target"><circle r="200" fill="#f00"/><circle r="120" fill="#fff"
        stroke="#00f" stroke-width="9"/><path d="M-200-20L200 30v20L-200 0z" fill="#0a0"/></g>)";
    TestHost partly(yaml, svg);
    TestHost wholly(yaml, svg);
    for (TestHost* host : {&partly, &wholly}) {
        // The hero's artwork comes from the real content, so it is linked into each host's library
        // before the clip that shows him is made.
        std::filesystem::create_directory_symlink(realContent() / "cast", host->runtime.library().root() / "cast");
        host->runtime.root().emplace<Clip>(host->runtime, "t/top");
    }
    for (int frame = 0; frame < 64; ++frame) {
        // Halfway, two things change places.
        if (frame == 32) {
            for (TestHost* host : {&partly, &wholly}) {
                auto& clip = static_cast<Clip&>(*host->runtime.root().children().front());
                // "still" is already a child; adding it again brings it in front of "lid", which
                // it overlaps. Neither has moved, so the change has to be noticed from the order
                // alone.
                clip.add(clip.node("still"));
            }
        }
        const Picture& seen = partly.screen();
        // A new picture for each frame holds nothing of the last one, so this side has to be
        // painted whole.
        Picture whole(Rect{0, 0, 640, 1120});
        wholly.runtime.draw(whole);
        std::size_t wrong = 0;
        // Counted exactly, with no allowance: a single stale pixel at the rim of a repainted part
        // is a failure.
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) wrong += seen.pixels()[i] != whole.pixels()[i];
        ASSERT_EQ(wrong, 0U) << "frame " << frame;
        // Both hosts step together, or the two pictures would show different moments.
        partly.frames();
        wholly.frames();
    }
}

/// Keeps, as it is drawn, what the canvas offers of the last frame: its pixels, and a copy of the picture, as a
/// result keeps it to fade it out.
class LastFrameWitness final : public Node {
public:
    // Mutable because painting is const. Empty when the latest paint was offered no last frame,
    // while "kept" then holds on to its earlier copy.
    mutable std::optional<std::vector<std::uint32_t>> offered;
    mutable std::optional<Picture> kept;

private:
    void paintContent(Canvas& canvas, const Paint&) const override {
        const Picture* last = canvas.lastFrame();
        offered = last ? std::optional(last->pixels()) : std::nullopt;
        if (last) kept.emplace(*last);
    }
    Rect contentBounds(const Matrix&) const override { return {}; }
    bool contentCovers(Point) const override { return false; }
};

TEST(Drawing, AFramesCanvasOffersTheLastFrameOnlyWhileTheScreenHoldsIt) {
    TestHost host("top: {draw: square}", kSquare);
    Clip& square = host.runtime.root().emplace<Clip>(host.runtime, "t/top");
    const LastFrameWitness& witness = host.runtime.root().emplace<LastFrameWitness>();
    // Fills the screen once, so that the first round already has a last frame to be offered.
    host.screen();
    for (int frame = 0; frame < 3; ++frame) {
        // A copy of the pixels, since the picture behind screen() is painted over by the next
        // call.
        const std::vector<std::uint32_t> before = host.screen().pixels();
        square.moveBy({50, 0});
        const std::vector<std::uint32_t> now = host.screen().pixels();
        ASSERT_TRUE(witness.offered) << "frame " << frame;
        EXPECT_EQ(*witness.offered, before) << "frame " << frame;
        // The copy shares the screen's pixels, and painting the new frame must not write on them.
        EXPECT_EQ(std::as_const(*witness.kept).pixels(), before) << "frame " << frame;
        // If the two frames were alike, the checks above would pass even for a canvas that offers
        // the new frame.
        EXPECT_NE(*witness.offered, now) << "the square stood still in frame " << frame;
    }

    // A frame drawn elsewhere, as a contact sheet's, leaves the screen as it was; a frame drawn on a picture that
    // something else has drawn on offers nothing.
    Picture elsewhere(Rect{0, 0, 640, 1120});
    host.runtime.draw(elsewhere);
    EXPECT_FALSE(witness.offered);
    Picture& screen = const_cast<Picture&>(host.screen());
    EXPECT_TRUE(witness.offered);
    // Writing a pixel from outside means that the picture no longer holds just what the last frame
    // painted, so it must not be offered again.
    screen.pixels()[0] = 0;
    host.runtime.draw(screen);
    EXPECT_FALSE(witness.offered);
}

class Text : public testing::Test {
protected:
    // Comes before the field, which is made inside this host's root and belongs to it.
    TestHost host;
    // A line is 40 * 1.25 = 50 high, so the box of 200 by 100 holds two lines of five full-width
    // letters.
    TextField& field = host.runtime.root().emplace<TextField>(host.graphics, Rect{100, 100, 200, 100},
                                                              TextStyle{.size = 40, .color = kRed, .lineHeight = 1.25});
};

TEST_F(Text, BreaksAtEveryKindOfLineEndAndBetweenJapaneseLetters) {
    for (const char* text : {"あ\rい", "あ\nい", "あ\r\nい", "あいうえおか"}) {
        field.setText(text);
        // Two lines in each case. Taking "\r\n" for two breaks would give 150; six letters of 40
        // need 240 and wrap at 200.
        EXPECT_NEAR(field.textHeight(), 100, 0.5) << text;
        field.setMarkup(text);
        EXPECT_NEAR(field.textHeight(), 100, 0.5) << text;
    }
    field.setText("あいうえお。");
    // Five letters fill the line, which would leave the full stop to begin the next. The fifth
    // letter goes down with it, and the longest line has 4 * 40 = 160.
    EXPECT_NEAR(field.textWidth(), 160, 0.5) << "a line does not begin with a full stop";
}

TEST_F(Text, MarkupColoursSizesAndBreaksWherePlainTextShowsItsTags) {
    field.setMarkup("■<br><font color= '#0000FF'>■</font><font size='20' color=\"#00ff00\">■</font>");
    const Rect blue = extentOf(host.screen(), Color::rgb(0x0000ff));
    EXPECT_GT(blue.y, extentOf(host.screen(), kRed).bottom());
    // Half the font size gives half the width. The tags also mix quote marks, upper and lower case
    // digits and a space after the equals sign.
    EXPECT_NEAR(extentOf(host.screen(), Color::rgb(0x00ff00)).width, blue.width / 2, 2);

    field.setText("<br>");
    // Plain text shows the tag as letters on one line of 50; a break would make it 100.
    EXPECT_NEAR(field.textHeight(), 50, 0.5);
}

TEST_F(Text, IsAlignedInItsBox) {
    field.setText("■");
    TextStyle style = field.style();
    for (const auto& [align, middle] :
         {std::pair{Align::start, Point{120, 125}}, {Align::center, {200, 150}}, {Align::end, {280, 175}}}) {
        for (const bool wrap : {true, false}) {
            style.align = align;
            style.wrap = wrap;
            field.setStyle(style);
            field.setVerticalAlign(align);
            // The drawn square need not sit exactly in the middle of its line, hence the
            // allowance.
            EXPECT_LT((extentOf(host.screen(), kRed).center() - middle).length(), 4) << int(align) << wrap;
        }
    }
}

TEST_F(Text, ThatIsTooLongIsCutOffScrollsOrShrinks) {
    field.setMarkup("■<br>■<br><font color='#0000ff'>■</font>");
    EXPECT_FALSE(field.fits());
    // The third line would lie from 200 to 250, below the box, and nothing of it may show.
    EXPECT_EQ(host.screen().colorAt({120, 225}), kWhite);
    field.setScroll(999);
    // Scrolling stops where the text ends: three lines of 50 less the box of 100 leave 50. The
    // blue line then lies from 150 to 200.
    EXPECT_NEAR(field.scroll(), 50, 0.5);
    EXPECT_EQ(host.screen().colorAt({120, 175}), Color::rgb(0x0000ff));

    field.setShrinkToFit(true);
    EXPECT_TRUE(field.fits());
    EXPECT_LE(extentOf(host.screen(), Color::rgb(0x0000ff)).bottom(), 200);
}

}  // namespace
}  // namespace trm
