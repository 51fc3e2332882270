/*
 * Splits the master tables into lists once, in the constructor, and answers look-ups by index from
 * them. Tables are cut into lines at a CR and rows into fields at a comma. The seal look-ups rest
 * on two members that _init fills together from collectionArray_: the seals in play order, and for
 * each stage the positions of its seals in that list. Those positions are valid only as long as
 * both come from the same call of _init.
 */
#include "data/pro.h"

#include <algorithm>

#include "data/element_at.h"
#include "data/save/save_value.h"
#include "data/situation_custom_pro.h"
#include "data/split.h"

namespace trm {
namespace {

using Texts = std::vector<std::string>;

constexpr char CHAR_ENTER = '@';
enum Column { COLLECTION_COLUMN_STAGENO, COLLECTION_COLUMN_TITLE, COLLECTION_COLUMN_HINT };

// Dropping the empty pieces moves later ones down: "a,,b" gives "a" at 0 and "b" at 1. A field
// left blank therefore shifts the columns after it.
Texts filledPieces(std::string_view text, char separator) {
    Texts pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

/// For every line, its fields that are not empty.
std::vector<Texts> rowsOf(const std::string& table) {
    std::vector<Texts> rows;
    for (std::string& line : split(table, '\r')) {
        // The mark becomes a CR only after the table is split at CRs; earlier it would cut the row
        // in two. "3,A,x@y" ends as "3", "A" and "x", CR, "y".
        std::ranges::replace(line, CHAR_ENTER, '\r');
        rows.push_back(filledPieces(line, ','));
    }
    return rows;
}

std::string textAt(const Texts& texts, int index) {
    const std::string* text = elementAt(texts, index);
    return text ? *text : "";
}

}  // namespace

// Empty rows at the end are dropped because COLLECTION_NUM counts rows. One between two filled
// rows stays and is counted.
Pro::Pro(const MasterTables& tables)
    : itemNameArray_(filledPieces(tables.ItemTable, '\r')),
      situationNameArray_(filledPieces(tables.SituationTable, '\r')),
      quickHintArray_(filledPieces(tables.QuickHintTable, '\r')),
      situationHintArray_(rowsOf(tables.HintTable)),
      collectionArray_(rowsOf(tables.CollectionTable)) {
    while (!collectionArray_.empty() && collectionArray_.back().empty()) collectionArray_.pop_back();
}

// If position 0 holds stage 4 and the table has two rows for it, they become seals 0 and 1 with
// ending indexes 0 and 1, and the first row of the next position's stage becomes seal 2.
void Pro::_init(const SituationCustomPro& order) {
    collectionArrayCustom_.clear();
    collectionSituationGroupArray_.clear();
    for (int position = 0; position < SITUATION_NUM(); ++position) {
        const int stage = order.transrateSituationCustomNo(position);
        for (const Texts& row : collectionArray_) {
            // The test for an empty row has to come before its first field is read.
            if (stage < 0 || row.empty() || SaveValue(row[COLLECTION_COLUMN_STAGENO]).toNumber() != stage) continue;
            std::vector<int>& seals = collectionSituationGroupArray_[stage];
            // Taken before the row is appended below, the size is the index the row is about to
            // get.
            seals.push_back(int(collectionArrayCustom_.size()));
            collectionArrayCustom_.push_back({stage, int(seals.size()) - 1, row});
        }
    }
}

int Pro::getItemNo(std::string_view id) const {
    const auto found = std::ranges::find(itemNameArray_, id);
    return found == itemNameArray_.end() ? -1 : int(found - itemNameArray_.begin());
}

std::string Pro::getItemName(int item) const {
    return textAt(itemNameArray_, item);
}

std::string Pro::getSituationName(int stage) const {
    return textAt(situationNameArray_, stage);
}

std::string Pro::getQuickHintText(int stage) const {
    return textAt(quickHintArray_, stage);
}

const std::vector<std::string>* Pro::getSituationHintArray(int stage) const {
    return elementAt(situationHintArray_, stage);
}

int Pro::getSituationCollectionNum(int stage) const {
    const auto seals = collectionSituationGroupArray_.find(stage);
    return seals == collectionSituationGroupArray_.end() ? 0 : int(seals->second.size());
}

int Pro::getCollectionNo(int stage, int endingIndex) const {
    // An unknown stage counts 0 seals, so it leaves here and at() below finds its key.
    if (endingIndex < 0 || endingIndex >= getSituationCollectionNum(stage)) return -1;
    return collectionSituationGroupArray_.at(stage)[endingIndex];
}

int Pro::getCollectionSituationNo(int seal) const {
    const Seal* found = elementAt(collectionArrayCustom_, seal);
    return found ? found->stage : -1;
}

int Pro::getCollectionSituationIndex(int seal) const {
    const Seal* found = elementAt(collectionArrayCustom_, seal);
    return found ? found->endingIndex : -1;
}

// A row may be shorter than the column asked for, so textAt checks the field after the seal itself
// was found.
std::string Pro::getCollectionTitle(int seal) const {
    const Seal* found = elementAt(collectionArrayCustom_, seal);
    return found ? textAt(found->row, COLLECTION_COLUMN_TITLE) : "";
}

std::string Pro::getCollectionHint(int seal) const {
    const Seal* found = elementAt(collectionArrayCustom_, seal);
    return found ? textAt(found->row, COLLECTION_COLUMN_HINT) : "";
}

}  // namespace trm
