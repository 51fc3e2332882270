#include "data/states.h"

#include "data/pro.h"

namespace trm {

States::States(const Pro& pro) : situationNo(Pro::SITUATION_MIN) {
    for (int number = 0; number < pro.SITUATION_NUM(); ++number) {
        situationReleaseFlgs.push_back(number < Pro::SITUATION_RELEASE_NUM ? 1 : 0);
        situationHintReleaseFlg.emplace_back(Pro::HINT_NUM_MAX, 0);
        collectionReleaseFlgs.emplace_back(pro.getSituationCollectionNum(number), 0);
    }
    situationReleaseDisplayedFlgs = situationReleaseFlgs;
    situationGameOverCnt = situationClearFlgs = situationClearDisplayedFlgs = std::vector<int>(pro.SITUATION_NUM(), 0);
    collectionHintReleaseFlgs = collectionReleaseFlgs;
}

}  // namespace trm
