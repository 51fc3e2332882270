/*
 * Opens the save database on a write and a read connection and the master database on a third, and
 * runs statements on them through execute_in(). A failure there is rolled back, traced and shown
 * on the error page; while that page is visible, opening, statements and backups return at once. A
 * save that does not open may be replaced by its backup, once automatically, otherwise by the
 * page's button. A query that answers rows replaces the shared result that fetchRow() walks, so
 * two walks cannot be interleaved. flush() marks the save as changed, and backupEXE() copies it
 * only then.
 */
#include "data/save/one_sql.h"

#include <QDir>
#include <QString>
#include <algorithm>

#include "data/save/error_messages.h"
#include "runtime/ports/device.h"
#include "runtime/trace.h"

namespace trm {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& file) {
    std::error_code unreadable;
    return fs::exists(file, unreadable);
}

// Missing and unreadable files count as empty, so saveWasLost() can test for all of them with one
// comparison.
std::uint64_t sizeOf(const fs::path& file) {
    std::error_code missing;
    const std::uint64_t size = fs::file_size(file, missing);
    return missing ? 0 : size;
}

/// A missing file is older than any other.
fs::file_time_type writtenAt(const fs::path& file) {
    std::error_code missing;
    return fs::last_write_time(file, missing);
}

// Leaves an open connection as it is, so a repeated _open() fills in just the missing ones. After
// a failure the connection stays empty.
bool open(std::optional<Database>& connection, const fs::path& file, Database::Mode mode) {
    try {
        if (!connection) connection.emplace(file, mode);
    } catch (const DatabaseError& error) {
        trace(file.string(), ": ", error.what());
    }
    return connection.has_value();
}

std::string replaced(const std::string& text, const char* before, const char* after) {
    return QByteArray::fromStdString(text).replace(before, after).toStdString();
}

/// The SQL that stands for a field's value. Any value but the two known expressions joins the parameters.
std::string placeholder(const SaveValue& value, SaveValue::List& parameters) {
    // The # at each end marks an expression. Cutting it off turns "#strftime('%s', 'now')#" into
    // strftime('%s', 'now') inside the statement; a bound value would be stored as that text and
    // not evaluated.
    for (const std::string& expression : {OneSQL::getNow(), OneSQL::getTime()}) {
        if (value == SaveValue(expression)) return expression.substr(1, expression.size() - 2);
    }
    parameters.push_back(value);
    return "?";
}

void appendListed(std::string& list, const std::string& entry) {
    list += (list.empty() ? "" : ", ") + entry;
}

}  // namespace

OneSQL::OneSQL(Runtime& runtime, Device& device, const std::string& appPrefix, const SaveOptions& options)
    : device_(device),
      page_(runtime),
      dbFile_(device.storageFolder() / (appPrefix + "DB.db")),
      dbFileBackup_(device.storageFolder() / (appPrefix + "DB_BACKUP.db")),
      dbMster_(device.installationFolder() / (appPrefix + "DB_Master.db")),
      onWindows_(device.facts().os.find("Windows") != std::string::npos) {
    if (!options.removableStorage.empty() && device.facts().manufacturer.find("Android") != std::string::npos) {
        placeOnRemovableStorage(options.removableStorage);
    }
    // placeOnRemovableStorage() may already have shown the page, and no later message may take the
    // place of its restore button.
    if (off()) return;
    // Must be known before _open(), because openConnections() makes the first backup when it is
    // set.
    firstFLg_ = !isThere(dbFileBackup_);
    // Neither message ends the constructor, but _open() does nothing once the page is visible. On
    // Windows a missing master file is no failure, as it is opened in create mode.
    if (getSpaceSIze() < kFreeBytesNeeded) {
        page_.disp_err_pop(freeSpaceMessage(getSpaceSIze()));
    } else if (!onWindows_ && !isThere(dbMster_)) {
        page_.disp_err_pop(kMasterMissingMessage);
    }
    _open();
    if (!off() && !options.masterTables.empty()) copyMasterTables(options.masterTables);
}

void OneSQL::placeOnRemovableStorage(const fs::path& folder) {
    onRemovableStorage_ = true;
    dbFile_ = folder / dbFile_.filename();
    dbFileBackup_ = QDir::homePath().toStdString() / dbFileBackup_.filename();
    if (!isThere(dbFile_) && isThere(dbFileBackup_)) {
        page_.disp_err_pop(removableStorageMessage(dbFileBackup_), kRestoreToCardLabel, [this] { _backup(); });
    }
}

void OneSQL::_open() {
    if (off()) return;
    OpenError error = openConnections();
    // Only the save has a backup to recover from. The second result replaces the first, so a
    // successful recovery shows no page.
    if ((error == OpenError::read || error == OpenError::write) && recover()) error = openConnections();

    if (error == OpenError::master) {
        page_.disp_err_pop(masterFailureMessage(int(error)));
    } else if (error != OpenError::none) {
        page_.disp_err_pop(saveDataMessage(int(error), dbFileBackup_), kRestoreLabel, [this] { _backup(); });
    }
}

// Tries all three connections even after a failure, and a later failure overwrites an earlier one:
// when the save and the master both fail the result is `master`, for which _open() attempts no
// recovery.
OneSQL::OpenError OneSQL::openConnections() {
    OpenError error = OpenError::none;
    // Asked again after the opening, which may undo a half-written file.
    if (!saveWasLost() && open(connIns_, dbFile_, Database::Mode::create) && !saveWasLost()) {
        trace("ユーザーDBopen成功");
        if (std::exchange(firstFLg_, false)) {
            trace("初回起動なのでバックアップを作ります");
            copyDatabase(dbFile_, dbFileBackup_);
        }
    } else {
        trace("ユーザーDB INS接続失敗");
        error = OpenError::write;
    }
    if (saveWasLost() || !open(conn_, dbFile_, Database::Mode::read)) {
        trace("ユーザーDB SELECT接続失敗");
        error = OpenError::read;
    }
    if (!open(connMaster_, dbMster_, onWindows_ ? Database::Mode::create : Database::Mode::read)) {
        trace("マスターDB接続失敗");
        error = OpenError::master;
    }
    return error;
}

/// To SQLite a missing or empty file is a new database. Beside a backup with something in it, it is a lost one.
bool OneSQL::saveWasLost() const {
    return sizeOf(dbFile_) == 0 && sizeOf(dbFileBackup_) > 0;
}

bool OneSQL::recover() {
    // Set before anything is checked, so there is one attempt for each engine, even if it finds no
    // usable backup.
    if (std::exchange(autoRekabari_, true)) return false;
    trace("オートリカバリ！！！！！");
    // A save written at 10:05 beside a backup of 10:00 holds data that the copy would lose, so
    // that choice is left to the user and the restore button. Equal times pass, and so does a
    // missing save.
    if (!isThere(dbFileBackup_) || writtenAt(dbFile_) > writtenAt(dbFileBackup_)) return false;
    trace("オートリカバリ！！！！！");
    return replaceSaveWithBackup();
}

bool OneSQL::replaceSaveWithBackup() {
    // An open connection would go on using the file that is replaced.
    conn_.reset();
    connIns_.reset();
    return copyDatabase(dbFileBackup_, dbFile_);
}

/// The restore button. Both results take the button away, so it acts once.
void OneSQL::_backup() {
    // Checks that the backup opens before the save is touched. The probe is closed again before
    // the copy.
    std::optional<Database> backup;
    if (!open(backup, dbFileBackup_, Database::Mode::read)) return page_.disp_err_pop(kRestoreFailureMessage);
    backup.reset();
    trace("バックアップDBに接続成功したのでコピーします。");
    page_.relieved = replaceSaveWithBackup();
    page_.disp_err_pop(page_.relieved ? kRestoreSuccessMessage : kRestoreFailureMessage);
}

// Statements need a new _open() after this: without a connection execute_in() reports an error,
// and the page turns the engine off.
void OneSQL::_close() {
    if (off()) return;
    connIns_.reset();
    conn_.reset();
    connMaster_.reset();
}

void OneSQL::copyMasterTables(const std::vector<std::string>& tables) {
    // Descending order puts "table" before "index", so a table exists before its indexes are made.
    // Entries without SQL are the indexes that SQLite creates by itself.
    selectActionMaster("SELECT type, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type DESC");
    // The CREATE statements answer no rows, so they leave the result that this loop walks in
    // place. If a table fails, the page appears and fetchRow() ends the loop.
    while (auto row = fetchRow()) {
        if (std::ranges::count(tables, (*row)["tbl_name"].toText()) == 0) continue;
        const std::string type = (*row)["type"].toText();
        const std::string sql = (*row)["sql"].toText();
        if (type == "table") execute(replaced(sql, "CREATE TABLE", "CREATE TABLE IF NOT EXISTS"));
        try {
            // Goes past execute_in(), so that a failing index is just traced and the engine stays
            // on.
            if (type == "index") connIns_->run(replaced(sql, "CREATE INDEX", "CREATE INDEX IF NOT EXISTS"));
        } catch (const DatabaseError& error) {
            trace("an index of the master database is left out: ", error.what());
        }
    }
}

bool OneSQL::flush(const std::vector<Statement>& writes) {
    if (traceFlush) trace("★-------------flush開始------------★");
    if (off()) return false;
    if (!writes.empty()) {
        const auto run = [this](const Statement& statement) { return execute_in(connIns_, statement); };
        // all_of stops at the first failing write, and execute_in() has then rolled the
        // transaction back, so COMMIT is reached only after every write succeeded. An empty list
        // skips all this and does not mark the save as changed.
        if (!run({"BEGIN IMMEDIATE"}) || !std::ranges::all_of(writes, run) || !run({"COMMIT"})) return false;
        backUpupdFlg_ = true;
    }
    if (traceFlush) trace("★-------------flush終了------------★");
    return true;
}

void OneSQL::backupEXE() {
    if (off()) return;
    if (!backUpupdFlg_) return trace("【DB】更新されていないのでバックアップしません");
    trace("【DB】更新されています。バックアップします");
    // No transaction outlasts a call, so the file is whole as it lies, and the connections can stay open.
    if (saveWasLost() || !copyDatabase(dbFile_, dbFileBackup_)) return trace("ユーザーDBのバックアップに失敗！！！");
    backUpupdFlg_ = false;
}

bool OneSQL::execute_in(std::optional<Database>& connection, const Statement& statement) {
    if (off()) return false;
    lastSql_ = statement.sql;
    try {
        // A closed connection takes the same path as a failed statement.
        if (!connection) throw DatabaseError::closed();
        auto rows = connection->run(statement.sql, statement.parameters.value_or(SaveValue::List()));
        if (!rows.empty()) {
            result_ = std::move(rows);
            fetchCnt_ = 0;
        }
        return true;
    } catch (const DatabaseError& error) {
        if (connection) connection->rollBack();
        report(statement, error);
        return false;
    }
}

// The parameters become one line such as "[0]=5, [1]=abc, ", or "null" when the statement came
// without a list.
void OneSQL::report(const Statement& statement, const DatabaseError& error) {
    std::string parameters = statement.parameters ? "" : "null";
    for (int i = 0; const SaveValue& value : statement.parameters.value_or(SaveValue::List())) {
        parameters += "[" + std::to_string(i++) + "]=" + value.toText() + ", ";
    }
    trace("【SQLエラー発生】", statement.sql);
    if (statement.parameters) trace("【SQLエラーパラ】", parameters);
    trace("【SQLエラーID】", error.code());
    trace("【SQLエラーメッセージ】", error.message());
    trace("【SQLエラー内容】", error.what());
    page_.disp_err_pop(error.writeFailed() ? writeFailureMessage(getSpaceSIze())
                                           : sqlErrorMessage(statement.sql, parameters, error));
}

// Rows stay in the result after they are handed out, so getResultLength() keeps the full count
// during a walk.
std::optional<SaveValues> OneSQL::fetchRow() {
    if (off() || fetchCnt_ >= result_.size()) return std::nullopt;
    return result_[fetchCnt_++];
}

// One pass builds both lists, which keeps names and values in step. Fields id = 3 and t =
// getTime() give "id, t", "?, strftime('%s', 'now')" and the single parameter 3.
void OneSQL::insertAction(const std::string& table, const SaveValues& fields) {
    std::string names;
    std::string values;
    SaveValue::List parameters;
    for (const auto& [name, value] : fields) {
        appendListed(names, name);
        appendListed(values, placeholder(value, parameters));
    }
    flush({{"INSERT INTO " + table + "  ( " + names + ")  VALUES ( " + values + ")  ", parameters}});
}

void OneSQL::updateAction(const std::string& table, const SaveValues& fields, const std::string& condition,
                          const SaveValue::List& conditionValues) {
    std::string settings;
    SaveValue::List parameters;
    for (const auto& [name, value] : fields) appendListed(settings, name + " = " + placeholder(value, parameters));
    // Parameters bind by position, and the condition stands last in the SQL: setting a = 1 where
    // "id = ?" with 7 needs 1, 7.
    parameters.insert(parameters.end(), conditionValues.begin(), conditionValues.end());
    flush({{"UPDATE " + table + " SET " + settings + " WHERE " + condition, parameters}});
}

void OneSQL::deleteAction(const std::string& table, const std::string& condition, const Parameters& values) {
    flush({{"DELETE FROM " + table + " where " + condition, values}});
}

std::string OneSQL::escape(const std::string& text) {
    return replaced(text, "'", "''");
}

std::uint64_t OneSQL::getDBSize() const {
    return sizeOf(dbFile_);
}

std::uint64_t OneSQL::getSpaceSIze() const {
    if (!onRemovableStorage_) return device_.freeSpace();
    std::error_code missing;
    const fs::space_info space = fs::space(dbFile_.parent_path(), missing);
    // A folder that cannot be examined counts as full, which makes the constructor show the free
    // space message.
    return missing ? 0 : space.available;
}

void OneSQL::traceRow(const SaveValues& row) {
    std::string line;
    for (const auto& [name, value] : row) line += name + " : " + value.toText() + ", ";
    trace(line);
}

void OneSQL::traceLastSQL() const {
    trace(lastSql_);
}

}  // namespace trm
