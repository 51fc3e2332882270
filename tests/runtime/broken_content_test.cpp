/*
 * Feeds small faulty clip and drawing files to the content library and checks that the error names
 * the file, the line and the reason. The tables pair a text with its expected line and a piece of
 * the message, and expectFailure builds "t/top" from it by way of failureOf. The last test covers
 * names that code asks for, where the whole message is compared.
 */
#include "runtime/content/library.h"
#include "scene.h"

namespace trm {
namespace {

// Lines count from 1 within text, and a newline at its start counts too. The reason is a piece of
// the message, not the whole.
struct Broken {
    const char* text;
    int line;
    const char* reason;
};

// Builds the clip and lets five frames pass, so a fault may show in the building or in the
// playing. Other exceptions than ContentError are let through. "no failure" cannot match the
// expected start, so content that loads without an error fails the test.
std::string failureOf(TestHost& host) {
    try {
        const Clip clip(host.runtime, "t/top");
        host.frames(5);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no failure";
}

void expectFailure(TestHost& host, const std::string& file, const Broken& broken) {
    SCOPED_TRACE(broken.text);
    const std::string failure = failureOf(host);
    EXPECT_THAT(failure, testing::StartsWith("content/t/" + file + ":" + std::to_string(broken.line) + ": "));
    EXPECT_THAT(failure, testing::HasSubstr(broken.reason));
    // Loads the same content again in the same host. A library that kept a half-read file might
    // answer differently, or not fail at all.
    EXPECT_EQ(failureOf(host), failure) << "asking again gives the same answer";
}

TEST(BrokenContent, AClipFailsWithItsFileLineAndReason) {
    const std::vector<Broken> cases{
        // The file.
        {"# comment\nother: {}\ntop:\n  children: {a: [}", 4, "flow"},
        {"top: {}\n\ntop: {}", 3, "'top' is already in"},
        {"top: {}\nstray words", 2, "expected 'name:'"},
        {"top:\n  children:\n\tdot: {}", 3, "tab"},
        {"top:\n  frames: 2\n  frames: 3", 3, "given twice"},
        {"top: &self [*self]", 1, "holds itself"},
        // Names.
        {"top:\n  children:\n    nothing:", 3, "no clip or drawing 'nothing'"},
        {"top:\n  draw: dot\n  keys:\n    4: {draw: dit}", 4, "no drawing 'dit'"},
        {"top: {like: other}\nother: {like: top}", 2, "built on itself"},
        {"top:\n  children: {again: top}", 2, "holds itself"},
        {"top:\n  children:\n    a: {draw: dot, after: b}", 3, "no sibling 'b'"},
        {"top:\n  children: {a: {after: b}, b: {after: a}}", 2, "in a circle"},
        // Properties.
        {"top:\n  draw: dot\n  rotation: 3", 3, "'rotation' means nothing here"},
        {"top:\n  draw: dot\n  at: [1, left]", 3, "expected a number"},
        {"top:\n  draw: dot\n  at: [1]", 3, "expected 2 numbers"},
        {"top:\n  draw: dot\n  keys:\n    2: {clip: [0, 0, 9]}", 4, "expected 4 to 5 numbers"},
        {"top:\n  draw: dot\n  hidden: yes", 3, "false, true"},
        {"top:\n  draw: dot\n  wobble: {spin: 3}", 3, "'spin' is not one of"},
        {"top:\n  tap_region: [0, 0, 9]", 2, "expected 4 numbers"},
        {"top:\n  box: [0, 0, 9, 9]\n  fill: #f00", 3, "colour in quotes"},
        {"\ntop: {text: hello}", 2, "needs a 'box'"},
        // Keys.
        {"top:\n  draw: dot\n  keys:\n    9-3: {x: 1}", 4, "'9-3' is not a frame"},
        {"top:\n  draw: dot\n  keys:\n    1-9: {x: 1}\n    5: {at: [2, 2]}", 5, "still changing at frame 5"},
        {"top:\n  draw: dot\n  keys:\n    3: {pivot: [1, 1]}", 4, "'pivot' cannot be keyed"},
        {"top:\n  draw: dot\n  keys:\n    3: {x: 1, ease: quick}", 4, "no ease 'quick'"},
        // Scripts.
        {"top:\n  scripts:\n    0: stop", 3, "'0' is not a frame"},
        {"top:\n  scripts:\n    2-5: stop", 3, "one frame"},
        {"top:\n  frames: 3\n  scripts: {9: stop}", 2, "at frame 9"},
        {"top:\n  scripts:\n    1: stop\n    2: show; jump 3", 4, "cannot read the action 'jump 3'"},
        {"top:\n  scripts:\n    2: play FRAME_LOOP", 3, "no label 'FRAME_LOOP'"},
        {"top:\n  scripts:\n    1: tap_rest", 3, "no instance 'tap_area'"},
        {"top:\n  children: {dot: }\n  scripts: {9: dot.play}", 3, "'dot' has no timeline"},
        {"top:\n  children:\n    a: {scripts: {9: ^b.show}}", 3, "no instance 'b'"},
        {"top:\n  children: {dot: {during: 1-5}}\n  scripts: {9: dot.hide}", 3, "'dot' is not there at frame 9"},
        {"\ntop: {scripts: {2: play 3, 3: play 2}}", 2, "without end"},
    };
    for (const Broken& broken : cases) {
        // A fresh host for each case, so nothing read for one reaches the next. The circle gives
        // the clips a sound drawing to use, which leaves the text as the one source of failure.
        TestHost host(broken.text, R"(<circle id="dot" r="5"/>)");
        expectFailure(host, "clips.yaml", broken);
    }
}

TEST(BrokenContent, ADrawingFailsWithItsFileLineAndReason) {
    const std::vector<Broken> cases{
        {"<g id='top'/>\n<g id='open'>\n</h>", 3, "mismatch"},
        {"<g id='top'/>\n<g/>", 2, "needs an id"},
        {"<g id='top'/>\n<g id='top'/>", 2, "'top' is already at content/t/art.svg:1"},
        {"<g id='top'>\n<clipPath/></g>", 2, "<clipPath> cannot be drawn"},
        {"<g id='top'>\n<g clip-path='url(#a)'/></g>", 2, "'clip-path' cannot be drawn"},
        {"\n<g id='top'><use href='#gone'/></g>", 2, "no drawing 'gone'"},
        {"<g id='top'><use href='#a'/></g>\n<g id='a'><use href='#top'/></g>", 1, "uses itself"},
        {"\n<rect id='top' width='9' height='9' fill='var(--main)'/>", 2, "no colour for var(--main)"},
        {"\n<rect id='top' width='9' height='9' fill='#ff000080'/>", 2, "'#ff000080' is not a colour"},
        {"\n<rect id='top' width='9' height='9' fill='url(#gone)'/>", 2, "not valid SVG"},
        {"\n<path id='top' d='M0 0 L5'/>", 2, "not valid SVG"},
    };
    for (const Broken& broken : cases) {
        TestHost host("", broken.text);
        expectFailure(host, "art.svg", broken);
    }
}

// Here the fault is in the request and not in the files, so the message gives the nearest place it
// can: the line of the clip that was searched, the folder, or the file without a line.
TEST(BrokenContent, WhatCodeAsksForInVainIsNamed) {
    Scene scene("\ntop: {children: {leaf: {tap_region: [0, 0, 9, 9]}}}");
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<ContentError>(testing::StrEq(text)); };
    EXPECT_THAT([&] { scene.top.node("leaf.x"); }, failsWith("content/t/clips.yaml:2: no instance 'leaf.x'"));
    EXPECT_THAT([&] { Clip(scene.runtime, "t/gone"); }, failsWith("content/t: no clip or drawing 'gone'"));
    EXPECT_THAT([&] { scene.runtime.library().readFile("a.txt"); }, failsWith("content/a.txt: cannot be read"));
    // The leaf exists, but it is a tap region without a timeline, so it cannot be had as a clip.
    EXPECT_THROW(scene.top.clip("leaf"), ContentError);
    // A missing content folder is reported when the host is built, not at the first clip.
    EXPECT_THROW(Headless({.content = "/no/such/folder"}), ContentError);
}

}  // namespace
}  // namespace trm
