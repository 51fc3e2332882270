/*
 * Gives each content check small files and tables with deliberate faults and compares the lines it
 * reports. A test writes files into the test host's library, or borrows real folders and spoils
 * the copies, then runs one check that collects its findings in the shared list of problems. Most
 * expected lines name a file and line, so moving a line in the sample texts changes what has to be
 * expected.
 */
#include <gmock/gmock.h>

#include "check/checks.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class ContentCheck : public testing::Test {
protected:
    ContentCheck() { pro._init(SituationCustomPro(tables)); }

    /// Takes over a folder of the game's content.
    void borrow(const std::string& folder) {
        std::filesystem::copy(realContent() / folder, library.root() / folder,
                              std::filesystem::copy_options::recursive);
    }
    // For a file that borrow() has copied before; the real content stays as it is.
    void append(const std::string& file, const std::string& lines) { host.write(file, library.readFile(file) + lines); }

    // Rows are parted by a carriage return. These tables call for three item pictures, one for
    // situation 0 and, from two collection rows for stage 0, the seals IMG_SEAL_0_0 and
    // IMG_SEAL_0_1. The picture and stage tests count on exactly these.
    const MasterTables tables{.ItemTable = "BOX\rBALOON0\rBALOON1",
                              .SituationTable = "only",
                              .CollectionTable = "0,a,a\r0,b,b",
                              .SituationCustomTable = "0"};
    // Built from the tables, so it has to be declared after them; the constructor's body then
    // completes it.
    Pro pro{tables};
    TestHost host;
    Library& library = host.runtime.library();
    Problems problems;
};

TEST_F(ContentCheck, FindsEveryFaultOfEveryFolderOnce) {
    borrow("cast");
    // The missing drawing also reaches the second clip through "like", yet is reported once, where
    // it is written. BGM_MAIN exists, but as music, so it is no sound effect.
    host.write("a/clips.yaml", R"(unused: {draw: gone}
built_on_it: {like: unused}
cues: {scripts: {1: sound EFFECT_CHALK, 2: sound EFFECT_CHALCK, 3: sound BGM_MAIN}}
motion odd: {elbow_grease: 1}
uncoloured: {draw: badge}
)");
    host.write("a/art.svg", R"svg(<svg><circle id="badge" r="9" fill="var(--top-shade)"/></svg>)svg");
    // No clip draws this path, but it is checked all the same: its "L5" lacks the second
    // coordinate.
    host.write("b/art.svg", "<svg>\n<path id='unused' d='M0 0 L5'/></svg>");
    checkFolders(library, problems);
    EXPECT_THAT(problems.lines(),
                UnorderedElementsAre("content/a/clips.yaml:1: no drawing 'gone'",
                                     "content/a/clips.yaml:3: no sound effect 'EFFECT_CHALCK'",
                                     "content/a/clips.yaml:3: no sound effect 'BGM_MAIN'",
                                     HasSubstr("content/a/clips.yaml:4: 'elbow_grease'"),
                                     HasSubstr("content/a/art.svg:1: no colour"), HasSubstr("content/b/art.svg:2: ")));
}

TEST_F(ContentCheck, FindsSoundsThatAreMissingSilentOrTooShort) {
    // The first row is in order and the other three have one fault each: no file, only silence,
    // and a sound file too short for what the row asks.
    host.write("sounds/registrations.tsv", R"(BGM_MAIN tone 0 1 1 0
SYSTEM_BUTTON gone 0 1 1 0
SYSTEM_STAMP silence 0 1 1 0
SYSTEM_PAGE tone 90000 1 1 0
)");
    copy(realContent() / "sounds/SYSTEM_BUTTON.ogg", library.root() / "sounds/tone.ogg");
    copy(sourceFolder() / "tests/check/silence.ogg", library.root() / "sounds");
    checkSounds(library, problems);

    std::vector<std::string> lines = problems.lines();
    // Of the 134 sounds that need a row only four have one, so 130 such lines are taken out and
    // counted, which leaves the faults of the rows themselves.
    EXPECT_EQ(std::erase_if(lines, [](const auto& line) { return line.ends_with("needs exactly one row"); }), 134 - 4U);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("gone.ogg"), HasSubstr("tsv:3: silence is silent"),
                                   HasSubstr("tsv:4: tone is shorter")));
}

TEST_F(ContentCheck, FindsTablesThatDisagreeAndTextsThatDoNotFit) {
    for (const char* folder : {"cast", "props", "tables", "ui"}) borrow(folder);
    // One more title adds stage 31, for which the other tables have nothing yet; the hint line
    // below gives it two hints of the three it needs.
    append("tables/SituationTable.txt", "とても とても ながい ながい だいめい\n");
    append("tables/HintTable.txt", "いち@に@さん@よん,ふたつだけ\n");
    // The empty line is one fault; the row after it, with a single text for stage 0, is another.
    append("tables/CollectionTable.txt", "\n0,ヒントなし\n");
    append("tables/ItemTable.txt", "CHALK\n");
    checkTables(host.runtime, problems);
    for (const char* fault :
         {"stage 31 has no play position", "stage 31 needs three hints", "a line is empty", "CHALK is there twice",
          "だいめい' does not fit", "'いち@に@さん@よん' does not fit", "QuickHintTable.txt: stage 31 lacks a text",
          "CollectionTable.txt: stage 0 lacks a text"}) {
        // Only asks that the fault is among the lines, since one spoilt table can bring further
        // complaints.
        EXPECT_THAT(problems.lines(), testing::Contains(HasSubstr(fault)));
    }
}

TEST_F(ContentCheck, FindsPicturesThatAreTwiceThereUnaskedForBlankOrTooLarge) {
    // One fault to a line: a seal of 200 by 300 is too large, the next is hidden by its own script
    // in frame 1, and the third has no row, as the tables hold two seals for stage 0. The second
    // file then repeats a name from the first.
    host.write("a/pictures.yaml", R"(IMG_ITEM_BOX: {fill: "#f00", box: [-50, -50, 100, 100]}
IMG_SEAL_0_0: {fill: "#f00", box: [-100, -200, 200, 300]}
IMG_SEAL_0_1: {like: IMG_ITEM_BOX, scripts: {1: _in.hide}}
IMG_SEAL_0_2: IMG_ITEM_BOX
)");
    host.write("b/pictures.yaml", "IMG_ITEM_BOX: a/IMG_ITEM_BOX");
    checkPictures(host.runtime, pro, problems);
    EXPECT_THAT(problems.lines(),
                ElementsAre(HasSubstr(":2: IMG_SEAL_0_0 covers [-100, -200, 200, 300]"),
                            HasSubstr(":3: IMG_SEAL_0_1 shows nothing"), HasSubstr(":4: no line of the tables"),
                            "content/b/pictures.yaml:1: there is already a/IMG_ITEM_BOX"));
}

TEST_F(ContentCheck, HoldsAStagesSourceAgainstItsContent) {
    host.write("s/stage.yaml", R"(stage:
  frames: 9
  children:
    door: {labels: {FRAME_OPEN: 2}, children: {_in: {scripts: {2: if clearFlg call call_end}}}}
    locker1: {during: 5-, scripts: {2: call call_late; call call_end}}
IMG_SITUATION0: {}
IMG_SEAL_0_0: {}
IMG_ITEM_BALOON0: {}
)");
    Clip stage(host.runtime, "s/stage");
    // These two have an answer, so of the calls in the content only call_late finds nobody.
    for (const char* name : {"call_end", "call_listed"}) stage.onCall(name, [] {});
    const std::string source = R"(#include "stages/situation.h"
// "a_comment" and '"' are passed over, and so is "// words" in a text.
onCall("call_never_made", [] { clip("door._in").setFlag("clearFlg", true); say("二つの ことば"); });
started("door", "FRAME_OPEN"); door.clip("_in"); node("locker" + number); pickUp("BALOON" + kind);
log("anything");  // not content
clip("_in");
held("locker1", "FRAME_OPEN");
clip("door").gotoAndStop("FRAME_SHUT");
initItems({"BOX", "BOKS"}); node("lokker" + number);
for (auto name : {"call_end", "call_listed"}) onCall(name, next); onCall("call_e" + rest, next);
)";
    checkStage(stage, {0, "stage.cpp", source}, pro, problems);
    EXPECT_THAT(problems.lines(),
                UnorderedElementsAre(
                    "content/s/stage.yaml:5: nobody answers 'call_late'", "stage.cpp:6: no instance '_in'",
                    "stage.cpp:3: no clip calls 'call_never_made'", "stage.cpp:10: no clip calls 'call_listed'",
                    "stage.cpp:7: 'locker1' has no label 'FRAME_OPEN'", "stage.cpp:8: 'door' has no label 'FRAME_SHUT'",
                    HasSubstr("stage.cpp:9: 'BOKS' is no"), HasSubstr("stage.cpp:9: 'lokker' is no"),
                    HasSubstr("picture IMG_ITEM_BOX"), HasSubstr("picture IMG_ITEM_BALOON1"),
                    HasSubstr("picture IMG_SEAL_0_1")));
}

}  // namespace
}  // namespace trm
