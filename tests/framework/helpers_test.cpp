/*
 * Checks small helpers against fixed inputs and exact results: a tick counter, text and number
 * formatting, arithmetic on digits and circles, clip and picture helpers, text field splitting and
 * outgoing links. The DisplayHelpers tests each get a new clip tree under root, so they may stop,
 * scale or dismantle it. Links are judged by what the test host's device recorded.
 */
#include "framework/frame_counter.h"
#include "framework/my_funcs.h"
#include "framework/my_util.h"
#include "framework_fixture.h"
#include "runtime/text_field.h"

namespace trm {
namespace {

using testing::ElementsAre;
using namespace MyUtil;

TEST(FrameCounters, TimeUpComesOneCountedTickAfterTheMaximum) {
    bool held = false;
    int calls = 0;
    // Held and paused ticks do not count: after 48 counted ticks come 5 held and 5 paused ones,
    // and the next counted tick, the 49th, makes the one call.
    FrameCounter counter([&] { return held; });
    const auto tick = [&](int ticks) {
        while (ticks-- > 0) counter.play_loop();
        return calls;
    };
    counter._start(48, [&] { ++calls; });
    EXPECT_EQ(tick(48), 0);
    held = true;
    EXPECT_EQ(tick(5), 0);
    held = false;
    counter._pause();
    EXPECT_EQ(tick(5), 0);
    counter._resume();
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(tick(100), 1);

    // Without arguments the counter reuses its maximum and callback, so calls goes from 1 to 2 on
    // the 49th tick.
    counter._start();
    EXPECT_EQ(tick(48), 1);
    EXPECT_EQ(tick(1), 2);

    // A callback may restart its own counter: the first tick passes 0 and runs the outer callback,
    // the second counts to 1, the third runs the inner one.
    counter._start(0, [&] { counter._start(1, [&] { calls = -1; }); });
    EXPECT_EQ(tick(2), 2);
    EXPECT_EQ(tick(1), -1);
}

TEST(Helpers, FormatText) {
    // Han2Zen widens the digits but not the letter or space, and trim keeps tabs. numberFormatJP
    // groups by four digits, keeps a group of zeros and stops at sixteen nines. formatZero pads
    // the whole part but cuts 12345 to its last three digits. replaceAll does not search its own
    // insertions again.
    const std::pair<std::string, const char*> cases[] = {
        {Han2Zen("第12话 a"), "第１２话 a"},
        {trim(" \r\n"), ""},
        {trim("\n \ta b\t \r"), "\ta b\t"},
        {numberFormat(999), "999"},
        {numberFormat(-8'000'000'000), "-8,000,000,000"},
        {numberFormatJP(9999), "9999"},
        {numberFormatJP(-1000), "-1000"},
        {numberFormatJP(100'002'345), "1億0000万2345"},
        {numberFormatJP(10'000'000'000'000'000), "9999兆9999億9999万9999"},
        {formatZero(-7.25, 3), "-007.25"},
        {formatZero(12345, 3), "345"},
        {MyFuncs::replaceAll("a@@b@", "@", "@\r"), "a@\r@\rb@\r"},
        {MyFuncs::replaceAll("abc", "", "x"), "abc"},
        {MyFuncs::transNumberCommaStr(-123456.5, 2), "-123,456.50"},
        {MyFuncs::TimeGetTimeString(3'723'000), "1:02:03"},
        {MyFuncs::TimeGetTimeString(3'723'000, 1, true), "2:3"},
        {MyFuncs::TimeGetMilliSecString(63'456), "01:03.46"},
        {MyFuncs::TimeGetMilliSecString(63'999), "01:03.00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THAT(secToArray(36'061), ElementsAre("10", "01", "01"));
    EXPECT_THAT(secToArray(-5), ElementsAre("00", "00", "00"));
}

TEST(Helpers, DoArithmetic) {
    using namespace MyFuncs;
    EXPECT_THAT((std::array{getDigitLength(0), getDigitLength(-1000), getDigit(-120, 2), getDigit(120, 4)}),
                ElementsAre(1, 4, 2, -1));
    // Steps from the second argument to the third on a circle of 8: 7 to 1 is +2 the short way and
    // -6 the long way. At the tie of 4 the shorter one is positive and the longer one negative.
    EXPECT_THAT((std::array{getCircleDefShorter(8, 7, 1), getCircleDefShorter(8, 1, -1), getCircleDefShorter(8, 4, 0),
                            getCircleDefLonger(8, 7, 1), getCircleDefLonger(8, 0, 4), getCircleDefLonger(8, 3, 3)}),
                ElementsAre(2, -2, 4, -6, -4, 0));
    EXPECT_THAT((std::array{isDegreeBetween(370, 10, 20), isDegreeBetween(20, 10, 20), isDegreeBetween(5, 350, 10),
                            isDegreeBetween(-5, 350, 10)}),
                ElementsAre(true, false, true, false));
    // The first point is the centre. The result is compared within 1e-9 because a rotation by 90
    // degrees is not exact in floating point.
    EXPECT_NEAR(_absXY(translateRotatePoint({1, 1}, {3, 1}, radians(90)), {1, 3}), 0, 1e-9);

    SeededRandom random(1);
    std::map<int, int> drawn;
    // Weights 1, 0 and 3 should give index 0 about 400 * 1/4 = 100 draws and index 1 none. Weights
    // that are all zero give -1.
    for (int i = 0; i < 400; ++i) ++drawn[getRandomIndex(random, {1, 0, 3})];
    EXPECT_EQ(drawn[0] + drawn[2], 400);
    EXPECT_NEAR(drawn[0], 100, 30);
    EXPECT_EQ(getRandomIndex(random, {0, 0}), -1);
}

class DisplayHelpers : public FrameworkTest {
protected:
    DisplayHelpers()
        : FrameworkTest(R"(
leaf: {fill: "#ff0000", box: [0, 0, 10, 10], frames: 9}
tree:
  frames: 9
  children:
    a: {frames: 9, children: {deep: leaf}}
    b: leaf
    shape: {fill: "#0000ff", box: [10, 0, 10, 10]}
)") {}

    Clip& tree = root.emplace<Clip>(runtime, "t/tree");
};

TEST_F(DisplayHelpers, APointHitsBoundsCutToWholeUnitsEvenOfAHiddenClip) {
    Container& target = square(tree, {100.9, 100.9});
    target.hide();
    tree.setX(-640);
    // The point is in the tree's own coordinates, so moving the tree by -640 changes nothing. The
    // fraction .9 is dropped, and both edges, 50 and 150, still hit.
    EXPECT_TRUE(MyFuncs::hitTestMCPoint(tree, target, 50, 150));
    EXPECT_TRUE(MyFuncs::hitTestMCPoint(tree, target, 150, 50));
    EXPECT_FALSE(MyFuncs::hitTestMCPoint(tree, target, 151, 100));
    EXPECT_FALSE(MyFuncs::hitTestMCPoint(tree, target, 100, 49));
}

TEST_F(DisplayHelpers, NestedClipsAreStoppedStartedAndRemovedButNotTheirHolder) {
    const Clip& deep = tree.clip("a.deep");
    MyFuncs::childStop(tree);
    host.frames(3);
    EXPECT_EQ(std::pair(tree.currentFrame(), deep.currentFrame()), std::pair(4, 1));
    // One frame later deep stands at 3 and not 2, so childStart itself moves a clip on by one
    // frame.
    MyFuncs::childStart(tree);
    host.frames();
    EXPECT_EQ(deep.currentFrame(), 3);

    // Only the clips a and b go; the plain shape stays. deep is read afterwards, so removal must
    // detach it without destroying it.
    MyFuncs::childRemove(tree);
    host.frames();
    EXPECT_THAT(tree.children(), ElementsAre(tree.find("shape")));
    EXPECT_EQ(deep.parent(), nullptr);
    EXPECT_FALSE(deep.isPlaying());
}

TEST_F(DisplayHelpers, DrawAndFitPictures) {
    const Color red = Color::rgb(0xff0000), blue = Color::rgb(0x0000ff);
    // 101 by 51 at half scale is cut to 50 by 25. Pixel 12 shows x = 12 / 0.5 - 20 = 4, which is
    // red; pixel 17 shows 14, which is blue; pixel 2 lies left of the tree.
    const Picture half = MyFuncs::movieClipToBitmapData(runtime, tree, {-20, 0, 101, 51}, 0.5);
    EXPECT_EQ(half.size(), Size(50, 25));
    EXPECT_THAT((std::array{half.colorAt({2, 2}), half.colorAt({12, 2}), half.colorAt({17, 2})}),
                ElementsAre(Color::rgb(0), red, blue));
    // Mirrored in a width of 50, pixel 37 is the old pixel 12.
    EXPECT_EQ(MyFuncs::getReverseBitmapData(runtime, half).colorAt({37, 2}), red);
    EXPECT_EQ(createReSizeBitmapData(runtime, half, 2).colorAt({35, 4}), blue);

    // The tree measures 20 by 10 unscaled, and the smaller of 60 / 20 and 100 / 10 gives a height
    // of 30. The earlier scale of 7 must not enter into it.
    tree.setScale(7);
    EXPECT_EQ(MyFuncs::getScaledMinDisplayObject(tree, 60, 100).height(), 30);
}

TEST_F(DisplayHelpers, SplitATextField) {
    TextField field(host.graphics, {0, 0, 100, 100});
    field.setText(" a,b,,c\rd\r\re ");
    EXPECT_THAT(textFieldToArray(field, ","), ElementsAre("", "a", "b"));
    EXPECT_THAT(textFieldToArray(field, ",", 0), ElementsAre("a", "b", "", "c\rd\r\re"));
    // Rows end at a carriage return. A row is read up to its first empty cell and the rows up to
    // the first empty one, so c and e are left out.
    EXPECT_THAT(textFieldToArrayArray(field, ",", 1, 0),
                ElementsAre(ElementsAre(), ElementsAre("a", "b"), ElementsAre("d")));
}

TEST(Links, ReachTheDeviceWholeWithTheirTextEncoded) {
    TestHost host;
    const AppLinks app{"maker.example", 7, "T", "trm"};
    _line_friend(host.device, app);
    _fb(host.device, app, "あ&$(x) ");
    _line(host.device, app, "hi");
    // Empty links open nothing, which is why five calls leave four entries.
    _review(host.device, {});
    webOpen(host.device, "http://a/; rm 'b'");
    EXPECT_THAT(host.device.openedLinks,
                ElementsAre("http://maker.example/kv-friend?7-banner",
                            "http://maker.example/api_v1/fb.php?app_id=7&fb_ins=1&in_msg=%E3%81%82%26%24%28x%29%20",
                            testing::MatchesRegex(".*/line_ver2.php.in_msg=T%0Ahi%0A.*maker.example%2Fkv-trm"),
                            "http://a/; rm 'b'"));

    TextField field(host.graphics, {0, 0, 100, 100});
    // An empty message adds no blank line between the title and the link.
    setShare(field, app, "");
    copyShare(host.device, field);
    EXPECT_EQ(host.device.clipboard, "T\nアプリ→http://maker.example/kv-trm\n");
}

}  // namespace
}  // namespace trm
