/*
 * Checks how text tables become numbered items, stages, hints and seals, and how play positions
 * map to stages. Most tests hand small MasterTables straight to Pro or SituationCustomPro; others
 * read them from a library, either one written by the test or the game's own. Seal numbers follow
 * the play order, so the seal tests call _init with a SituationCustomPro before they ask for any.
 * The last test loads a loose text file through the scheduler instead.
 */
#include <gmock/gmock.h>

#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/text_loader.h"
#include "runtime/content/library.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Pro, ItemsAndTitlesAreNumberedWithoutTheEmptyLines) {
    // The items become BOX 0, SOCK 1 and BOX 2; a name that occurs twice is found at its first
    // number.
    const Pro pro({.ItemTable = "BOX\r\rSOCK\rBOX\r", .SituationTable = "\r a,@b\rsecond", .QuickHintTable = "go"});
    EXPECT_EQ(pro.ITEM_NUM(), 3);
    EXPECT_EQ(pro.getItemNo("SOCK"), 1);
    EXPECT_EQ(pro.getItemNo("BOX"), 0);
    for (const char* unknown : {"", "sock", "SOCKS"}) EXPECT_EQ(pro.getItemNo(unknown), -1);
    EXPECT_EQ(pro.SITUATION_NUM(), 2);
    EXPECT_EQ(pro.getSituationName(0), " a,@b");
    EXPECT_EQ(pro.getItemName(-1) + pro.getItemName(3) + pro.getSituationName(2) + pro.getQuickHintText(1), "");
}

TEST(Pro, HintsKeepTheirLine) {
    const Pro pro({.HintTable = "a@b,,@\r\rc\r"});
    EXPECT_THAT(*pro.getSituationHintArray(0), ElementsAre("a\rb", "\r"));
    EXPECT_THAT(*pro.getSituationHintArray(1), IsEmpty());
    EXPECT_THAT(*pro.getSituationHintArray(2), ElementsAre("c"));
    EXPECT_THAT(*pro.getSituationHintArray(3), IsEmpty());
    EXPECT_EQ(pro.getSituationHintArray(4), nullptr);
}

TEST(Pro, SealsAreNumberedInPlayOrder) {
    // Stage 2 is played first, so "last" is seal 0, and stage 0 follows with "first" as 1 and
    // "only a hint" as 2. In that third line the empty field is dropped, which makes the hint text
    // the title.
    const MasterTables tables{.SituationTable = "a\rb\rc",
                              .CollectionTable = "0,first,one@two\r2,last\r\r0,,only a hint\rx,stray\r9,unplayed\r\r",
                              .SituationCustomTable = "2\r1\r0"};
    Pro pro(tables);
    pro._init(SituationCustomPro(tables));

    EXPECT_EQ(pro.COLLECTION_NUM(), 6);
    EXPECT_EQ(pro.getCollectionTitle(0), "last");
    EXPECT_EQ(pro.getCollectionHint(1), "one\rtwo");
    EXPECT_EQ(pro.getCollectionTitle(2), "only a hint");
    EXPECT_EQ(pro.getCollectionHint(2), "");
    EXPECT_EQ(pro.getCollectionNo(0, 1), 2);
    EXPECT_EQ(pro.getCollectionSituationNo(2), 0);
    EXPECT_EQ(pro.getCollectionSituationIndex(2), 1);
    EXPECT_EQ(pro.getSituationCollectionNum(0), 2);
    EXPECT_EQ(pro.getSituationCollectionNum(1), 0);
    for (const int outside : {pro.getCollectionNo(1, 0), pro.getCollectionNo(0, 2), pro.getCollectionNo(9, 0),
                              pro.getCollectionSituationNo(3), pro.getCollectionSituationIndex(-1)}) {
        EXPECT_EQ(outside, -1);
    }
}

TEST(PlayOrder, TranslatesBothWays) {
    // Slot 1 reads as 0 but is passed over in the reverse lookup, so stage 0 is found at slot 2,
    // where "abc" also reads as 0. Stage 3 stands in slots 0 and 4, and the first one wins.
    const SituationCustomPro order({.SituationCustomTable = "3\r-1\rabc\r1.9\r3\r-1"});
    std::vector<int> stages;
    for (int position = -1; position <= 5; ++position) stages.push_back(order.transrateSituationCustomNo(position));
    EXPECT_THAT(stages, ElementsAre(-1, 3, 0, 0, 1, 3, -1));
    EXPECT_EQ(order.transrateCustomToSituationNo(3), 0);
    EXPECT_EQ(order.transrateCustomToSituationNo(0), 2) << "an empty slot never matches";
    EXPECT_EQ(order.transrateCustomToSituationNo(-1), -1);
}

TEST(MasterTables, FilesLoseTheirCommentsAndLineEnds) {
    TestHost host;
    for (const std::string name : {"Situation", "QuickHint", "Hint", "Collection", "SituationCustom"}) {
        // One more table exists on each pass, yet read must throw as long as any is missing;
        // ItemTable comes last, after the loop.
        EXPECT_THROW(MasterTables::read(host.runtime.library()), ContentError);
        host.write("tables/" + name + "Table.txt", "");
    }
    // The byte order mark and whole comment lines vanish, and a comment after spaces goes together
    // with those spaces. The blank line stays as an empty entry, and a # inside a word is kept.
    host.write("tables/ItemTable.txt", "\ufeff# items\r\nBOX   # はこ\r\n\n#1\nNo#2 \n");
    EXPECT_EQ(MasterTables::read(host.runtime.library()).ItemTable, "BOX\r\rNo#2 ");
}

TEST(MasterTables, TheGameHasItsStagesInOrderWithAllTheirSeals) {
    Headless host({});
    Pro pro(host.runtime.library());
    const SituationCustomPro order(host.runtime.library());
    pro._init(order);

    std::vector<int> seals;
    for (int stage = 0; stage < pro.SITUATION_NUM(); ++stage) {
        EXPECT_EQ(order.transrateSituationCustomNo(stage), stage);
        seals.push_back(pro.getSituationCollectionNum(stage));
    }
    // The 31 counts add up to the 118 seals expected below.
    EXPECT_THAT(seals, ElementsAre(1, 3, 3, 5, 3, 5, 6, 7, 4, 5, 5, 2, 3, 4, 2, 5, 4, 3, 5, 3, 5, 5, 6, 5, 3, 2, 3, 3,
                                   6, 2, 0));
    EXPECT_EQ(pro.COLLECTION_NUM(), 118);
    EXPECT_EQ(order.transrateSituationCustomNo(31), -1);
}

TEST(TextLoader, LoadsBetweenFramesAndFailsSilently) {
    const TempFolder installation;
    installation.write("textfile/a.txt", "\n one\r\ntwo\n\tthree \n");
    Headless host({.installation = installation.path()});
    const TextLoader found(host.runtime.scheduler(), host.device, "a.txt");
    const TextLoader missing(host.runtime.scheduler(), host.device, "b.txt");
    EXPECT_EQ(found.getText(), "");
    // Loading needs frames to run, so the text is still empty before this call. Only the outer
    // ends are trimmed: the tab before "three" stays.
    host.frames();
    EXPECT_EQ(found.getText(), "one\rtwo\r\tthree");
    EXPECT_FALSE(missing.loaded());
}

}  // namespace
}  // namespace trm
