#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/my_sql_lite.h"

namespace trm {

class Device;
class Runtime;

struct SaveOptions {
    /// Tables of the master database to create, with their indexes, in the save database.
    std::vector<std::string> masterTables;
    /// On Android, keeps the save database in this folder of a memory card and its backup in the user's home.
    std::filesystem::path removableStorage;
};

/// The stores of one run, and the engine that they share. A failure that cannot be repaired puts an error page on the
/// runtime's root and turns saving off; the stores then work on in memory.
class SaveStores {
public:
    SaveStores(Runtime& runtime, Device& device);
    ~SaveStores();

    /// The store of that name, loaded at its first request. The very first request opens the database, and only its
    /// options count: the files are named after it ("trm" gives trmDB.db, trmDB_BACKUP.db and trmDB_Master.db).
    MySqlLite& getLocal(const std::string& name, const SaveOptions& options = {});

private:
    Runtime& runtime_;
    Device& device_;
    std::unique_ptr<OneSQL> engine_;
    std::map<std::string, MySqlLite> stores_;
};

}  // namespace trm
