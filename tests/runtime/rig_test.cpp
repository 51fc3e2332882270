#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/content/library.h"
#include "runtime/rig/sprite.h"
#include "support/test_host.h"

namespace trm {
namespace {

const Color kShoe = Color::rgb(0x00ff00);
const Color kDot = Color::rgb(0xff00ff);

/// Test clips beside the real cast.
class Rig : public testing::Test {
protected:
    Clip& build(const std::string& clip) {
        host_.write("t/clips.yaml", "clip:\n" + clip);
        std::filesystem::create_directory_symlink(realContent() / "cast", host_.runtime.library().root() / "cast");
        return host_.runtime.root().emplace<Clip>(host_.runtime, "t/clip");
    }

    /// Where a colour is on the screen, within `part` of it.
    Rect areaOf(Color color, const Rect& part = {0, 0, 640, 1120}) {
        const Picture& screen = host_.screen();
        Rect area;
        for (double y = part.y; y < part.bottom(); ++y) {
            for (double x = part.x; x < part.right(); ++x) {
                if (screen.colorAt({x, y}) == color) area = area.united({x, y, 1, 1});
            }
        }
        return area;
    }

    TestHost host_{"", R"(<circle id="spot" r="22" fill="#ff00ff"/>)"};
};

TEST_F(Rig, AFootOnTheGroundDoesNotSlideAtAnyPaceOrSize) {
    // In profile only the near shoe has the pure colour; the far one is shaded.
    build(R"(
  person: hero
  at: [100, 600]
  scale: 1.3
  facing: side_right
  stance: walk
  colors: {shoes: "#00ff00"}
  keys: {1-120: {x: 540}}
)");
    // The body covers 3 to 6 units in each of these frames, and for nearly half of them this foot carries it.
    host_.frames(24);
    int planted = 0;
    Rect before;
    for (int frame = 0; frame < 72; ++frame, host_.frames()) {
        const Rect shoe = areaOf(kShoe, {0, 540, 640, 80});
        if (shoe.bottom() > 594 && std::abs(shoe.center().x - before.center().x) <= 1) ++planted;
        before = shoe;
    }
    EXPECT_GE(planted, 28);
}

TEST_F(Rig, AHandReachesThePointAskedForFromEverySide) {
    Clip& clip = build(R"(
  person: sensei
  at: [300, 600]
  scale: 1.2
  holds_r: spot
  keys:
    1: {facing: right, reach_r: [420, 400], blend: 0}
    10: {facing: left, reach_r: [170, 440], blend: 0}
    20: {facing: back, reach_r: [420, 330], blend: 0}
)");
    for (const auto& [frame, point] : {std::pair{1, Point{420, 400}}, {10, {170, 440}}, {20, {420, 330}}}) {
        clip.gotoAndStop(frame);
        EXPECT_LT((areaOf(kDot).center() - point).length(), 4) << "frame " << frame;
    }
}

TEST_F(Rig, AStoppedClipFinishesItsTurnButBeginsNoLaterOne) {
    Clip& clip = build(R"(
  person: hero
  at: [300, 600]
  facing: side_left
  motion: point
  holds_r: spot
  scripts: {1: stop}
  keys: {2: {facing: side_right}}
)");
    host_.frames(20);
    EXPECT_LT(areaOf(kDot).center().x, 260);
    clip.gotoAndStop(2);
    host_.frames(20);
    EXPECT_GT(areaOf(kDot).center().x, 340);
}

TEST_F(Rig, AClipBeginsAsTheOneBeforeItEnds) {
    Clip& clip = build(R"(
  children:
    first:
      person: iincho
      at: [200, 600]
      scripts: {40: stop}
      keys: {2-20: {x: 400, facing: right, stance: walk}, 20: {stance: stand, motion: bow, face: joy, holds_r: spot}}
    second: {after: first, scripts: {1: stop}}
)");
    host_.frames(50);
    const auto pixelsOf = [&](const char* name) {
        Picture picture({200, 200, 400, 440});
        host_.runtime.drawInto(picture, clip.node(name));
        return picture.pixels();
    };
    EXPECT_TRUE(pixelsOf("first") == pixelsOf("second"));
    clip.clip("first").gotoAndStop(24);
    EXPECT_FALSE(pixelsOf("first") == pixelsOf("second"));
}

// Heads are drawn from memory while they look as they did: what came before must not show through.
TEST_F(Rig, AHeadIsTheSameWhateverHeadsCameBeforeIt) {
    const std::string person = R"(
  person: hero
  at: [300, 600]
  scale: 1.4
  scripts: {1: stop}
  keys: {1: {face: shock}, 5: {face: joy}, 9: {facing: left}, 13: {face: shock}}
)";
    Clip& lived = build(person + "fresh:" + person);
    const auto pixelsOf = [&](Clip& clip, int frame) {
        clip.gotoAndStop(frame);
        Picture picture({100, 200, 400, 440});
        host_.runtime.drawInto(picture, clip);
        return picture.pixels();
    };
    for (const int frame : {1, 5, 9, 13}) pixelsOf(lived, frame);
    for (const int frame : {9, 1, 5, 13}) {
        Clip& fresh = host_.runtime.root().emplace<Clip>(host_.runtime, "t/fresh");
        EXPECT_TRUE(pixelsOf(lived, frame) == pixelsOf(fresh, frame)) << "frame " << frame;
        host_.runtime.root().discard(fresh);
    }
}

TEST_F(Rig, APersonLivesOnAStoppedClipButNotOnAPausedOne) {
    Clip& clip = build("  {person: hero, at: [300, 600], motion: clap, scripts: {1: stop}}");
    const auto movesOn = [&] {
        const auto before = host_.screen().pixels();
        host_.frames(3);
        return host_.screen().pixels() != before;
    };
    EXPECT_TRUE(movesOn());
    ClipPause pause;
    pause.pause(clip);
    EXPECT_FALSE(movesOn());
    pause.resume();
    EXPECT_TRUE(movesOn());
}

// Faded, a person in motion is laid on one layer from the rasters of its parts: it must be the opaque person seen
// through as a whole, on the same pixels, with no part showing through another.
TEST_F(Rig, AFadedPersonIsTheOpaqueOneSeenThroughAsAWhole) {
    Clip& clip = build("  {person: hero, at: [300, 700], scale: 1.4, motion: clap, scripts: {1: stop}}");
    host_.frames(6);
    ClipPause pause;
    pause.pause(clip);
    const std::vector<std::uint32_t> opaque = host_.screen().pixels();
    const std::uint32_t background = opaque.front();
    clip.setAlpha(0.5);
    const std::vector<std::uint32_t>& faded = host_.screen().pixels();
    int person = 0;
    int worst = 0;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        if (opaque[i] != background) ++person;
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](std::uint32_t pixel) { return int(pixel >> shift & 0xff); };
            const int expected = (channel(opaque[i]) + channel(background) + 1) / 2;
            worst = std::max(worst, std::abs(channel(faded[i]) - expected));
        }
    }
    EXPECT_GT(person, 20000);
    EXPECT_LE(worst, 3);
}

TEST_F(Rig, AHeldThingFollowsTheChildThatCodeShowsAndHides) {
    Clip& clip = build(R"(
  children:
    candy: {children: {}}
    hero: {person: hero, at: [300, 600], holds_r: {draw: spot, shown_with: candy}}
)");
    EXPECT_FALSE(areaOf(kDot).empty());
    clip.node("candy").hide();
    EXPECT_TRUE(areaOf(kDot).empty());
}

TEST_F(Rig, TheBodyTakesTouchesAndItsShadowAndMarksDoNot) {
    const Clip& clip = build("  {person: hero, at: [300, 600], mark: exclaim, frames: 1}");
    const auto hits = [&](Point point) { return &host_.runtime.pointer().targetAt(point) == &clip; };
    EXPECT_TRUE(hits({300, 400}));
    EXPECT_TRUE(hits({300, 490}));
    EXPECT_FALSE(hits({346, 602}));
    EXPECT_FALSE(hits({374, 302}));
}

/// Counts the figures that it is asked to draw, and those of them that are passing.
class CountingCanvas final : public Canvas {
public:
    void draw(const Figure&, const Paint& paint) override {
        ++figures;
        passing += paint.passing;
    }
    void draw(const Picture&, const Paint&) override {}
    void fill(const Rect&, Color, const Paint&) override {}
    void pushClip(const Rect&, double, const Matrix&) override {}
    void popClip() override {}

    int figures = 0;
    int passing = 0;
};

// A part whose shape changes twice running is in motion, and nothing is kept of it; one at rest is kept.
TEST_F(Rig, OnlyThePartsInMotionArePassing) {
    const Clip& clip = build("  {person: hero, at: [300, 600], stance: walk, keys: {1-30: {x: 400}, 31-60: {x: 400}}}");
    const auto next = [&] {
        host_.frames();
        CountingCanvas canvas;
        clip.paint(canvas, {});
        return canvas;
    };
    for (int frame = 0; frame < 5; ++frame) next();
    const CountingCanvas walking = next();
    EXPECT_GE(walking.passing, 4);  // the legs and the arms at least
    EXPECT_LT(walking.passing, walking.figures);

    for (int frame = 0; frame < 40; ++frame) next();
    EXPECT_EQ(next().passing, 0);
}

TEST_F(Rig, AMuscledArmSwellsAtTheBicepsAndNarrowsAtTheElbow) {
    // Bare arms held out level to the right; the lit skin, in the green of `kShoe`, shows how thick each is.
    build(R"(
  children:
    plain:
      person: hero
      at: [160, 450]
      facing: front
      shadow: false
      outfit: {like: home, sleeves: 0}
      colors: {skin: "#00ff00"}
      build: {arms: 180, limb: 28}
      motion: {hand_l: [176, -4, 0]}
    strong:
      person: hero
      at: [160, 1000]
      facing: front
      shadow: false
      outfit: {like: home, sleeves: 0}
      colors: {skin: "#00ff00"}
      build: {arms: 180, limb: 28, muscle: 1}
      motion: {hand_l: [176, -4, 0]}
)");
    host_.frames();
    // The upper arm runs to about x = 300 and the forearm from there, each arm's lit skin measured across.
    const auto thickness = [&](double shoulderY, double from, double to) {
        std::vector<double> across;
        for (double x = from; x < to; x += 5) across.push_back(areaOf(kShoe, {x, shoulderY - 60, 1, 120}).height);
        return std::ranges::minmax(across);
    };
    const auto plain = thickness(290, 240, 420);
    EXPECT_LT(plain.max, plain.min * 1.15);
    const auto biceps = thickness(840, 240, 300);
    const auto elbow = thickness(840, 300, 360);
    EXPECT_GT(biceps.max, elbow.min * 1.5);
    EXPECT_GT(biceps.max, plain.max * 1.25);
}

// Each dot takes the darkest colour that covers a third of its square; transparency counts as the lightest of all.
TEST(Sprite, ADotTakesTheColourOfALineThatCrossesAThirdOfItsSquare) {
    constexpr std::uint32_t kInk = 0xff201010;
    constexpr std::uint32_t kPaper = 0xffffffff;
    constexpr std::uint32_t kSky = 0xff80c0ff;
    // Four dots side by side: sky alone; a line of ink down paper; two inked pixels only; ink over nothing.
    const std::array<const char*, kSamplesPerDot> rows{"ssspipippi..", "ssspippppi..", "ssspipppii.."};
    Picture samples({0, 0, 4, 1}, kSamplesPerDot);
    for (int y = 0; y < kSamplesPerDot; ++y) {
        for (int x = 0; x < 4 * kSamplesPerDot; ++x) {
            const char kind = rows[y][x];
            samples.pixels()[y * samples.size().width + x] = kind == 's'   ? kSky
                                                             : kind == 'i' ? kInk
                                                             : kind == 'p' ? kPaper
                                                                           : 0;
        }
    }
    const Picture sprite = spriteOf(samples, 2);
    ASSERT_EQ(sprite.size(), (Size{8, 2}));
    const std::array<std::uint32_t, 4> expected{kSky, kInk, kPaper, kInk};
    for (int dot = 0; dot < 4; ++dot) {
        for (const int pixel : {dot * 2, dot * 2 + 1, 8 + dot * 2, 8 + dot * 2 + 1}) {
            EXPECT_EQ(sprite.pixels()[pixel], expected[dot]) << "dot " << dot << ", pixel " << pixel;
        }
    }
}

TEST_F(Rig, AnUnknownMotionFailsWithItsLine) {
    try {
        build("  person: hero\n  keys:\n    5: {motion: moonwalk}\n");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/t/clips.yaml:4: no motion 'moonwalk'");
    }
}

}  // namespace
}  // namespace trm
