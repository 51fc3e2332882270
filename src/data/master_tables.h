#pragma once

#include <string>

namespace trm {

class Library;

/// The texts of the six tables, with a CR between two lines. Each file's first line gives its layout.
struct MasterTables {
    std::string ItemTable;
    std::string SituationTable;
    std::string QuickHintTable;
    std::string HintTable;
    std::string CollectionTable;
    std::string SituationCustomTable;

    /// Reads content/tables/, leaving out the comments. Throws ContentError.
    static MasterTables read(const Library& library);
};

}  // namespace trm
