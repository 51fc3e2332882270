#pragma once

#include <optional>
#include <vector>

#include "data/master_tables.h"

namespace trm {

/// The play order: which stage stands at which play position of stage select.
class SituationCustomPro {
public:
    explicit SituationCustomPro(const Library& library) : SituationCustomPro(MasterTables::read(library)) {}
    explicit SituationCustomPro(const MasterTables& tables);

    /// The stage number at a play position: 0 for an empty slot, -1 outside.
    int transrateSituationCustomNo(int position) const;
    /// The first play position of a stage, or -1.
    int transrateCustomToSituationNo(int stage) const;

private:
    std::vector<std::optional<int>> situationCustomArray_;
};

}  // namespace trm
