#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/event.h"
#include "runtime/ports/web_view.h"
#include "runtime/scheduler.h"
#include "services/service_context.h"

namespace trm {

class AdManager;
class Node;

/// One page of the maker's app server in a web view. It keeps itself loaded and fresh, stays off the screen unless
/// it is started and its page is good, and sends taps on its links to the browser. AdManager makes them.
class Ad : public EventDispatcher {
public:
    static constexpr std::string_view DISPLAY_OK = "DISPLAY_OK";
    static constexpr std::string_view DISPLAY_NG = "DISPLAY_NG";
    static constexpr std::string_view CLICK = "CLICK";
    /// Of the header and footer presets.
    static constexpr int bannerHeight = 100;

    /// With the address "" it never loads. Throws std::invalid_argument for a reload period under 30 s.
    Ad(const ServiceContext& context, AdManager& manager, std::string url, int reloadSeconds, int width, int height);

    /// At the placeholder's rectangle, or else at its own.
    void _start(const Node* placeholder = nullptr);
    void _start_no_reload(const Node* placeholder = nullptr);
    void _stop();
    void _chudan();
    void _onActive();

    void _set_position(const Node& placeholder);
    /// In design units.
    void _set_position_old(int x, int y, int w, int h);

    // The presets: at an edge of the design area (stage) or of the visible area (display).
    void _setOnlyStageHeader();
    void _setOnlyStageFotter();
    void _setOnlyDisplayHeader();
    void _setOnlyDisplayFotter();
    void _setOnlyDisplayBanner(int x);
    // The same, followed by _reload_sec_over().
    void _setStageHeader();
    void _setStageFotter();
    void _setDisplayHeader();
    void _setDisplayFotter();
    void _setDisplayBanner(int x);

    /// Reloads when the page is missing, failed or due.
    void _reload_sec_over();
    void _reload();

    bool is_conmplete() const { return ngFlg == PageState::good && compFlg; }
    bool is_start() const { return StartFlg && is_conmplete(); }
    /// Null while it is disposed of.
    const WebView* view() const { return webView.get(); }

    bool chudanFlg = false;
    /// An ad of kind 0 gives way to the house interstitial.
    int shurui = 0;

private:
    /// `good` is also a load under way.
    enum class PageState { good, failed, unrequested };

    void makeWebView();
    void disposeWebView();
    void moveTo(int x, int y, int w, int h);
    void show();
    void hide() { moveTo(adX, -2000, adW, adH); }
    void park() { moveTo(-1000, -1000, url_width, url_height); }
    void withdraw();
    void fail();
    void place();
    void showUnlessCovered();
    void setBanner(int x, int y);

    void startTick();
    void tick();
    void onCompleted();
    void onFailed();
    void onNavigating(Navigation& navigation);

    const ServiceContext& context_;
    AdManager& manager_;
    const std::string adUrl;
    /// With the random key of the last load.
    std::string adUrl_ram;
    const int url_width;
    const int url_height;
    /// In ticks.
    const int reload_sec;
    int adX = -1000;
    int adY = -1000;
    int adW = 0;
    int adH = 0;
    std::string taraget_name;

    std::unique_ptr<WebView> webView;
    Connections listening_;
    PageState ngFlg = PageState::unrequested;
    bool compFlg = false;
    bool load_chu_flg = false;
    std::int64_t load_time = 0;

    Timer timer_;
    int timerCnt = 0;
    /// From a start to the next stop.
    bool timerFlg = false;
    bool StartFlg = false;
    bool start_reload_flg = true;
};

}  // namespace trm
