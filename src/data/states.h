#pragma once

#include <vector>

namespace trm {

class Pro;

/// The player's progress. Each field is saved under its own name; flags are 0 or 1.
///
/// Scenes set the scalars directly and then call StatesManager::save(). The lists change only through the manager.
struct States {
    States() = default;
    /// A fresh record. `pro` has had its _init().
    explicit States(const Pro& pro);

    /// The play position selected last.
    int situationNo = 0;
    /// 1 once the opening play has been cleared.
    int op = 0;
    int selectPageIndex = 0;
    /// The answer to the satisfaction question: 0 good, 1 not bad, 2 bad.
    int ankeResult = 0;
    /// How many thresholds of the review request have been handled.
    int reviewYudoStat = 0;
    int reviewedFlg = 0;

    // By play position.
    std::vector<int> situationReleaseFlgs;
    std::vector<int> situationReleaseDisplayedFlgs;
    std::vector<int> situationGameOverCnt;
    std::vector<int> situationClearFlgs;
    std::vector<int> situationClearDisplayedFlgs;
    int situationClearNum = 0;

    // By stage number, then by hint number or ending index.
    std::vector<std::vector<int>> situationHintReleaseFlg;
    std::vector<std::vector<int>> collectionReleaseFlgs;
    std::vector<std::vector<int>> collectionHintReleaseFlgs;

    bool operator==(const States&) const = default;
};

}  // namespace trm
