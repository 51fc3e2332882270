/*
 * Reads a table of stage numbers, one for each position, and looks it up in both directions.
 */
#include "data/situation_custom_pro.h"

#include <algorithm>

#include "data/element_at.h"
#include "data/save/save_value.h"
#include "data/split.h"

namespace trm {

SituationCustomPro::SituationCustomPro(const MasterTables& tables) {
    for (const std::string& line : split(tables.SituationCustomTable, '\r')) {
        const int stage = SaveValue(line).toInt();
        // A negative number leaves a gap, so that later positions do not shift.
        situationCustomArray_.push_back(stage >= 0 ? std::optional(stage) : std::nullopt);
    }
    while (!situationCustomArray_.empty() && !situationCustomArray_.back()) situationCustomArray_.pop_back();
}

// A gap gives 0, a position outside the table -1.
int SituationCustomPro::transrateSituationCustomNo(int position) const {
    const auto* slot = elementAt(situationCustomArray_, position);
    return slot ? slot->value_or(0) : -1;
}

// With 3, -1, 5 in the table, stage 5 gives position 2. The first match wins.
int SituationCustomPro::transrateCustomToSituationNo(int stage) const {
    const auto found = std::ranges::find(situationCustomArray_, std::optional(stage));
    return found == situationCustomArray_.end() ? -1 : int(found - situationCustomArray_.begin());
}

}  // namespace trm
