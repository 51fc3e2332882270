/*
 * Runs SQL on one SQLite connection and replaces database files. A call of run() takes its
 * statement from the cache, binds, steps to the end and gives the rows as maps by column name,
 * while check() turns failing results into DatabaseError. The constructor uses run() to prove the
 * file, and copyDatabase uses the constructor to prove a copy before it takes the target's place.
 */
#include "data/save/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QScopeGuard>
#include <cmath>

#include "runtime/trace.h"

namespace trm {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another copy of the game that is writing the same file.
constexpr int kBusyMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int index, const SaveValue& value) {
    if (value.absent()) return sqlite3_bind_null(statement, index);
    if (value.as<double>() || value.as<bool>()) {
        const double number = value.toNumber();
        // Whole numbers go in as integers, since a text column would keep the double 3 as "3.0"
        // and not "3". Below 2^53 a double holds every whole number exactly; larger ones,
        // fractions and infinities stay doubles.
        const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p53;
        return whole ? sqlite3_bind_int64(statement, index, std::int64_t(number))
                     : sqlite3_bind_double(statement, index, number);
    }
    const std::string text = value.toText();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the local text is
    // gone before the statement runs.
    return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

SaveValue column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_double(statement, index);
    // The text is asked for before its size, so that the byte count belongs to the converted text.
    // Blobs come this way too.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : "";
}

/// Waits until a file's contents, or a folder's list of names, is on the disk.
bool sync(const fs::path& path) {
    // Reading is enough for fsync, and a folder cannot be opened for writing.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

DatabaseError DatabaseError::closed() {
    return {SQLITE_MISUSE, "the connection is closed"};
}

std::string DatabaseError::message() const {
    return sqlite3_errstr(code_);
}

bool DatabaseError::writeFailed() const {
    return code_ == SQLITE_FULL || code_ == SQLITE_IOERR || code_ == SQLITE_READONLY || code_ == SQLITE_CANTOPEN;
}

// sqlite3_close refuses while statements are still alive. Members are destroyed in reverse order,
// so statements_ has to stay declared after connection_.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const fs::path& file, Mode mode) {
    const int flags = mode == Mode::read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed, and check() can read its message.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    // SQLite opens anything, and falls back to reading what it may not write.
    if (mode == Mode::create && sqlite3_db_readonly(opened, "main") == 1) {
        throw DatabaseError(SQLITE_READONLY, "the file is read-only");
    }
    const auto ask = [this](const std::string& pragma) { return run("PRAGMA " + pragma).at(0).begin()->second; };
    if (const SaveValue verdict = ask("quick_check(1)"); verdict != SaveValue("ok")) {
        throw DatabaseError(SQLITE_CORRUPT, verdict.toText());
    }
    // It also reads the missing end of a last page as zeros, which the check need not notice.
    std::error_code unreadable;
    // With pages of 4096 bytes, a file of 10000 leaves 1808 and is refused, while a new, empty
    // file leaves 0 and passes. If the size cannot be read, file_size gives the largest number,
    // which no page size divides, so that is refused too.
    if (fs::file_size(file, unreadable) % std::uintmax_t(ask("page_size").toInt()) != 0) {
        throw DatabaseError(SQLITE_CORRUPT, "the file is cut short");
    }
}

std::vector<SaveValues> Database::run(const std::string& sql, const SaveValue::List& parameters) {
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return {};
    // The statement stays in the cache, so it has to be reset even when a bind or step throws;
    // otherwise it could keep its lock and its old values. A parameter that a later call leaves
    // out is then null.
    const auto reset = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    for (std::size_t i = 0; i < parameters.size(); ++i) check(bind(statement, int(i) + 1, parameters[i]));

    std::vector<SaveValues> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        // sqlite3_step does not answer SQLITE_OK, so anything but a row or the end leaves the loop
        // by this throw.
        if (result != SQLITE_ROW) check(result);
        SaveValues& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // Columns of the same name share one entry, and the last one wins. A join needs
            // aliases to keep both.
            row[sqlite3_column_name(statement, i)] = column(statement, i);
        }
    }
    return rows;
}

void Database::rollBack() {
    // Autocommit is off just while a transaction is open. SQLite may already have undone it after
    // an error such as a full disk, and a second ROLLBACK would fail.
    if (!sqlite3_get_autocommit(connection_.get())) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
}

/// Null for a text with no statement in it.
sqlite3_stmt* Database::prepared(const std::string& sql) {
    // The entry is made before the text is prepared. If that throws, a null stays behind and the
    // next call tries again.
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

// The steps work on a ".tmp" file beside the target, since a rename replaces a file in one step
// only within one file system. File system errors and DatabaseError are both runtime errors, so
// either ends in the clean-up and false.
bool copyDatabase(const fs::path& from, const fs::path& to) {
    const fs::path copy = to.string() + ".tmp";
    try {
        // A copy left by an interrupted run would make copy_file fail.
        fs::remove(copy);
        fs::copy_file(from, copy);
        // The copy inherits the source's permissions, and a read-only source would give a database
        // that cannot be written later.
        fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
        // The contents must be on the disk before the rename, or a power cut could leave the new
        // name on an incomplete file.
        if (!sync(copy)) throw std::runtime_error("cannot sync the copy");
        const Database opened(copy, Database::Mode::read);  // throws unless the copy is a database
        // A journal that the old file left behind would be played into the new one.
        fs::remove(to.string() + "-journal");
        fs::rename(copy, to);
        sync(to.parent_path());
        return true;
    } catch (const std::runtime_error& error) {
        trace("cannot copy ", from.string(), " to ", to.string(), ": ", error.what());
        std::error_code ignored;
        fs::remove(copy, ignored);
        return false;
    }
}

}  // namespace trm
