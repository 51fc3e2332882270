#pragma once

#include <array>
#include <functional>
#include <string>

#include "runtime/lifetime.h"
#include "runtime/scheduler.h"
#include "services/service_context.h"

namespace trm {

class TamselAdvert;
class TamselAnalytics;
class TamselTool;

/// The publisher's four kinds of ad: the bottom banner, the interstitial between plays, the rewarded video and the
/// native ad. It loads and reloads them, pauses the music round the full-screen ones, and reports each show.
class TamselAdManager {
public:
    static constexpr int AdRetryCountMax = 3;

    TamselAdManager(const ServiceContext& context, TamselAdvert& advert, TamselAnalytics& analytics, TamselTool& tool);

    /// Starts the extension, and then the four kinds one after the other.
    void Init();

    void showBanner();
    void hideBanner();

    /// Each of the three readiness tests starts a load when it answers false.
    bool isIntersitialReadyL1();
    /// `closed` runs once, when the interstitial has closed or has failed to show. False while ads are off.
    bool showIntersitial(std::function<void()> closed);

    bool isVideoReady();
    /// False when no video is ready. Otherwise one of the callbacks runs, once, if `owner` still lives by then.
    bool PlayVideo(const std::string& label, std::function<void(bool rewarded)> viewed, const Lifetime& owner,
                   std::function<void()> failed = {});

    bool isNativeReady();
    /// In screen pixels: `runtime.designToScreen().map(placeholder.globalBounds())`.
    void showNative(double x, double y, double w, double h);
    void hideNative();

    /// Reports the cross promotion, where the online parameters ask for it and this is not the first launch.
    void initTamselCross();

    /// Play stands still while this is true.
    bool isInterPlaying = false;
    bool no_ads = false;
    bool nativeAdSwitch = true;

private:
    struct VideoRequest {
        std::function<void(bool)> onAdViewedFunction;
        std::function<void()> onVideoAdPlayFailedFunction;
        std::weak_ptr<const void> owner;
    };

    void save_first_launch();
    void initAdsId();
    /// Counts a failed load, and answers whether to load again.
    static bool retry(int& count);

    void initBanner();
    void initIntersitial();
    void listenForIntersitialEnd();
    void loadIntersitial();
    void intersitialCloseCallback();

    void initReward();
    void reInitFirstReward();
    void switchRewardId();
    void setUpltvListener();
    void showVideo(const std::string& label);
    void VideoCloseCallback(const std::string& rewardStatus);
    void VideoAdPlayedFailed();
    bool soundOn() const;
    void StopSound();
    void ResetSound();

    bool nativeAllowed() const { return nativeAdSwitch && !no_ads; }
    void initNative();
    void reloadNative();

    const ServiceContext& context_;
    TamselAdvert& advert_;
    TamselAnalytics& analytics_;
    TamselTool& tool_;
    std::array<Timer, 4> starts_;

    std::string bannerUnitId;
    std::string intersUnitId;
    std::string videoUnitId;
    std::string videoUnitIdL2;
    std::string nativeUnitId;
    std::string currentRewardId;

    std::function<void()> onInterAdsCloseCallback;
    VideoRequest video_;
    int bannerRetryCount = AdRetryCountMax;
    int intersitialRetryCount = AdRetryCountMax;
    int rewardRetryCount = AdRetryCountMax;
    int nativeRetryCount = AdRetryCountMax;
    bool show_cross = false;
};

}  // namespace trm
