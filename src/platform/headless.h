#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/audio/silent_audio.h"
#include "platform/device_facts.h"
#include "platform/headless_device.h"
#include "platform/installation.h"
#include "platform/qt_graphics.h"
#include "platform/seeded_random.h"
#include "platform/service_ports.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"

class QGuiApplication;

namespace trm {

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    std::int64_t now() const override { return now_; }
    std::int64_t wallTime() const override { return launch_ + now_; }

    void advanceTo(std::int64_t time) { now_ = std::max(now_, time); }
    void setWallTime(std::int64_t time) { launch_ = time - now_; }

private:
    std::int64_t now_ = 0;
    std::int64_t launch_ = 1'775'000'000'000;
};

struct HeadlessOptions {
    std::filesystem::path content = installationFolder() / "content";
    Size screen{640, 1120};
    std::uint32_t seed = 1;
    bool cached = true;
    /// Empty for a new folder that goes away with the host.
    std::filesystem::path storage;
    std::filesystem::path installation = installationFolder();
    DeviceFacts facts = androidFacts();
    StandInSetup standIns;
};

/// The real runtime and the real drawing, with no window or speaker and on a virtual clock: for tools and tests.
class Headless {
public:
    explicit Headless(const HeadlessOptions& options);

    VirtualClock clock;
    SeededRandom random;
    QtGraphics graphics;
    Runtime runtime;
    SilentAudio audio;
    HeadlessDevice device;
    ServicePorts ports;
    /// What a game is built on.
    Platform platform = ports.platformWith(audio);
    /// The virtual clock would outrun any server, so it stands still for up to this long after each request.
    std::chrono::milliseconds networkPatience{5000};

    /// Lets frames' worth of time pass. While the frame rate is 0 the time passes, at the usual rate, without them.
    void frames(int count = 1);
    /// Lets time pass with no frame. Timers run at their own moments.
    void sleep(std::int64_t milliseconds);
    /// Presses and releases, with no frame between.
    void tap(Point point);
    /// Draws the screen. The picture is in pixels, and is drawn over by the next call.
    const Picture& screen();

private:
    Picture surface_;
    /// The part of a millisecond that the frames so far have left over.
    double carried_ = 0;
};

/// A Qt application that needs no display. The main() of a tool or a test holds one.
class HeadlessQt {
public:
    HeadlessQt();
    ~HeadlessQt();

private:
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace trm
