/*
 * Harms the save or its surroundings, launches the game's storage again and checks whether the
 * backup is used silently, the player is asked first, or an error page stays up. The backup holds
 * step 1 and the save step 2, so the number read back tells which file was used. The failures are
 * real ones, made with file permissions, capabilities and a size limit, and guards take them back
 * at the end of a scope. Dates are set after the damage, because writing to a file renews its
 * date.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDateTime>
#include <QScopeGuard>
#include <csignal>
#include <fstream>

#include "data/save/error_messages.h"
#include "save_fixture.h"

namespace trm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// While it lives, file permissions bind this thread even when the tests run as root.
[[nodiscard]] auto obeyPermissions() {
    // Pid 0 means the calling thread, and version 3 of the interface needs an array of two. Only
    // the effective set changes: the capability stays permitted, which is what allows it to be
    // taken up again.
    const auto set = [](bool obey) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        syscall(SYS_capget, &header, data);
        data[0].effective = data[0].permitted & ~(obey ? 1U << CAP_DAC_OVERRIDE : 0);
        syscall(SYS_capset, &header, data);
    };
    set(true);
    // The result has to be kept in a variable, or the guard would undo everything at once.
    return qScopeGuard([set] { set(false); });
}

/// While it lives, a write that would take any file past that size fails, as on a full disk.
[[nodiscard]] auto fillDisk(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead. It stays ignored after the guard has gone.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit only, so that the old value can be set again without privileges.
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

// Opened for reading and writing, the file is neither created nor cut, so damage within its length
// leaves the size as it was.
void overwrite(const fs::path& file, int at, int count) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(at) << std::string(count, '\x5a');
}

class DamagedSave : public SaveFixture {
protected:
    /// A backup in which "step" is 1, and a save in which it is 2.
    void SetUp() override {
        MySqlLite& so = launch();
        so.data["step"] = 1;
        so.flush();
        so.backupEXE();
        so.data["step"] = 2;
        so.flush();
        // Ends the run, so that a test does its damage between two runs.
        stores.reset();
    }

    void dateSave(std::chrono::seconds afterBackup) const {
        // Relative to the backup, not to the clock: zero makes both equally old, and a positive
        // number makes the save newer.
        if (exists(save)) last_write_time(save, last_write_time(backup) + afterBackup);
    }

    /// The page is up with this text, and all of it can be read on the screen.
    void expectPage(const std::string& text, bool withButton = false) {
        ASSERT_THAT(page(), HasSubstr(text));
        ASSERT_EQ(button() != nullptr, withButton);
        const TextField& message = host->runtime.root().text("error_page.message");
        EXPECT_TRUE(message.fits());
        // The lowest thing on the page, the button if there is one, has to end within the design
        // height of 1120.
        EXPECT_LE((withButton ? button()->globalBounds() : message.globalBounds()).bottom(), 1120);
    }
};

struct Damage {
    const char* name;
    void (*inflict)(const fs::path&);
    /// The read connection fails last, and so gives the code, unless it is only writing that fails.
    const char* code = "エラーコード：1";
};

class EachDamage : public DamagedSave, public testing::WithParamInterface<Damage> {};

// The offsets follow pages of 4096 bytes: damage from 4096 on leaves the first page with the
// file's header intact, and 12288 covers three pages. The names become the endings of the test
// names, so they have to be unique and plain.
INSTANTIATE_TEST_SUITE_P(
    Save, EachDamage,
    testing::Values(Damage{"Emptied", [](const fs::path& file) { resize_file(file, 0); }},
                    Damage{"CutToOneByte", [](const fs::path& file) { resize_file(file, 1); }},
                    Damage{"CutAtAPage", [](const fs::path& file) { resize_file(file, 4096); }},
                    Damage{"CutByAByte", [](const fs::path& file) { resize_file(file, file_size(file) - 1); }},
                    Damage{"Garbage", [](const fs::path& file) { overwrite(file, 0, 12288); }},
                    Damage{"GarbageInATable", [](const fs::path& file) { overwrite(file, 4096, 4096); }},
                    Damage{"ReadOnly", [](const fs::path& file) { permissions(file, fs::perms::owner_read); },
                           "エラーコード：2"}),
    [](const auto& test) { return test.param.name; });

TEST_P(EachDamage, IsRepairedSilentlyWhenTheBackupIsAsNew) {
    const auto obeying = obeyPermissions();
    GetParam().inflict(save);
    dateSave(std::chrono::seconds(0));

    MySqlLite& so = launch();
    EXPECT_EQ(so.getInt("step"), 1);
    // The repaired file has to accept writes as well, even where the damaged one was read-only;
    // the second launch shows that the 3 reached the disk.
    so.data["step"] = 3;
    so.flush();
    EXPECT_EQ(page(), "");
    EXPECT_EQ(launch().getInt("step"), 3);
}

TEST_P(EachDamage, WaitsForThePlayerWhenTheSaveIsNewer) {
    const auto obeying = obeyPermissions();
    GetParam().inflict(save);
    dateSave(std::chrono::seconds(5));
    const QByteArray damaged = bytesOf(save);

    MySqlLite& so = launch();
    expectPage(GetParam().code, true);
    EXPECT_THAT(page(), HasSubstr("【" + fileDateToString(backup) + "】"));
    EXPECT_TRUE(so.data.empty());
    // While the page waits for an answer, neither a flush nor a backup may touch the files: the
    // damaged save keeps its bytes, and the backup must still hold step 1 for the button to
    // restore.
    so.data["step"] = 0;
    so.flush();
    so.backupEXE();
    EXPECT_EQ(bytesOf(save), damaged);

    pressButton();
    expectPage(kRestoreSuccessMessage);
    // Must not write the 0 set before the restoration, which is why the next launch reads 1.
    so.flush();
    EXPECT_EQ(launch().getInt("step"), 1);
    EXPECT_EQ(page(), "");
}

TEST_F(DamagedSave, AMissingSaveComesBackFromTheBackup) {
    fs::remove(save);
    EXPECT_EQ(launch().getInt("step"), 1);
    EXPECT_EQ(page(), "");
}

TEST_F(DamagedSave, ADamagedOrMissingBackupRestoresNothing) {
    overwrite(save, 4096, 4096);
    overwrite(backup, 8192, 4096);
    dateSave(std::chrono::seconds(-5));
    const QByteArray damaged = bytesOf(save);
    // In the first round the backup is there but damaged, so the page shows its date; the end of
    // that round removes it, and the second finds none.
    for (const char* date : {"秒】", "【バックアップなし】"}) {
        launch();
        expectPage(date, true);
        pressButton();
        expectPage(kRestoreFailureMessage);
        EXPECT_EQ(bytesOf(save), damaged);
        fs::remove(backup);
    }
}

TEST_F(DamagedSave, ASaveDamagedDuringARunNeverReplacesTheBackup) {
    MySqlLite& so = launch();
    so.data["step"] = 3;
    so.flush();
    overwrite(save, 4096, 4096);
    so.backupEXE();
    // Each kind of damage gets a backup attempt of its own, garbage inside the file and then an
    // empty file, and both must leave the old backup alone.
    resize_file(save, 0);
    so.backupEXE();
    EXPECT_EQ(rowsOf(backup)["step"].first, "1");
}

TEST_F(DamagedSave, TheOldFilesJournalIsNotPlayedIntoTheRestoredOne) {
    // SQLite looks for a rollback journal under this name and could apply it to whatever database
    // lies beside it, so the old one has to go when the file is replaced.
    const fs::path journal = save.string() + "-journal";
    overwrite(save, 0, 100);
    dateSave(std::chrono::seconds(5));
    launch();
    folder.write(journal.filename(), "left behind");
    pressButton();
    EXPECT_FALSE(exists(journal));
}

TEST_F(DamagedSave, ABackupIsMadeOnlyWhenDueAndAFailedOneStaysDue) {
    MySqlLite& so = launch();
    // Nothing has changed in this run, so no backup is due and it keeps step 1, although the save
    // holds 2.
    so.flush();
    so.backupEXE();
    EXPECT_EQ(rowsOf(backup)["step"].first, "1");

    so.data["step"] = 3;
    so.flush();
    {
        // Less than the file needs, so the copy breaks off after it has begun.
        const auto full = fillDisk(5000);
        so.backupEXE();
    }
    EXPECT_EQ(rowsOf(backup)["step"].first, "1");
    EXPECT_EQ(page(), "");
    // No flush in between: the failed attempt alone keeps the backup due.
    so.backupEXE();
    EXPECT_EQ(rowsOf(backup)["step"].first, "3");
    // Just the save and the backup, so the broken copy was cleared away.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

// A kill seldom falls inside a copy, so this shows directly that none writes into the file that it replaces.
TEST_F(DamagedSave, BackupAndRecoveryNeverWriteIntoTheOldFile) {
    const fs::path oldBackup = folder.path() / "old backup";
    const fs::path oldSave = folder.path() / "old save";
    // A hard link is a second name for the same file. Writing into that file would show through
    // the link, while putting a new file in its place leaves the link with the old content.
    create_hard_link(backup, oldBackup);
    create_hard_link(save, oldSave);
    MySqlLite& so = launch();
    so.data["step"] = 3;
    so.flush();
    so.backupEXE();
    // Cuts the file under both its names; the link still being 100 bytes long afterwards shows
    // that the recovery put a new file there.
    resize_file(save, 100);
    dateSave(std::chrono::seconds(0));

    EXPECT_EQ(launch().getInt("step"), 3);
    EXPECT_EQ(rowsOf(oldBackup)["step"].first, "1");
    EXPECT_EQ(file_size(oldSave), 100U);
}

TEST_F(DamagedSave, AFullDiskLosesOnlyTheFlushThatMetIt) {
    MySqlLite& so = launch();
    so.data["step"] = 3;
    // Far more than the 40,000 bytes allowed. The small "step" would fit, but is lost along with
    // it, as the next launch shows by reading 2.
    so.data["text"] = std::string(100'000, 'x');
    {
        const auto full = fillDisk(40'000);
        so.flush();
    }
    expectPage("データの書き込みに失敗しました。");
    EXPECT_THAT(page(), HasSubstr("残容量：50,000,000 byte"));
    so.flush();
    EXPECT_EQ(so.getInt("step"), 3) << "the game goes on with what is in memory";
    EXPECT_EQ(launch().getInt("step"), 2);
    EXPECT_EQ(page(), "");
}

TEST_F(DamagedSave, AReadOnlyFolderIsReportedAtTheFirstWrite) {
    const auto obeying = obeyPermissions();
    // The save itself stays writable, but SQLite cannot create its journal in the folder, so
    // reading works and the first write fails.
    permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    MySqlLite& so = launch();
    so.data["step"] = so.getInt("step") + 1;
    so.flush();
    permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    expectPage("データの書き込みに失敗しました。");
}

TEST_F(DamagedSave, AFailedRowRollsTheWholeFlushBack) {
    MySqlLite& so = launch();
    // Puts a row with the same key behind the game's back, so that the flush meets a constraint
    // error, SQLite's code 19. The angle brackets in the key show that it is escaped for the page.
    tamper("INSERT INTO etc_data_trm VALUES ('z<b>', '1', 'P')");
    so.data["step"] = 3;
    so.data["z<b>"] = 2;
    so.flush();

    expectPage("[0]=z&lt;b&gt;, [1]=2, [2]=P, <br>19<br>");
    EXPECT_THAT(page(), StartsWith("SQLエラー<br>-------------------<br>INSERT INTO etc_data_trm"));
    EXPECT_EQ(rowsOf(save)["step"].first, "2");
    EXPECT_NO_THROW(tamper("DELETE FROM etc_data_trm")) << "the transaction is still open";
}

TEST_F(DamagedSave, TooLittleSpaceOpensNothing) {
    // One byte below the limit, which is 50,000,000 and not a power of two.
    freeSpace = 49'999'999;
    EXPECT_TRUE(launch().data.empty());
    expectPage("50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
}

TEST_F(DamagedSave, TheMasterMustBeThereAndSoundExceptOnWindows) {
    const TempFolder installation;
    options.installation = installation.path();
    EXPECT_TRUE(launch().data.empty());
    expectPage(kMasterMissingMessage);

    options.facts.os = "Windows 10";
    EXPECT_EQ(launch().getInt("step"), 2);
    EXPECT_EQ(page(), "");

    // On Windows the master may be absent but not broken. The equal dates would otherwise mean a
    // silent repair, so the untouched save shows that the master is judged first.
    installation.write("trmDB_Master.db", std::string(4096, 'x'));
    overwrite(save, 0, 100);
    dateSave(std::chrono::seconds(0));
    const QByteArray damaged = bytesOf(save);
    launch();
    expectPage("エラーコード：3　マスターデータの読み込みに失敗しました。");
    EXPECT_EQ(bytesOf(save), damaged) << "the backup is not used";
}

TEST_F(DamagedSave, ThePageStaysOverTheWholeScreenAndTakesEveryTouch) {
    // A screen this wide shows design positions from -120 on, so the page has to reach beyond the
    // usual 640.
    options.screen = {880, 1120};
    freeSpace = 0;
    launch();
    Box scene({-120, -75, 880, 1270}, Color::rgb(0xff0000));
    const auto listening = scene.onPointer(PointerType::press, [](const PointerEvent&) { ADD_FAILURE(); });
    // Adds the scene again in each frame, after the page is up, so the page has to keep itself on
    // top.
    FrameListener coming(host->runtime, [&] { host->runtime.root().add(scene); });
    coming.subscribe();
    host->frames();

    host->tap({-110, 1110});
    // The far left of the screen, at design x -119: red here would mean that the scene shows
    // beside the page.
    EXPECT_EQ(host->screen().colorAt({1, 1118}), Color::rgb(0xfafad2));
}

TEST_F(DamagedSave, ADateHasNoLeadingZeros) {
    QFile file(backup);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt sets a file's time only through an open file, hence the opening above.
    file.setFileTime(QDateTime({2024, 3, 5}, {9, 7, 2}), QFile::FileModificationTime);
    EXPECT_EQ(fileDateToString(backup), "2024年3月5日 9時7分2秒");
}

}  // namespace
}  // namespace trm
