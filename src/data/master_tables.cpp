#include "data/master_tables.h"

#include "data/split.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

std::string readTable(const Library& library, const std::string& name) {
    std::string file = library.readFile("tables/" + name + ".txt");
    // What an editor adds is not the table's: a byte-order mark, CRs before the LFs, the last line's end.
    if (file.starts_with("\ufeff")) file.erase(0, 3);
    std::erase(file, '\r');
    if (file.ends_with('\n')) file.pop_back();

    std::string text;
    for (const std::string& line : split(file, '\n')) {
        if (line.starts_with('#')) continue;
        const std::size_t comment = line.find(" # ");
        text += comment == std::string::npos ? line : line.substr(0, line.find_last_not_of(' ', comment) + 1);
        text += '\r';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

MasterTables MasterTables::read(const Library& library) {
    return {readTable(library, "ItemTable"),       readTable(library, "SituationTable"),
            readTable(library, "QuickHintTable"),  readTable(library, "HintTable"),
            readTable(library, "CollectionTable"), readTable(library, "SituationCustomTable")};
}

}  // namespace trm
