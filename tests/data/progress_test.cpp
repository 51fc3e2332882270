/*
 * Takes StatesManager through saving, restarting and reloading, and checks that the progress
 * record comes back as it was. In the fixture, open builds a new run with its tables and manager
 * but leaves the record unloaded, and start goes on to call _init, which loads the record or
 * creates it. Each call replaces the run before it, so the tests copy States by value to compare
 * across restarts. Between runs they read or damage the file directly with rowsOf and tamper.
 */
#include <QtEndian>

#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "save_fixture.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public SaveFixture {
protected:
    StatesManager& open() {
        launch();
        const MasterTables tables = MasterTables::read(host->runtime.library());
        pro.emplace(tables)._init(SituationCustomPro(tables));
        // Built anew on every run, because launch has just replaced the stores that the previous
        // manager was given.
        return manager.emplace(*stores, *pro);
    }
    StatesManager& start() {
        open()._init();
        return *manager;
    }
    // An SQLite file keeps its change counter at byte 24 of the header, as four bytes with the
    // highest first. The difference between two readings tells how many commits wrote to the file.
    int commits() const { return qFromBigEndian<int>(bytesOf(save).mid(24, 4).data()); }

    std::optional<Pro> pro;
    std::optional<StatesManager> manager;
};

TEST_F(Progress, TheFirstRunStoresItsWholeRecordInOneFlush) {
    StatesManager& stm = open();
    // Read between open and _init, so that whatever opening the store writes is not counted.
    const int before = commits();
    stm._init();
    EXPECT_EQ(commits(), before + 1);

    Rows rows = rowsOf(save, "gameMain");
    EXPECT_EQ(rows.size(), 16U);
    EXPECT_EQ(rows["initFlg"], Rows::mapped_type("1", "P"));
    EXPECT_EQ(rows["situationClearFlgs"].second, "VI");
    EXPECT_EQ(rows["collectionReleaseFlgs"].second, "VVI");
    // A tab ends each entry and a newline each stage: the first stage has one seal and the second
    // has three.
    EXPECT_THAT(rows["collectionReleaseFlgs"].first, testing::StartsWith("0\t\n0\t0\t0\t\n"));
    // Of the 31 positions, 0 to 29 are open from the start and only 30 is shut.
    EXPECT_TRUE(stm.isSituationRelease(29) && stm.isSituationReleaseAtTitleScene(29));
    EXPECT_FALSE(stm.isSituationRelease(30) || stm.isSituationClear(0));

    start();
    EXPECT_EQ(commits(), before + 1) << "a later start writes nothing";
}

TEST_F(Progress, EveryRecordingSurvivesARestart) {
    StatesManager& stm = start();
    States& states = stm.states();
    // Set in memory only; a later recording has to carry these scalars to the file.
    // saveSituationGameOverCnt alone would not, as the next test shows.
    states.op = states.reviewedFlg = 1;
    states.situationNo = 7;
    states.selectPageIndex = 4;
    states.ankeResult = 2;
    states.reviewYudoStat = 3;
    stm.saveSituationClearData(7);
    // A repeated clear is counted once, so situationClearNum stays 1, whereas each game over below
    // adds to its count.
    stm.saveSituationClearData(7);
    stm.saveStageClearAtTitleScene(7);
    stm.saveSituationReleaseAtTitleScene(30);
    stm.saveSituationGameOverCnt(3);
    stm.saveSituationGameOverCnt(3);
    stm.releaseSituationHint(5, 2);
    // The first two stages hold 1 and 3 seals, so stage 2 begins at number 4 and its index 1 is
    // seal 5.
    stm.saveCollection(5);
    stm.saveCollectionHint(117);
    const States before = states;

    const StatesManager& next = start();
    EXPECT_TRUE(next.states() == before);
    EXPECT_EQ(next.states().situationClearNum, 1);
    EXPECT_EQ(next.getSituationGameOverCnt(3), 2);
    EXPECT_TRUE(next.isSituationClear(7) && next.isSituationClearAtTitleScene(7));
    EXPECT_TRUE(next.isSituationReleaseAtTitleScene(30) && next.isSituationHintReleased(5, 2));
    EXPECT_TRUE(next.isSituationCollectionRelesed(2, 1) && next.isCollectionRelesed(5));
    EXPECT_TRUE(next.isCollectionHintReleased(117));
    EXPECT_FALSE(next.isCollectionHintReleased(5) || next.isCollectionRelesed(117));
}

TEST_F(Progress, RecordingAListLeavesUnsavedScalarsOut) {
    start().states().situationNo = 9;
    manager->saveSituationGameOverCnt(9);
    EXPECT_EQ(start().states().situationNo, 0);
}

TEST_F(Progress, NothingIsRecordedOutsideTheListsOrBeforeTheRecordIsLoaded) {
    StatesManager& stm = start();
    stm.saveSituationClearData(1);
    const States before = stm.states();
    // Stages end at 30, hints at index 2 and seals at 117, so each of these calls is just past one
    // end.
    EXPECT_FALSE(stm.saveSituationClearData(31) || stm.saveSituationGameOverCnt(-1));
    EXPECT_FALSE(stm.releaseSituationHint(0, 3) || stm.releaseSituationHint(31, 0));
    stm.saveCollection(118);
    stm.saveCollectionHint(-1);
    stm.saveSituationCollection(0, -1);
    // open has not loaded the record, so saving here must not put the manager's initial values
    // over the stored ones.
    open().save();
    manager->checkSituationNewRelease();
    EXPECT_TRUE(start().states() == before);
}

TEST_F(Progress, TheLastPositionOpensWhenAllOthersAreCleared) {
    StatesManager& stm = start();
    // Going down from 29 leaves position 0 for the end; with even one position uncleared, 30 has
    // to stay shut.
    for (int position = 29; position >= 0; --position) {
        EXPECT_THAT(stm.checkSituationNewRelease(), IsEmpty());
        ASSERT_FALSE(stm.isSituationRelease(30));
        stm.saveSituationClearData(position);
    }
    // The opening of position 30 is not reported here, though the next line finds it stored.
    EXPECT_THAT(stm.checkSituationNewRelease(), IsEmpty());
    EXPECT_TRUE(start().isSituationRelease(30));
    EXPECT_FALSE(manager->isSituationReleaseAtTitleScene(30));
}

TEST_F(Progress, InALongerGameEachClearOpensOnePosition) {
    launch();
    MasterTables tables;
    for (int stage = 0; stage < 40; ++stage) tables.SituationTable += "title\r";
    StatesManager stm(*stores, pro.emplace(tables));
    stm._init();
    stm.saveSituationClearData(4);
    stm.saveSituationClearData(5);
    // Thirty positions are open at first, so two clears open 30 and 31. Reporting them uses them
    // up, and the second call returns nothing.
    EXPECT_THAT(stm.checkSituationNewRelease(), ElementsAre(30, 31));
    EXPECT_THAT(stm.checkSituationNewRelease(), IsEmpty());
}

TEST_F(Progress, AMissingOrUnreadableKeyCostsNoOtherKey) {
    start().saveSituationClearData(2);
    manager->saveCollection(0);
    const States before = manager->states();
    // Apart from initFlg, the damaged keys still hold their initial values, so falling back to
    // these gives a record equal to before. The clear of stage 2 and seal 0 lie in other keys and
    // must survive. The damage adds up over the passes, and each start must bring the table back
    // to 16 rows.
    for (const std::string harm : {
             "DELETE FROM etc_data_gameMain WHERE key IN ('initFlg', 'situationReleaseFlgs', 'op')",
             "UPDATE etc_data_gameMain SET type = 'VI' WHERE key = 'situationHintReleaseFlg'",
             "UPDATE etc_data_gameMain SET type = '?' WHERE key IN ('situationGameOverCnt', 'ankeResult')",
             "UPDATE etc_data_gameMain SET value = 'junk' WHERE key IN ('situationReleaseFlgs', 'selectPageIndex')",
             "UPDATE etc_data_gameMain SET value = '99' WHERE key = 'situationNo'",
         }) {
        tamper(harm);
        EXPECT_TRUE(start().states() == before) << harm;
        EXPECT_EQ(page(), "") << harm;
        EXPECT_EQ(rowsOf(save, "gameMain").size(), 16U);
    }
}

TEST_F(Progress, ARecordFromASmallerGameKeepsItsLengths) {
    start();
    // The lists now cover positions 0 and 1 only. Loading does not lengthen them, so position 2
    // counts as outside.
    tamper("UPDATE etc_data_gameMain SET value = '1\n1\n' WHERE key IN ('situationReleaseFlgs', 'situationClearFlgs')");
    tamper("UPDATE etc_data_gameMain SET value = '1\t0\t\n' WHERE key = 'collectionReleaseFlgs'");
    StatesManager& stm = start();
    EXPECT_THAT(stm.checkSituationNewRelease(), IsEmpty());
    EXPECT_FALSE(stm.isSituationRelease(2) || stm.saveSituationClearData(2));
    // A stage's row of seals does grow when needed: 1, 0 becomes 1, 0, 0, 0, 1, with the gap
    // filled with zeros.
    stm.saveSituationCollection(0, 4);
    EXPECT_THAT(stm.states().collectionReleaseFlgs, ElementsAre(ElementsAre(1, 0, 0, 0, 1)));
}

TEST_F(Progress, WithTheStoreOffTheGameRunsInMemory) {
    // Less free space than OneSQL asks for turns the store off, so recordings succeed in memory
    // and no file appears.
    freeSpace = 0;
    EXPECT_TRUE(start().saveSituationClearData(0));
    EXPECT_TRUE(manager->isSituationClear(0));
    EXPECT_FALSE(exists(save));
}

}  // namespace
}  // namespace trm
