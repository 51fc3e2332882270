#pragma once

#include <gmock/gmock.h>

#include <QFile>
#include <map>
#include <optional>

#include "data/save/one_sql.h"
#include "runtime/text_field.h"
#include "support/test_host.h"

namespace trm {

/// One storage folder, and one run of the game after another on it.
class SaveFixture : public testing::Test {
protected:
    using Rows = std::map<std::string, std::pair<std::string, std::string>>;

    /// Ends the run, if there is one, and starts the next with its settings store.
    MySqlLite& launch(const SaveOptions& saveOptions = {}) {
        stores.reset();
        host.emplace(options);
        host->device.givenFreeSpace = freeSpace;
        return stores.emplace(host->runtime, host->device).getLocal("trm", saveOptions);
    }

    /// The error page's markup, or "" when it is not up.
    std::string page() {
        auto* message = dynamic_cast<TextField*>(host->runtime.root().find("error_page.message"));
        return message ? message->text() : "";
    }
    Node* button() { return host->runtime.root().find("error_page.errBtn"); }
    void pressButton() {
        ASSERT_TRUE(button());
        host->tap(button()->globalBounds().center());
    }

    /// The value and the type of every key, as they lie in the file.
    static Rows rowsOf(const std::filesystem::path& file, const std::string& store = "trm") {
        Rows rows;
        for (SaveValues& row : Database(file, Database::Mode::read).run("SELECT * FROM etc_data_" + store)) {
            rows[row["key"].toText()] = {row["value"].toText(), row["type"].toText()};
        }
        return rows;
    }
    void tamper(const std::string& sql) const { Database(save, Database::Mode::create).run(sql); }
    static QByteArray bytesOf(const std::filesystem::path& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempFolder folder;
    const std::filesystem::path save = folder.path() / "trmDB.db";
    const std::filesystem::path backup = folder.path() / "trmDB_BACKUP.db";
    HeadlessOptions options{.storage = folder.path()};
    std::uint64_t freeSpace = OneSQL::kFreeBytesNeeded;
    std::optional<Headless> host;
    std::optional<SaveStores> stores;
};

}  // namespace trm
