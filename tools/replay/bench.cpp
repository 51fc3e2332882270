/*
 * Measures what a replay costs in processor time: a signal at each frame's start notes the clock,
 * and one at its end takes the difference. Frames under the loading cover feed a single maximum,
 * the others a list from which the percentiles are drawn. Memory figures come from the operating
 * system.
 */
#include "replay/bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QString>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "replay/headless_game.h"
#include "runtime/trace.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

constexpr double kFrameBudget = 14;

double processorMilliseconds() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double peakMegabytes() {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, so 262144 becomes 256. The peak covers the whole life of
    // the process.
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace

double residentMegabytes() {
    // The second number is the pages that are resident.
    std::ifstream statm("/proc/self/statm");
    // Stays 0 when the file cannot be opened.
    long pages = 0;
    statm >> pages >> pages;
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Both handlers hold this, so a Bench has to stay at one address.
Bench::Bench(HeadlessGame& game, bool draws) : game_(game), draws_(draws) {
    listening_ += game.frameBegins.connect([this] { began_ = processorMilliseconds(); });
    listening_ += game.frameEnded.connect([this] { endFrame(); });
}

void Bench::endFrame() {
    if (game_.runtime().frameRate() == 0) return;
    // Drawing comes before the clock is read, or its cost would be left out.
    if (draws_) game_.host().screen();
    const double spent = processorMilliseconds() - began_;
    if (spent > kFrameBudget) trace("bench: frame ", game_.frameCount(), " took ", spent, " ms");
    // The slowest frame under the cover is the one that builds the new scene and draws it for the first time.
    if (game_.services().sceneController.loading().onDisplay()) {
        slowestBuild_ = std::max(slowestBuild_, spent);
    } else {
        frames_.push_back(spent);
    }
}

std::string Bench::report() const {
    std::vector<double> sorted = frames_;
    std::ranges::sort(sorted);
    // Nearest rank, rounded up: of 200 frames the 99th percentile is (19800 + 99) / 100 - 1, index
    // 197. The percent must be 1 or more.
    const auto percentile = [&](std::size_t percent) {
        return sorted.empty() ? 0.0 : sorted[(sorted.size() * percent + 99) / 100 - 1];
    };
    return QString::asprintf("frames=%zu median_ms=%.3f p99_ms=%.3f max_ms=%.3f build_ms=%.1f peak_mb=%.0f",
                             sorted.size(), percentile(50), percentile(99), percentile(100), slowestBuild_,
                             peakMegabytes())
        .toStdString();
}

void Bench::writeFrames(const std::string& file) const {
    std::ofstream out(file);
    for (const double frame : frames_) out << frame << '\n';
    out << "build " << slowestBuild_ << '\n';
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace trm
