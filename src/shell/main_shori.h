#pragma once

#include <string>

#include "runtime/runtime.h"
#include "shell/services.h"

namespace trm {

class Audio;
struct Platform;

/// What the display set-up finds out. Services tells what each value means.
struct DisplaySetUp {
    int fps = 24;
    int displayWidth = Services::stageWidth;
    int displayHeight = Services::stageHeight;
    int stdX = 0;
    int stdY = 0;
    std::string vNo;
};

/// The application's life cycle: it follows the device through suspend, resume and exit.
class MainShori {
public:
    /// Sets the display and the device up, before any service is made.
    static DisplaySetUp _constract(const Platform& platform);

    MainShori(Services& services, Audio& audio);

    /// Freezes the game, and notes the time.
    void _chudan();
    /// Goes on where the player left off, or starts over at the title after so many seconds away.
    void _active(int limitSeconds = 900);
    void _exit();

    /// Makes a resume refuse.
    bool chudanSystemFlg = false;

private:
    std::int64_t nowInSeconds() const { return services_.runtime.clock().wallTime() / 1000; }
    void startOver();
    void offerResumeInterstitial(bool afterVideo);

    Services& services_;
    Audio& audio_;
    /// Silences whatever a frame starts that still comes after the suspend.
    FrameListener soundStopper_;
    Connections listening_;
};

}  // namespace trm
