#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trm {

class Library;

/// The texts of the six tables, with a CR between two lines. content/tables/README.md gives their layouts.
struct MasterTables {
    std::string ItemTable;
    std::string SituationTable;
    std::string QuickHintTable;
    std::string HintTable;
    std::string CollectionTable;
    std::string SituationCustomTable;

    /// Reads content/tables/, leaving out the comment lines. Throws ContentError.
    static MasterTables read(const Library& library);
};

}  // namespace trm
