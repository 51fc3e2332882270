/*
 * Keeps one table of the save database in memory as typed values by key. The constructor loads the
 * rows into data, which callers change, and into dataLast_, which mirrors what is stored. flush()
 * compares the two, hands the differences to the engine in one call and brings dataLast_ up to
 * date only if that succeeds.
 */
#include "data/save/my_sql_lite.h"

#include "data/save/one_sql.h"
#include "data/save/value_codec.h"
#include "runtime/trace.h"

namespace trm {

// The name becomes part of the SQL text unquoted, so it may only hold characters that are valid in
// a table name.
MySqlLite::MySqlLite(OneSQL& engine, const std::string& name) : oneSQL_(engine), table_("etc_data_" + name) {
    oneSQL_.execute("CREATE TABLE IF NOT EXISTS " + table_ +
                    " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    // Rows that an earlier statement left unfetched are not this store's.
    while (oneSQL_.fetchRow()) continue;
    oneSQL_.selectAction("select * from " + table_);
    while (auto row = oneSQL_.fetchRow()) {
        const std::string key = (*row)["key"].toText();
        const SaveValue& text = (*row)["value"];
        dataLast_[key] = text.absent() ? SaveValue() : decodeValue({text.toText(), (*row)["type"].toText()});
        // A row without a value is left out of data but stays known in dataLast_. A later value
        // then becomes an UPDATE; an INSERT would break the primary key.
        if (!dataLast_[key].absent()) data[key] = dataLast_[key];
    }
}

int MySqlLite::getInt(std::string_view key) const {
    // find() makes no entry for a missing key, as data[key] would.
    const auto found = data.find(key);
    return found == data.end() ? 0 : found->second.toInt();
}

void MySqlLite::flush() {
    std::vector<OneSQL::Statement> writes;
    SaveValues written;
    // Only keys in data are visited, so a row is deleted by making its value absent, not by
    // erasing the key.
    for (auto& [key, value] : data) {
        blankUnstorable(value);
        const auto last = dataLast_.find(key);
        const bool hasRow = last != dataLast_.end();
        // Merely reading data[key] makes an undefined entry, and that is no change.
        const bool onlyRead = value == SaveValue() && (!hasRow || last->second.absent());
        // With 5 stored, 5 is skipped, 6 becomes an UPDATE and an absent value a DELETE. A value
        // without a row becomes an INSERT.
        if (onlyRead || (hasRow && !value.absent() && storesAlike(last->second, value))) continue;

        const auto [text, type] = encodeValue(value);
        if (value.absent()) {
            writes.push_back({"DELETE FROM " + table_ + " WHERE key = :key", SaveValue::List{key}});
        } else if (hasRow) {
            writes.push_back({"UPDATE " + table_ + " SET value = :value, type = :type WHERE key = :key",
                              SaveValue::List{text, type, key}});
        } else {
            writes.push_back({"INSERT INTO " + table_ + " (key,value,type) VALUES (:key,:value,:type)",
                              SaveValue::List{key, text, type}});
        }
        if (oneSQL_.traceFlush) {
            trace(value.absent() ? "【 削除 】" : hasRow ? "【 更新 】" : "【 保存 】", key, " : ", value.toText());
        }
        written[key] = value;
    }
    // After a failure dataLast_ is unchanged, so the next flush finds the same differences and
    // tries them again.
    if (!oneSQL_.flush(writes)) return;

    // Traced before the loop, which moves the values out of written.
    if (!written.empty()) OneSQL::traceRow(written);
    for (auto& [key, value] : written) {
        if (value.absent()) {
            dataLast_.erase(key);
        } else {
            dataLast_[key] = std::move(value);
        }
    }
}

void MySqlLite::backupEXE() {
    oneSQL_.backupEXE();
}

}  // namespace trm
