#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/save/database.h"
#include "data/save/error_page.h"
#include "data/save/save_stores.h"

namespace trm {

/// The engine behind every store: the save database, its backup and the master database.
///
/// Nothing here throws. A failure that cannot be repaired shows the error page, and from then on the engine is off:
/// every operation returns without effect.
class OneSQL {
public:
    using Parameters = std::optional<SaveValue::List>;
    struct Statement {
        std::string sql;
        Parameters parameters;
    };

    static constexpr std::uint64_t kFreeBytesNeeded = 50'000'000;

    OneSQL(Runtime& runtime, Device& device, const std::string& appPrefix, const SaveOptions& options = {});

    bool off() const { return page_.visible(); }
    /// Opens the connections that are not open. A save database that does not open is replaced by its backup when that
    /// loses nothing.
    void _open();
    void _close();

    /// Writes all the rows or none. False when nothing could be written.
    bool flush(const std::vector<Statement>& writes);
    /// Copies the save database over its backup, if anything was written since the last copy.
    void backupEXE();

    /// One statement on the write, the read or the master connection. If it answers rows they become the current ones.
    void execute(const std::string& sql, const Parameters& parameters = {}) { execute_in(connIns_, {sql, parameters}); }
    void selectAction(const std::string& sql, const Parameters& parameters = {}) {
        execute_in(conn_, {sql, parameters});
    }
    void selectActionMaster(const std::string& sql, const Parameters& parameters = {}) {
        execute_in(connMaster_, {sql, parameters});
    }
    std::optional<SaveValues> fetchRow();
    int getResultLength() const { return off() ? 0 : int(result_.size()); }

    /// Table names, field names and conditions are SQL. Values are bound, except for getNow() and getTime().
    void insertAction(const std::string& table, const SaveValues& fields);
    void updateAction(const std::string& table, const SaveValues& fields, const std::string& condition,
                      const SaveValue::List& conditionValues = {});
    void deleteAction(const std::string& table, const std::string& condition, const Parameters& values = {});
    static std::string getNow() { return "#datetime('now', 'localtime')#"; }
    static std::string getTime() { return "#strftime('%s', 'now')#"; }
    /// Doubles every single quote.
    static std::string escape(const std::string& text);
    /// Drops the blanks and line ends at the end.
    static std::string trim(const std::string& text) { return text.substr(0, text.find_last_not_of(" \r\n") + 1); }

    const std::filesystem::path& getUserDB_PATH() const { return dbFile_; }
    const std::filesystem::path& getbackupDB_PATH() const { return dbFileBackup_; }
    const std::filesystem::path& getMsterDB_PATH() const { return dbMster_; }
    std::uint64_t getDBSize() const;
    std::uint64_t getSpaceSIze() const;

    static void traceRow(const SaveValues& row);
    void traceLastSQL() const;
    /// Whether every step of a flush goes to the trace.
    bool traceFlush = false;

private:
    /// The code that the page shows for the connection that failed last.
    enum class OpenError { none = 0, read = 1, write = 2, master = 3 };

    void placeOnRemovableStorage(const std::filesystem::path& folder);
    OpenError openConnections();
    bool saveWasLost() const;
    bool recover();
    bool replaceSaveWithBackup();
    void _backup();
    void copyMasterTables(const std::vector<std::string>& tables);
    bool execute_in(std::optional<Database>& connection, const Statement& statement);
    void report(const Statement& statement, const DatabaseError& error);

    Device& device_;
    ErrorPage page_;
    std::filesystem::path dbFile_;
    std::filesystem::path dbFileBackup_;
    std::filesystem::path dbMster_;
    /// The master file is made when it is missing.
    bool onWindows_;
    bool onRemovableStorage_ = false;
    std::optional<Database> connIns_;
    std::optional<Database> conn_;
    std::optional<Database> connMaster_;

    std::vector<SaveValues> result_;
    std::size_t fetchCnt_ = 0;
    std::string lastSql_;
    /// The automatic recovery has been tried.
    bool autoRekabari_ = false;
    /// There is no backup yet.
    bool firstFLg_ = false;
    /// Something was written since the last backup.
    bool backUpupdFlg_ = false;
};

}  // namespace trm
