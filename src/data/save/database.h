#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/save/save_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace trm {

/// What SQLite said when it failed.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}
    /// A statement was given to a connection that is not open.
    static DatabaseError closed();

    int code() const { return code_; }
    /// The meaning of the code; what() has the particulars.
    std::string message() const;
    /// The storage would not take a write: it is full, read-only or failing.
    bool writeFailed() const;

private:
    int code_;
};

/// One open SQLite connection. Everything here throws DatabaseError.
class Database {
public:
    enum class Mode { read, create };

    /// Opens the file and proves it: it is whole, passes SQLite's quick check and, in create mode, can be written.
    Database(const std::filesystem::path& file, Mode mode);

    /// Runs one statement and answers its rows. Each text is prepared once. Parameters, named ones too, are bound in
    /// the order in which they first appear.
    std::vector<SaveValues> run(const std::string& sql, const SaveValue::List& parameters = {});
    /// Undoes the open transaction, if there is one. Never throws.
    void rollBack();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void check(int result) const;
    sqlite3_stmt* prepared(const std::string& sql);

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

/// Puts a copy of the database `from` in the place of `to`, all at once: whenever the process dies, `to` is the old
/// file or the new one. False, with `to` as it was, when the copy cannot be made or is not a sound database.
bool copyDatabase(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace trm
