#pragma once

#include <vector>

#include "data/states.h"

namespace trm {

class MySqlLite;
class SaveStores;

/// Loads, records and answers the player's progress. Every recording is on disk when it returns; with an index outside
/// its list, a query or a recording answers false and changes nothing.
class StatesManager {
public:
    static constexpr const char* SO_NAME = "gameMain";

    /// Opens the progress store.
    StatesManager(SaveStores& stores, const Pro& pro);
    /// Loads the record, or builds and stores a fresh one. Comes after Pro::_init(); before it the record is empty.
    void _init();
    /// Stores every field of the record.
    void save();

    States& states() { return states_; }
    const States& states() const { return states_; }

    bool isSituationRelease(int position) const;
    bool isSituationClear(int position) const;
    int getSituationGameOverCnt(int position) const;
    bool saveSituationClearData(int position);
    bool saveSituationGameOverCnt(int position);
    /// The unlock step. Answers the play positions that it opened, except for the last one of the game.
    std::vector<int> checkSituationNewRelease();

    /// Whether stage select has shown a position's unlock effect, and its clear effect.
    bool isSituationReleaseAtTitleScene(int position) const;
    bool saveSituationReleaseAtTitleScene(int position);
    bool isSituationClearAtTitleScene(int position) const;
    bool saveStageClearAtTitleScene(int position);

    bool isSituationHintReleased(int stage, int hint) const;
    bool releaseSituationHint(int stage, int hint);

    bool isSituationCollectionRelesed(int stage, int endingIndex) const;
    void saveSituationCollection(int stage, int endingIndex);
    bool isCollectionRelesed(int seal) const;
    void saveCollection(int seal);
    bool isCollectionHintReleased(int seal) const;
    void saveCollectionHint(int seal);

    /// Set when the collection scene starts.
    bool dataSceneInitFlg = false;
    /// The play position that was selected before the last tap on a stage icon. Never saved.
    int prevSituationNo = 0;

private:
    /// Stores the lists, and leaves the stored scalars as they are.
    void saveLists();
    bool raiseAndSave(std::vector<int>& flags, int position);
    void recordSeal(std::vector<std::vector<int>>& lists, int stage, int endingIndex);

    const Pro& pro_;
    MySqlLite& so_;
    States states_;
};

}  // namespace trm
