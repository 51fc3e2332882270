/*
 * Collects the seals granted during a play and writes them out when an ending is recorded. Before
 * that, addSeal() only lists them; recordClear() and recordGameOver() each raise their own flag
 * and then save the whole list. With either flag up, addSeal() saves a new seal at once.
 */
#include "play/play_record.h"

#include <algorithm>
#include <utility>

#include "data/pro.h"
#include "data/save/my_sql_lite.h"
#include "data/states_manager.h"
#include "framework/settings.h"
#include "services/ads/ad_manager.h"
#include "services/ads/inter_ad_mc.h"
#include "services/analytics/tamsel_analytics.h"
#include "shell/services.h"

namespace trm {
namespace {

constexpr int kTenthPosition = 9;

}  // namespace

void PlayRecord::addSeal(int endingIndex) {
    const int seal = services_.pro.getCollectionNo(stageNo_, endingIndex);
    // A negative number means that the ending has no seal. The count is needed because a seal
    // listed before an ending is not saved yet, so the states manager cannot report it as a
    // duplicate.
    if (seal < 0 || services_.stm.isCollectionRelesed(seal) || std::ranges::count(newSeals(), seal) > 0) return;
    collectionGetNoVector_.push_back(seal);
    // An ending's animation may still grant one, and the result shows it as won.
    if (ended()) services_.stm.saveCollection(seal);
}

bool PlayRecord::recordClear() {
    // Raises the flag and tests its old value in one go, so a repeated call leaves before it can
    // save or report the clear again.
    if (std::exchange(clearFlg_, true)) return false;
    services_.stm.saveSituationClearData(position_);
    if (position_ == kTenthPosition) services_.tamselAnalytics.Adjust_Event(services_.settings.analytics.PLAY_10_TOKEN);
    services_.so.data["op"] = 1;
    services_.so.flush();
    if (position_ == 0) {
        services_.stm.states().op = 1;
        services_.stm.save();
        services_.adManager.interAdMC->setHouchiOn(true);
        services_.adManager.interAdMC->setChudanFukkiOn(true);
    }
    saveSeals();
    return true;
}

bool PlayRecord::recordGameOver() {
    if (std::exchange(gameoverFlg_, true)) return false;
    saveSeals();
    services_.stm.saveSituationGameOverCnt(position_);
    return true;
}

void PlayRecord::saveSeals() {
    for (const int seal : newSeals()) services_.stm.saveCollection(seal);
}

}  // namespace trm
