/*
 * Drives the ad SDK's four formats: banner, interstitial, reward video and native. Init() sets the
 * unit ids and then starts the formats one after another on timers; load-failure listeners retry a
 * limited number of times. Showing an interstitial or a video stores the caller's callbacks,
 * pauses the music and waits for a close or show-failure listener, which takes the callbacks out,
 * runs them and resumes the music. Readiness tests are not passive: a negative answer also starts
 * a load.
 */
#include "services/ads/tamsel_ad_manager.h"

#include "data/save/my_sql_lite.h"
#include "framework/settings.h"
#include "framework/sound/sound_master.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "services/ads/tamsel_advert.h"
#include "services/analytics/tamsel_analytics.h"
#include "services/local_store.h"
#include "services/tamsel_tool.h"

namespace trm {

TamselAdManager::TamselAdManager(const ServiceContext& context, TamselAdvert& advert, TamselAnalytics& analytics,
                                 TamselTool& tool)
    : context_(context),
      advert_(advert),
      analytics_(analytics),
      tool_(tool),
      starts_{Timer(context.runtime.scheduler()), Timer(context.runtime.scheduler()),
              Timer(context.runtime.scheduler()), Timer(context.runtime.scheduler())} {}

// initAdsId() has to run before the timers fire, because the delayed starts read the unit ids it
// sets. The starts are spread over 1, 2.5, 4 and 5.5 seconds.
void TamselAdManager::Init() {
    save_first_launch();
    initAdsId();
    starts_[0].start(1000, [this] { initBanner(); });
    starts_[1].start(2500, [this] { initReward(); });
    starts_[2].start(4000, [this] { initNative(); });
    starts_[3].start(5500, [this] { initIntersitial(); });
}

void TamselAdManager::save_first_launch() {
    LocalStore store(context_.platform.smallFiles, "tamsel_first_launch_cross");
    // The first launch finds no 1, writes it and leaves show_cross false; later launches find it,
    // so show_cross is true from the second one on.
    show_cross = store.number("first_launch") == 1;
    if (show_cross) return;
    store.set("first_launch", 1);
    store.flush();
}

void TamselAdManager::initAdsId() {
    const Settings::Ads& ids = context_.settings.ads;
    advert_.sdkInitWithAppId(ids.TAMSEL_SDK_APPID, "0", "default");
    analytics_.Umeng_Event("UparpuInit");
    bannerUnitId = ids.TAMSEL_SDK_BANNERID;
    intersUnitId = ids.TAMSEL_SDK_INTERID;
    // All three reward ids begin equal, so a switch between them asks for the same unit again.
    currentRewardId = videoUnitId = videoUnitIdL2 = ids.TAMSEL_SDK_REWARDID;
    nativeUnitId = ids.TAMSEL_SDK_NATIVEID;
}

// Allows `count` retries, then refuses once and refills. If AdRetryCountMax were 2, the answers
// would be true, true, false, and then true again.
bool TamselAdManager::retry(int& count) {
    if (count-- > 0) return true;
    count = AdRetryCountMax;
    return false;
}

void TamselAdManager::initBanner() {
    if (no_ads) return;
    advert_.setBannerDidLoadListener([this] { showBanner(); });
    advert_.setBannerLoadFailListener([this] {
        // Each retry runs the whole method again, including its no_ads test, so buying out of ads
        // between two tries ends them.
        if (retry(bannerRetryCount)) initBanner();
    });
    advert_.startBannerWithUnitId(bannerUnitId);
    // The tallest phones have a gesture bar along their bottom edge.
    const Size screen = context_.runtime.screen();
    using namespace TamselPrivateConst;
    // Only screens taller than 2:1 get the offset: 1080 by 2400 exceeds 2160 and gets -14, while
    // 1080 by 1920 gets 0.
    advert_.setBannerAlignWithOffset(TamselBannerAlignBottom | TamselBannerAlignHorizontalCenter, 0,
                                     screen.height > 2 * screen.width ? -14 : 0);
}

void TamselAdManager::showBanner() {
    // Tested again because this also runs as the load listener, and no_ads may have been set since
    // the load began.
    if (no_ads) return;
    advert_.showBannerWithUnitId(bannerUnitId);
    analytics_.Umeng_Event("banner_show");
}

// Does not ask no_ads, so a banner already up can still be taken down.
void TamselAdManager::hideBanner() {
    analytics_.Umeng_Event("banner_hide");
    advert_.hideBanner(bannerUnitId);
}

void TamselAdManager::initIntersitial() {
    if (no_ads) return;
    // A good load refills the retries, so that only failures in a row use them up.
    advert_.setInterstitialDidLoadListener([this] { intersitialRetryCount = AdRetryCountMax; });
    advert_.setInterstitialLoadFailListener([this] {
        if (retry(intersitialRetryCount)) loadIntersitial();
    });
    listenForIntersitialEnd();
    loadIntersitial();
}

void TamselAdManager::listenForIntersitialEnd() {
    advert_.setInterstitialCloseListener([this] { intersitialCloseCallback(); });
    // One that never opens never closes, and play would wait for it for ever.
    advert_.setInterstitialShowFailListener([this] { intersitialCloseCallback(); });
}

void TamselAdManager::loadIntersitial() {
    if (!no_ads) advert_.startInterstitialWithUnitId(intersUnitId);
}

bool TamselAdManager::isIntersitialReadyL1() {
    if (advert_.isReadyInterstitial(intersUnitId)) return true;
    loadIntersitial();
    return false;
}

// False means that nothing was shown and `closed` will not be called. Otherwise `closed` runs
// after closing or after a failed show. Readiness is not tested here, so callers ask
// isIntersitialReadyL1() first.
bool TamselAdManager::showIntersitial(std::function<void()> closed) {
    if (no_ads) return false;
    // A readiness test may have loaded this one before initIntersitial() had its turn.
    listenForIntersitialEnd();
    // Stored before the show request, so that a failure reported at once still finds it.
    onInterAdsCloseCallback = std::move(closed);
    isInterPlaying = true;
    analytics_.Umeng_Event("inter_show", "success");
    context_.soundMaster.chudanBGM();
    analytics_.Adjust_Event(context_.settings.analytics.INTERSITIAL_SHOW_COUNT_TOKEN);
    analytics_.Reyun_Event(StaticStringKey::REYUN_INTERSITIAL_SHOW_COUNT_TOKEN);
    analytics_.check2UploadAllAdsTimes();
    advert_.showInterstitialWithUnitId(intersUnitId);
    return true;
}

void TamselAdManager::intersitialCloseCallback() {
    isInterPlaying = false;
    // Taken out before it is called, so it runs once even if a second close or failure report
    // comes in.
    if (const auto closed = std::exchange(onInterAdsCloseCallback, {})) closed();
    // Loads the next one now, so that it can be ready by the time it is wanted.
    loadIntersitial();
    context_.soundMaster.rePlayBGM();
}

// Unlike the other formats this does not look at no_ads, so reward videos are loaded even when ads
// are off. A failure switches the unit before trying again.
void TamselAdManager::initReward() {
    advert_.setVideoLoadFailListener([this] {
        if (!retry(rewardRetryCount)) return;
        switchRewardId();
        initReward();
    });
    advert_.startVideoWithUnitId(currentRewardId);
}

void TamselAdManager::reInitFirstReward() {
    currentRewardId = videoUnitId;
    initReward();
}

void TamselAdManager::switchRewardId() {
    currentRewardId = currentRewardId == videoUnitId ? videoUnitIdL2 : videoUnitId;
}

bool TamselAdManager::isVideoReady() {
    if (advert_.isReadyVideo(currentRewardId)) return true;
    analytics_.Umeng_Event("reward_btn_click", "fail");
    initReward();
    return false;
}

// False means that no video was ready; neither callback runs, but isVideoReady() has started a
// load for a later try. The watch on `owner` drops the callbacks if it is gone by the time the
// video ends.
bool TamselAdManager::PlayVideo(const std::string& label, std::function<void(bool)> viewed, const Lifetime& owner,
                                std::function<void()> failed) {
    setUpltvListener();
    if (!isVideoReady()) return false;
    video_ = {std::move(viewed), std::move(failed), owner.watch()};
    showVideo(label);
    return true;
}

void TamselAdManager::setUpltvListener() {
    advert_.setVideoCloseListener([this](const std::string& status) { VideoCloseCallback(status); });
    advert_.setVideoShowListener([this] { analytics_.designEvent("show video"); });
    advert_.setVideoShowFailListener([this] { VideoAdPlayedFailed(); });
}

void TamselAdManager::showVideo(const std::string& label) {
    analytics_.Umeng_Event("reward_btn_click", "success");
    analytics_.Adjust_Event(context_.settings.analytics.VIDEO_SHOW_COUNT_TOKEN);
    analytics_.Reyun_Event(StaticStringKey::REYUN_VIDEO_SHOW_COUNT_TOKEN);
    analytics_.check2UploadAllAdsTimes();
    advert_.showVideoWithUnitId(currentRewardId, label);
    StopSound();
}

void TamselAdManager::VideoCloseCallback(const std::string& rewardStatus) {
    // Starts the next load before the caller's callback runs, and from the first unit, whichever
    // one the retries had reached.
    reInitFirstReward();
    // Only the status "1" earns the reward; any other close still calls back, with false.
    const bool isVideoReward = rewardStatus == "1";
    analytics_.Umeng_Event("reward_show", isVideoReward ? "success" : "fail");
    // video_ is emptied before the callback, so that a new PlayVideo() made inside it keeps its
    // own request.
    const VideoRequest request = std::exchange(video_, {});
    if (request.onAdViewedFunction && !request.owner.expired()) request.onAdViewedFunction(isVideoReward);
    ResetSound();
}

void TamselAdManager::VideoAdPlayedFailed() {
    const VideoRequest request = std::exchange(video_, {});
    if (request.onVideoAdPlayFailedFunction && !request.owner.expired()) request.onVideoAdPlayFailedFunction();
    ResetSound();
}

bool TamselAdManager::soundOn() const {
    // A nonzero soundNg means sound is off; StopSound() and ResetSound() then leave the music
    // alone, so a video does not start it for a muted player.
    return context_.so.getInt("soundNg") == 0;
}

void TamselAdManager::StopSound() {
    if (soundOn()) context_.soundMaster.chudanBGM();
}

void TamselAdManager::ResetSound() {
    if (soundOn()) context_.soundMaster.rePlayBGM();
}

void TamselAdManager::initNative() {
    if (!nativeAllowed()) return;
    advert_.setNativeLoadFailListerner([this] {
        // The switch is tested before retry(), so failures while it is off use up no retries.
        if (nativeAdSwitch && retry(nativeRetryCount)) reloadNative();
    });
    reloadNative();
}

void TamselAdManager::reloadNative() {
    if (nativeAllowed()) advert_.startNativeWithUnitId(100, 100, nativeUnitId);
}

// When the switch is on but nothing is loaded, the answer is false and a load is started for the
// next call.
bool TamselAdManager::isNativeReady() {
    if (!nativeAdSwitch) return false;
    if (advert_.isReadyNative(nativeUnitId)) return true;
    reloadNative();
    return false;
}

void TamselAdManager::showNative(double x, double y, double w, double h) {
    if (!nativeAllowed()) return;
    // Counts the request, not the display: the event is sent even if no ad is ready, whereas the
    // Adjust event below follows a real show call.
    analytics_.Umeng_Event("native_show");
    if (!isNativeReady()) return;
    advert_.showNativeWithUnidId(toText(x), toText(y), toText(w), toText(h), nativeUnitId);
    analytics_.Adjust_Event(context_.settings.analytics.NATIVE_SHOW_TOKEN);
}

// Asks no switch, so an ad shown earlier can be hidden after native ads are turned off.
void TamselAdManager::hideNative() {
    analytics_.Umeng_Event("native_hide");
    advert_.hideNative(nativeUnitId);
}

void TamselAdManager::initTamselCross() {
    // The default "false" keeps this off until the online parameter says otherwise.
    if (tool_.GetOnlineParam("gmg_switch", "false") == "false") return;
    if (!show_cross || tool_.GetOnlineParam("cross_param", "").empty()) return;
    analytics_.Umeng_Event("gmg_show_succ");
    // Cleared so that later calls return early and the event is not sent again.
    show_cross = false;
}

}  // namespace trm
