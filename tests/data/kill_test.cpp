/*
 * Forks a child that saves in a loop, ends it with SIGKILL after a pseudo-random delay, and
 * reopens the same storage in the parent to see what survived. The child reports through a
 * Progress record in a shared mapping, raising each counter only after the call it stands for has
 * returned. A reported number is therefore a lower bound for what must be on disk. The count runs
 * on across rounds, since every child starts from the stored value plus one.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QScopeGuard>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "save_fixture.h"

namespace trm {
namespace {

/// What the doomed process has got through, in memory that outlives it.
struct Progress {
    std::atomic<bool> begun;
    std::atomic<int> flushed;
    std::atomic<int> backedUp;
};

/// Several pages long, and of a length that changes, so that a torn write shows.
std::vector<int> listFor(int count) {
    // A count of 7 gives 2000 entries and 8 gives 2500. Zero gives the empty list, which matches a
    // store that has never been flushed.
    return count == 0 ? std::vector<int>() : std::vector<int>(2000 + count % 7 * 500, count);
}

[[noreturn]] void saveUntilKilled(Headless& host, Progress& progress) {
    progress.begun = true;
    SaveStores stores(host.runtime, host.device);
    MySqlLite& so = stores.getLocal("trm");
    for (int count = so.getInt("count") + 1; !so.oneSQL().off(); ++count) {
        so.data["count"] = count;
        so.data["list"] = listFor(count);
        so.flush();
        progress.flushed = count;
        so.backupEXE();
        progress.backedUp = count;
    }
    // Reached only when the store has gone off. _exit skips the exit handlers and static
    // destructors that the child inherited from the parent.
    _exit(1);
}

using Killed = SaveFixture;

TEST_F(Killed, TwoHundredTimesItKeepsEveryFlushThatReturned) {
    // MAP_SHARED lets the parent see the child's writes; a private mapping would be copied at the
    // fork.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const auto unmap = qScopeGuard([shared] { munmap(shared, sizeof(Progress)); });
    Progress& progress = *new (shared) Progress{};
    host.emplace(options);
    std::mt19937 random(1);

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        progress.begun = false;
        const int flushedBefore = progress.flushed;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(*host, progress);

        // However slow the machine, every other kill comes after a flush; the rest may fall in the opening.
        int status = 0;
        while (!progress.begun || (round % 2 == 1 && progress.flushed == flushedBefore)) {
            // With WNOHANG, 0 means that the child is still running.
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child met an error page";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 12'000));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child met an error page";

        if (progress.backedUp > 0) {
            ASSERT_GE(std::stoi(rowsOf(backup)["count"].first), progress.backedUp);
        }
        SaveStores restarted(host->runtime, host->device);
        MySqlLite& so = restarted.getLocal("trm");
        ASSERT_EQ(page(), "");
        const int count = so.getInt("count");
        // The stored count may be ahead: the kill can land after the commit but before the counter
        // is set.
        ASSERT_GE(count, progress.flushed);
        ASSERT_TRUE(so.data["list"].elements() == SaveValue(listFor(count)).elements()) << "half a flush was kept";
    }
    // Each of the 100 odd rounds waits for at least one new flush.
    EXPECT_GE(progress.flushed, 100);
}

}  // namespace
}  // namespace trm
