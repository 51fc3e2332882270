#include "data/states_manager.h"

#include "data/element_at.h"
#include "data/pro.h"
#include "data/save/save_stores.h"

namespace trm {
namespace {

using Flags = std::vector<int>;

void forEachList(States& states, const auto& visit) {
    visit("situationReleaseFlgs", states.situationReleaseFlgs);
    visit("situationReleaseDisplayedFlgs", states.situationReleaseDisplayedFlgs);
    visit("situationGameOverCnt", states.situationGameOverCnt);
    visit("situationClearFlgs", states.situationClearFlgs);
    visit("situationClearDisplayedFlgs", states.situationClearDisplayedFlgs);
    visit("situationHintReleaseFlg", states.situationHintReleaseFlg);
    visit("collectionReleaseFlgs", states.collectionReleaseFlgs);
    visit("collectionHintReleaseFlgs", states.collectionHintReleaseFlgs);
}

void forEachScalar(States& states, const auto& visit) {
    visit("op", states.op);
    visit("selectPageIndex", states.selectPageIndex);
    visit("reviewYudoStat", states.reviewYudoStat);
    visit("ankeResult", states.ankeResult);
    visit("reviewedFlg", states.reviewedFlg);
    visit("situationNo", states.situationNo);
    visit("situationClearNum", states.situationClearNum);
}

bool holds(const Flags& flags, int index, int value) {
    const int* flag = elementAt(flags, index);
    return flag && *flag == value;
}

bool raised(const std::vector<Flags>& lists, int stage, int index) {
    const Flags* flags = elementAt(lists, stage);
    return flags && holds(*flags, index, 1);
}

}  // namespace

StatesManager::StatesManager(SaveStores& stores, const Pro& pro) : pro_(pro), so_(stores.getLocal(SO_NAME)) {}

void StatesManager::_init() {
    // Key by key over the defaults, so that one which is missing or unreadable costs the player nothing else.
    states_ = States(pro_);
    forEachList(states_, [this]<class List>(const char* key, List& list) {
        if (const List* stored = so_.data[key].as<List>(); stored && !stored->empty()) list = *stored;
    });
    forEachScalar(states_, [this](const char* key, int& value) { value = so_.getInt(key); });
    if (states_.situationNo < 0 || states_.situationNo >= pro_.SITUATION_NUM()) {
        states_.situationNo = Pro::SITUATION_MIN;
    }
    so_.data["initFlg"] = 1;
    save();
}

void StatesManager::save() {
    // Before _init() the record is empty, and must not replace the stored one.
    if (states_.situationReleaseFlgs.empty()) return;
    forEachScalar(states_, [this](const char* key, int value) { so_.data[key] = value; });
    saveLists();
}

void StatesManager::saveLists() {
    forEachList(states_, [this](const char* key, const auto& list) { so_.data[key] = list; });
    so_.flush();
}

bool StatesManager::raiseAndSave(Flags& flags, int position) {
    int* flag = elementAt(flags, position);
    if (!flag) return false;
    *flag = 1;
    save();
    return true;
}

bool StatesManager::isSituationRelease(int position) const {
    return holds(states_.situationReleaseFlgs, position, 1);
}

bool StatesManager::isSituationClear(int position) const {
    return holds(states_.situationClearFlgs, position, 1);
}

int StatesManager::getSituationGameOverCnt(int position) const {
    const int* count = elementAt(states_.situationGameOverCnt, position);
    return count ? *count : 0;
}

bool StatesManager::saveSituationClearData(int position) {
    if (elementAt(states_.situationClearFlgs, position) && !isSituationClear(position)) ++states_.situationClearNum;
    return raiseAndSave(states_.situationClearFlgs, position);
}

bool StatesManager::saveSituationGameOverCnt(int position) {
    int* count = elementAt(states_.situationGameOverCnt, position);
    if (!count) return false;
    ++*count;
    saveLists();
    return true;
}

std::vector<int> StatesManager::checkSituationNewRelease() {
    const int last = pro_.SITUATION_NUM() - 1;
    int quota = Pro::SITUATION_RELEASE_NUM;
    bool othersCleared = true;
    for (int position = 0; position <= last; ++position) {
        if (isSituationRelease(position) && holds(states_.situationClearFlgs, position, 0)) --quota;
        if (position < last && !isSituationClear(position)) othersCleared = false;
    }

    std::vector<int> opened;
    Flags& released = states_.situationReleaseFlgs;
    for (int position = 0; position < std::ssize(released) && quota > 0; ++position) {
        if (released[position] != 0 || (position == last && !othersCleared)) continue;
        released[position] = 1;
        --quota;
        if (position != last) opened.push_back(position);
    }
    if (!released.empty()) saveLists();
    return opened;
}

bool StatesManager::isSituationReleaseAtTitleScene(int position) const {
    return holds(states_.situationReleaseDisplayedFlgs, position, 1);
}

bool StatesManager::saveSituationReleaseAtTitleScene(int position) {
    return raiseAndSave(states_.situationReleaseDisplayedFlgs, position);
}

bool StatesManager::isSituationClearAtTitleScene(int position) const {
    return holds(states_.situationClearDisplayedFlgs, position, 1);
}

bool StatesManager::saveStageClearAtTitleScene(int position) {
    return raiseAndSave(states_.situationClearDisplayedFlgs, position);
}

bool StatesManager::isSituationHintReleased(int stage, int hint) const {
    return raised(states_.situationHintReleaseFlg, stage, hint);
}

bool StatesManager::releaseSituationHint(int stage, int hint) {
    Flags* flags = elementAt(states_.situationHintReleaseFlg, stage);
    int* flag = flags ? elementAt(*flags, hint) : nullptr;
    if (!flag) return false;
    *flag = 1;
    saveLists();
    return true;
}

void StatesManager::recordSeal(std::vector<Flags>& lists, int stage, int endingIndex) {
    Flags* flags = elementAt(lists, stage);
    if (!flags || endingIndex < 0) return;
    // A record from an earlier version may know fewer seals.
    if (endingIndex >= std::ssize(*flags)) flags->resize(endingIndex + 1);
    (*flags)[endingIndex] = 1;
    saveLists();
}

bool StatesManager::isSituationCollectionRelesed(int stage, int endingIndex) const {
    return raised(states_.collectionReleaseFlgs, stage, endingIndex);
}

void StatesManager::saveSituationCollection(int stage, int endingIndex) {
    recordSeal(states_.collectionReleaseFlgs, stage, endingIndex);
}

bool StatesManager::isCollectionRelesed(int seal) const {
    return isSituationCollectionRelesed(pro_.getCollectionSituationNo(seal), pro_.getCollectionSituationIndex(seal));
}

void StatesManager::saveCollection(int seal) {
    saveSituationCollection(pro_.getCollectionSituationNo(seal), pro_.getCollectionSituationIndex(seal));
}

bool StatesManager::isCollectionHintReleased(int seal) const {
    return raised(states_.collectionHintReleaseFlgs, pro_.getCollectionSituationNo(seal),
                  pro_.getCollectionSituationIndex(seal));
}

void StatesManager::saveCollectionHint(int seal) {
    recordSeal(states_.collectionHintReleaseFlgs, pro_.getCollectionSituationNo(seal),
               pro_.getCollectionSituationIndex(seal));
}

}  // namespace trm
