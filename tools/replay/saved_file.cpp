/*
 * Reads the progress table of a save file into a map, and gives an empty map while the file or the
 * table does not exist.
 */
#include "replay/saved_file.h"

#include "data/save/database.h"
#include "data/save/value_codec.h"

namespace trm {

std::map<std::string, SaveValue> savedRecord(const std::filesystem::path& data) {
    const std::filesystem::path file = data / "trmDB.db";
    std::map<std::string, SaveValue> record;
    if (!std::filesystem::exists(file)) return record;
    Database save(file, Database::Mode::read);
    if (save.run("SELECT name FROM sqlite_master WHERE name = 'etc_data_gameMain'").empty()) return record;
    for (SaveValues& row : save.run("SELECT key, value, type FROM etc_data_gameMain")) {
        // Should a key occur twice, emplace() keeps the row read first.
        record.emplace(row["key"].toText(), decodeValue({row["value"].toText(), row["type"].toText()}));
    }
    return record;
}

}  // namespace trm
