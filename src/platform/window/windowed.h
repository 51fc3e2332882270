#pragma once

#include <QTimer>
#include <filesystem>
#include <optional>

#include "platform/audio/clocked_audio.h"
#include "platform/audio/openal_speaker.h"
#include "platform/device_facts.h"
#include "platform/installation.h"
#include "platform/qt_graphics.h"
#include "platform/seeded_random.h"
#include "platform/service_ports.h"
#include "platform/window/frame_loop.h"
#include "platform/window/game_window.h"
#include "platform/window/qt_device.h"
#include "platform/window/system_clock.h"
#include "runtime/ports/platform.h"

namespace trm {

struct WindowedOptions {
    std::filesystem::path content = installationFolder() / "content";
    /// In pixels. Without it the window is a phone that fits the desktop.
    std::optional<Size> screen;
    /// Empty for the system's folder for the application's data.
    std::filesystem::path storage;
    DeviceFacts facts = androidFacts();
    StandInSetup standIns;
};

/// The platform that a player meets: a window, the speaker and the real clock. It runs in Qt's event loop.
class Windowed {
public:
    explicit Windowed(const WindowedOptions& options);

    /// What a game is built on.
    Platform& platform() { return platform_; }
    /// Hidden at first.
    GameWindow& window() { return window_; }

private:
    void turn();
    void setAlarm();
    void setInSight(bool inSight);

    SystemClock clock_;
    SeededRandom random_;
    QtGraphics graphics_;
    Runtime runtime_;
    QtDevice device_;
    std::unique_ptr<OpenAlSpeaker> speaker_;
    ClockedAudio audio_;
    ServicePorts ports_;
    Platform platform_ = ports_.platformWith(audio_);

    GameWindow window_{runtime_};
    FrameLoop loop_{runtime_};
    QTimer alarm_;
    Connections listening_;
};

}  // namespace trm
