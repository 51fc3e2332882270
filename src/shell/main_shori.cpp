/*
 * Works out the visible area from the screen's shape, then carries the game through suspend and
 * resume. The device's signals drive _chudan() and _active(), which share chudanFlg: the first
 * sets it, stops sound, ads, timers and frames, and puts by the time and the frame rate; the
 * second clears it, reads both back, and either resumes the scene or goes to the title.
 */
#include "shell/main_shori.h"

#include <utility>

#include "data/save/my_sql_lite.h"
#include "framework/my_click_manager.h"
#include "framework/sound/sound_master.h"
#include "runtime/ports/audio.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "services/ads/inter_ad_mc.h"
#include "services/ads/video_rewards_plus.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

constexpr int STAGE_HEIGHT_MAX = 1270;
constexpr int STDX_MAX = -120;
// Half of 1120 - 1270, so the view grows by up to 75 units at the top and as many at the bottom.
constexpr int STDY_MAX = -75;

/// On iOS the running game keeps the screen awake, and mixes its sound with that of other applications.
void takeForeground(Device& device, Audio& audio) {
    if (!device.facts().isIos()) return;
    device.keepScreenAwake(true);
    audio.setAmbient(true);
}

}  // namespace

DisplaySetUp MainShori::_constract(const Platform& platform) {
    constexpr int width = Services::stageWidth;
    constexpr int height = Services::stageHeight;
    Runtime& runtime = platform.runtime;
    runtime.setView({.design = {width, height},
                     .limit = Rect{STDX_MAX, STDY_MAX, width - 2 * STDX_MAX, STAGE_HEIGHT_MAX},
                     .background = Color::rgb(0xfffaf0)});
    takeForeground(platform.device, platform.audio);

    DisplaySetUp display{.fps = runtime.frameRate(), .vNo = platform.device.facts().appVersion};
    // One axis keeps its design size while the other grows. A 1080 x 2160 screen gives a width of
    // 560, raised to 640, and a height of 1280, cut to 1270, so stdY is -75; 1536 x 2048 gives 840
    // x 1120 and a stdX of -100.
    if (!platform.device.facts().isWindows()) {
        const Size screen = runtime.screen();
        display.displayWidth = std::max(width, screen.width * height / screen.height);
        display.displayHeight = std::clamp(screen.height * width / screen.width, height, STAGE_HEIGHT_MAX);
    }
    display.stdX = std::max((width - display.displayWidth) / 2, STDX_MAX);
    display.stdY = std::max((height - display.displayHeight) / 2, STDY_MAX);
    return display;
}

MainShori::MainShori(Services& services, Audio& audio)
    : services_(services), audio_(audio), soundStopper_(services.runtime, [this] { audio_.stopAll(); }) {
    listening_ += services.device.deactivated.connect([this] { _chudan(); });
    listening_ += services.device.activated.connect([this] { _active(); });
    listening_ += services.device.exiting.connect([this] { _exit(); });
}

void MainShori::_chudan() {
    // A second suspend in a row must stop here: it would read the frame rate of 0 set below into
    // fps, and the resume would restore that.
    if (std::exchange(services_.chudanFlg, true)) return;
    if (services_.device.facts().isIos()) services_.device.keepScreenAwake(false);
    services_.adManager._adChudanAll();
    services_.soundMaster.chudanBGM();
    services_.soundMaster.chudanSEAll();
    audio_.stopAll();
    services_.sceneController._chudan();
    services_.so.data["lastAppData"] = nowInSeconds();
    services_.so.flush();
    soundStopper_.subscribe();
    services_.myClickManager.moveTimerStopAll();
    services_.fps = services_.runtime.frameRate();
    services_.runtime.setFrameRate(0);
}

void MainShori::_active(int limitSeconds) {
    AdManager& ads = services_.adManager;
    // A refused resume leaves chudanFlg set, so a later call can still carry it out.
    if (!services_.chudanFlg || ads.auto_active_ng || chudanSystemFlg) return;
    // Comes before the music plays again, as this listener stops all audio.
    soundStopper_.unsubscribe();
    const bool afterVideo = std::exchange(ads.fukki_no_ad, false);
    ads.adNG._fukki();
    if (const auto& fetch = services_.videoRewards.videoNG) fetch->_fukki();
    services_.chudanFlg = false;
    takeForeground(services_.device, audio_);
    services_.runtime.setFrameRate(services_.fps);

    // Read as a real number: seconds since the epoch outgrow 32 bits in 2038.
    const auto last = services_.so.data.find("lastAppData");
    const double leftAt = last == services_.so.data.end() ? 0 : last->second.toNumber();
    // With the default of 900, a player who left at 1000 starts over from 1900 on, but goes on at
    // 1899. After a video the time away does not count, and a save without the entry gives 0 and
    // goes on.
    if (!afterVideo && leftAt != 0 && double(nowInSeconds()) - leftAt >= limitSeconds) return startOver();

    services_.soundMaster.rePlayBGM();
    services_.soundMaster.rePlaySEAll();
    services_.sceneController._active();
    ads._adActiveAll();
    offerResumeInterstitial(afterVideo);
}

void MainShori::startOver() {
    AdManager& ads = services_.adManager;
    ads.interAdMC->clear();
    ads._adStopAll();
    ads.zengamenCnt = 0;
    services_.soundMaster.stopBGM();
    services_.soundMaster.stopSEAll();
    services_.sceneController.toScene(SceneId::TitleScene);
}

void MainShori::offerResumeInterstitial(bool afterVideo) {
    SceneController& controller = services_.sceneController;
    AdManager& ads = services_.adManager;
    // Set back to 0 before any of the returns below, so that a dialog holds off the interstitial
    // of one resume only.
    const bool afterPushDialog = std::exchange(controller.pushCnt, 0) > 0;
    if (afterPushDialog || controller.loading().onDisplay() || ads._is_disp_jishaZengamen() || afterVideo) return;
    if (!ads.interAdMC->getChudanFukkiOn()) return;
    if (Ad* page = ads.interAdMC->ad) page->_onActive();
    if (ads._start_interAdMC()) ads.warapCallInterFunctionStart(false, AdManager::INTER_FUKKI);
    controller.blackObiDisplay();
}

void MainShori::_exit() {
    services_.device.quit();
}

}  // namespace trm
