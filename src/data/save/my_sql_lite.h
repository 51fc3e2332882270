#pragma once

#include <string>

#include "data/save/save_value.h"

namespace trm {

class OneSQL;

/// A named key-value store in its own table of the save database. Get one from SaveStores::getLocal().
///
///     so.data["soundNg"] = 1;
///     so.flush();
///     const bool silent = so.getInt("soundNg") == 1;
class MySqlLite {
public:
    /// Makes the table if need be, and loads it. While the engine is off the store starts empty.
    MySqlLite(OneSQL& engine, const std::string& name);
    MySqlLite(const MySqlLite&) = delete;
    MySqlLite& operator=(const MySqlLite&) = delete;

    /// Nothing is written before flush().
    SaveValues data;

    /// The key's value as an integer; 0 when it was never stored.
    int getInt(std::string_view key) const;
    /// Writes the keys that changed, in one transaction. A failure shows an error page; nothing is thrown.
    void flush();
    /// Copies the whole save database over its backup, if anything was written since the last copy.
    void backupEXE();

    /// What all stores share: the files, the connections and the generic statements.
    OneSQL& oneSQL() const { return oneSQL_; }

private:
    OneSQL& oneSQL_;
    std::string table_;
    /// One entry for each row of the table; undefined for a row that could not be read.
    SaveValues dataLast_;
};

}  // namespace trm
