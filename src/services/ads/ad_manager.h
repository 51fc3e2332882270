#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/ad_ng.h"

namespace trm {

class Ad;
class InterAdMC;
class TamselAdManager;

/// The maker's own advertising: the web-view ads, their exclusion list and the house interstitial. It also keeps the
/// books on every interstitial, the publisher's included.
class AdManager {
public:
    /// What brought an interstitial up.
    enum InterKind { INTER_HOUCHI = 1, INTER_FUKKI = 2, INTER_SCENE_COVERED = 3, INTER_SCENE_UNCOVERED = 4 };
    /// `isMovie` is true for the publisher's interstitial, and false for the house one.
    using InterCallback = std::function<void(bool isMovie, int kind)>;

    /// The application's life cycle, for the video hooks.
    struct LifeCycle {
        /// Sets the system-suspend flag, which makes a resume refuse.
        std::function<void(bool)> setChudanSystemFlg;
        std::function<void()> chudan;
        std::function<void()> active;
    };

    /// Asks for the exclusion list at once. `host` may be "", and then nothing is ever requested.
    AdManager(const ServiceContext& context, TamselAdManager& publisher, std::string host, int appID,
              std::string appPrefix, std::string vNo);
    ~AdManager();

    /// Each makes a page, which lives as long as the manager. All but the first two start with a placeholder only.
    Ad& addFotter();
    Ad& addHeader();
    Ad& addRectangle(int width = 600);
    Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& background = "FFFFFF",
                  const std::string& textColor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& background = "000000",
                      const std::string& textColor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& background = "000000");

    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();
    /// True once any page has loaded well.
    bool sinsaCheck() const { return checkOKFlg; }

    /// Makes `interAdMC`.
    void useInterAdMC(InterCallback start, InterCallback end);
    bool _is_disp_interAdMC() const;
    bool _start_interAdMC();
    void _stop_interAdMC();

    void warapCallInterFunctionStart(bool isMovie, int kind);
    void wrapCallInterFunctionEnd();
    /// An interstitial has just been seen: the scene changes, the seconds and the idle frames count from now.
    void markInterstitial();
    std::int64_t getLastInterSec() const;
    int getLastInterChangeCnt() const { return kirikaeCntNow; }

    // This game has neither a house full-screen ad nor a house wall. The wall's three pictures are given by name.
    void useJishaZengamen(double /*backgroundAlpha*/ = 0.6) {}
    void useJishaWall(std::string_view /*background*/, std::string_view /*closeButton*/, std::string_view /*title*/) {}
    bool _is_disp_jishaZengamen() const { return false; }
    bool _is_disp_jishaWall() const { return false; }
    void _start_jishaZengamen() {}
    void _stop_jishaZengamen() {}
    void _start_jishaWall() {}
    void _stop_jishaWall() {}

    // For a video network that takes the application off the screen.
    void _videoStart();
    void _videoLeft();
    void _videoEnd();
    LifeCycle lifeCycle;

    AD_NG adNG;
    /// Null before useInterAdMC().
    std::unique_ptr<InterAdMC> interAdMC;
    int reload_sec = 60;
    /// The advertising id, sent with every page load.
    std::string ad_id;
    bool checkOKFlg = false;

    /// Seconds since the epoch.
    std::int64_t lastCMTime = 0;
    /// Scene changes since the last interstitial.
    int kirikaeCntNow = 0;
    /// The house full-screen ad is asked for only while this is 0.
    int zengamenCnt = 0;
    // The house interstitial's switches: at a scene change, after a resume, and when idle.
    bool sceneChangeOn = true;
    bool chudanFukkiOn = true;
    bool houchiOn = true;
    int houchiFPSCntMax = 0;
    int houchiFPSCntNow = 0;
    /// The next resume shows no interstitial, and a suspend until then disposes of the web views.
    bool fukki_no_ad = false;
    /// Makes a resume refuse.
    bool auto_active_ng = false;
    bool USE_TRACE_FLG = false;

private:
    std::string pageAddress(std::string_view file, const std::string& extraKeys) const;
    Ad& add(std::string_view file, const std::string& extraKeys, int width, int height);
    Ad& addParked(std::string_view file, const std::string& extraKeys, int width, int height);
    void holdResume(bool hold);

    const ServiceContext& context_;
    TamselAdManager& publisher_;
    const std::string host_;
    const int appID_;
    const std::string appPrefix_;
    const std::string vNo_;
    const int airVer;
    std::vector<std::unique_ptr<Ad>> adArr;
    InterCallback callInterFunctionStart;
    InterCallback callInterFunctionEnd;
    bool interFlg = false;
    int interKubun = 0;
    bool videoLeft_ = false;
};

}  // namespace trm
