/*
 * Takes one web-view page through loading, showing and refreshing. A load sets ngFlg to good while
 * compFlg is still false; onCompleted() sets compFlg, and the page comes on the screen only when
 * both hold and StartFlg is set. Showing and hiding just move the viewport, so a hidden page stays
 * loaded. A repeating timer counts timerCnt up towards the next reload; it stops itself while the
 * application is suspended, and _onActive() starts it again.
 */
#include "services/ads/ad.h"

#include <stdexcept>

#include "framework/my_util.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "services/address.h"
#include "services/ads/ad_manager.h"

namespace trm {
namespace {

// The reload period is kept in whole ticks, rounded down: 60 s is 6 ticks, and 45 s is 4, which
// reloads after 40 s.
constexpr int tickSeconds = 10;
/// A load that is older than this may be given up for a new one.
constexpr std::int64_t loadGraceMs = 5000;
constexpr std::string_view perLoadKey = "&xram=";

bool contains(const std::string& text, std::string_view piece) {
    return text.find(piece) != std::string::npos;
}

/// A server's error page may come with a good status.
bool isErrorTitle(const std::string& title) {
    // An ad page therefore needs a title, and one without "404" or "Not" anywhere in it; the match
    // is case-sensitive.
    return title.empty() || contains(title, "404") || contains(title, "Not") || contains(title, "ページが");
}

}  // namespace

Ad::Ad(const ServiceContext& context, AdManager& manager, std::string url, int reloadSeconds, int width, int height)
    : context_(context),
      manager_(manager),
      adUrl(std::move(url)),
      url_width(width),
      url_height(height),
      reload_sec(reloadSeconds / tickSeconds),
      timer_(context.runtime.scheduler()) {
    if (reloadSeconds < 30) throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    makeWebView();
}

// The rectangle is set first, because the check after it refuses an ad still at its initial or
// parked -1000. Small negative positions pass, since the visible area may begin outside the design
// area. A load already under way is left alone: onCompleted() shows the page when it arrives.
void Ad::_start(const Node* placeholder) {
    if (placeholder) _set_position(*placeholder);
    if (adX < -200 || adY < -200 || adW < 1 || adH < 1) return trace("AD WARNING: no place to start in ", taraget_name);
    StartFlg = start_reload_flg = true;

    if (is_conmplete()) {
        if (chudanFlg)
            withdraw();
        else
            showUnlessCovered();
    } else if (ngFlg != PageState::good) {
        if (!webView) makeWebView();
        _reload();
    }
    timerFlg = true;
    startTick();
}

void Ad::_start_no_reload(const Node* placeholder) {
    _start(placeholder);
    // This has to follow _start(), which sets the flag. From here on tick() reloads only a page
    // that is not good.
    start_reload_flg = false;
}

void Ad::_stop() {
    StartFlg = chudanFlg = timerFlg = false;
    withdraw();
}

void Ad::_chudan() {
    // Without its view the page counts as unrequested, so _onActive() makes a new view and, if the
    // ad is started, place() loads it again.
    if (manager_.fukki_no_ad) disposeWebView();
    withdraw();
    // Only an ad between its start and its stop is marked; the mark keeps a load that completes
    // meanwhile off the screen.
    if (timerFlg) chudanFlg = true;
}

void Ad::_onActive() {
    chudanFlg = false;
    if (!webView) makeWebView();
    place();
    if (timerFlg) startTick();
}

void Ad::_set_position(const Node& placeholder) {
    taraget_name = placeholder.name();
    const Point origin = placeholder.localToGlobal({});
    _set_position_old(int(origin.x), int(origin.y), int(placeholder.width()), int(placeholder.height()));
}

void Ad::_set_position_old(int x, int y, int w, int h) {
    std::tie(adX, adY, adW, adH) = std::tie(x, y, w, h);
    if (w != url_width || h != url_height)
        trace("AD WARNING: ", taraget_name, " is ", w, 'x', h, ", its page ", url_width, 'x', url_height);
    if (is_start() && !chudanFlg)
        show();
    else
        hide();
}

void Ad::_setOnlyStageHeader() {
    setBanner(0, 0);
}

void Ad::_setOnlyStageFotter() {
    setBanner(0, context_.runtime.view().design.height - bannerHeight);
}

void Ad::_setOnlyDisplayHeader() {
    const Size design = context_.runtime.view().design;
    // The visible area is centred on the design area, so a larger one starts at a negative offset:
    // 640 design units against 720 visible give x = -40.
    setBanner((design.width - context_.displayWidth) / 2, (design.height - context_.displayHeight) / 2);
}

void Ad::_setOnlyDisplayFotter() {
    _setOnlyDisplayBanner((context_.runtime.view().design.width - context_.displayWidth) / 2);
}

void Ad::_setOnlyDisplayBanner(int x) {
    // Half the sum of the heights is the bottom edge of the centred visible area: 960 and 1136
    // give 1048, so the banner starts at 948.
    setBanner(x, (context_.runtime.view().design.height + context_.displayHeight) / 2 - bannerHeight);
}

void Ad::_setStageHeader() {
    _setOnlyStageHeader();
    _reload_sec_over();
}

void Ad::_setStageFotter() {
    _setOnlyStageFotter();
    _reload_sec_over();
}

void Ad::_setDisplayHeader() {
    _setOnlyDisplayHeader();
    _reload_sec_over();
}

void Ad::_setDisplayFotter() {
    _setOnlyDisplayFotter();
    _reload_sec_over();
}

void Ad::_setDisplayBanner(int x) {
    _setOnlyDisplayBanner(x);
    _reload_sec_over();
}

void Ad::setBanner(int x, int y) {
    _set_position_old(x, y, context_.displayWidth, bannerHeight);
}

void Ad::_reload_sec_over() {
    if (ngFlg != PageState::good || timerCnt >= reload_sec) _reload();
}

void Ad::_reload() {
    // The count restarts even if nothing can be loaded, so an ad without a view or address is not
    // due again at the next tick.
    timerCnt = 0;
    if (!webView || adUrl.empty()) return;
    const std::int64_t now = context_.runtime.clock().now();
    if (load_chu_flg) {
        // A young load is left to finish; an older one is stopped and replaced.
        if (now - load_time < loadGraceMs) return;
        webView->stop();
    }
    // A load under way counts as good but not complete, which keeps _start() and place() from
    // asking for it a second time.
    ngFlg = PageState::good;
    compFlg = false;
    // The address already has a query, so the keys are appended with "&". The result is kept
    // because onNavigating() compares the view's location with it.
    adUrl_ram = adUrl + std::string(perLoadKey) + std::to_string(context_.runtime.random().between(1, 1000)) +
                "&ad_id=" + manager_.ad_id;
    load_time = now;
    load_chu_flg = webView->load(adUrl_ram);
    if (!load_chu_flg) fail();
}

void Ad::makeWebView() {
    webView = context_.platform.webViews.create();
    listening_ += webView->completed.connect([this] { onCompleted(); });
    listening_ += webView->failed.connect([this] { onFailed(); });
    listening_ += webView->navigating.connect([this](Navigation& navigation) { onNavigating(navigation); });
    park();
}

void Ad::disposeWebView() {
    // The connections go before the view, so that no handler is called while it is being
    // destroyed.
    listening_.clear();
    webView.reset();
    ngFlg = PageState::unrequested;
    compFlg = load_chu_flg = false;
}

void Ad::moveTo(int x, int y, int w, int h) {
    // Without a view nothing moves, but adX to adH keep the rectangle for the next show().
    if (webView) webView->setViewport({1.0 * x, 1.0 * y, 1.0 * w, 1.0 * h});
}

void Ad::show() {
    moveTo(adX, adY, adW, adH);
    dispatch(DISPLAY_OK);
}

void Ad::withdraw() {
    hide();
    dispatch(DISPLAY_NG);
}

void Ad::fail() {
    ngFlg = PageState::failed;
    withdraw();
}

void Ad::place() {
    if (is_start()) return show();
    park();
    if (StartFlg && ngFlg != PageState::good) _reload();
}

void Ad::showUnlessCovered() {
    // _chudan() rather than a plain hide marks a running ad as suspended, so it stays away until
    // _onActive().
    if (manager_._is_disp_jishaZengamen() || manager_._is_disp_jishaWall() ||
        (shurui == 0 && manager_._is_disp_interAdMC()))
        _chudan();
    else
        show();
}

void Ad::startTick() {
    if (!timer_.running()) timer_.repeat(tickSeconds * 1000, [this] { tick(); });
}

void Ad::tick() {
    // Nothing is counted during a suspend, so time spent in the background does not make a page
    // due.
    if (context_.chudanFlg) return timer_.stop();
    ++timerCnt;
    if (!webView) return;
    // A failed page is tried again at each tick, started or not. A good one waits for its full
    // period, and then reloads only while started and not started by _start_no_reload().
    const bool due = StartFlg && timerCnt >= reload_sec && (start_reload_flg || ngFlg != PageState::good);
    if (ngFlg == PageState::failed || due) _reload();
}

void Ad::onCompleted() {
    load_chu_flg = false;
    // A completion can still arrive after the load was reported as failed; it must not turn the
    // page good.
    if (ngFlg == PageState::failed) return hide();
    const std::string title = webView->title();
    // A page that is already complete may report again without a title. Passing that on would make
    // isErrorTitle() fail a good page.
    if (compFlg && title.empty()) return;
    if (isErrorTitle(title)) return fail();

    manager_.checkOKFlg = compFlg = true;
    ngFlg = PageState::good;
    if (StartFlg && !chudanFlg)
        showUnlessCovered();
    else
        withdraw();
}

void Ad::onFailed() {
    load_chu_flg = false;
    // A failure reported after completion leaves the good page up.
    if (!is_conmplete()) fail();
}

void Ad::onNavigating(Navigation& navigation) {
    const std::string& target = navigation.target;
    if (!isWebAddress(target)) {
        navigation.cancelled = true;
        return;
    }
    const auto exclusions = manager_.adNG.get_ng_list();
    const auto keepsInside = [&](const std::string& entry) {
        // Entries come untrimmed, and an empty piece would be found in every address, so blank
        // entries are skipped.
        const std::string piece = MyUtil::trim(entry);
        return !piece.empty() && contains(target, piece);
    };
    // With no list at all, links stay inside the view, as they do for a listed address.
    if (exclusions.empty() || std::ranges::any_of(exclusions, keepsInside)) return;

    // Only a link on the ad's own page leaves for the browser, and not one back to that page.
    const bool onOwnPage = compFlg && isSameAddress(webView->location(), adUrl_ram);
    // The page's own address is compared with and without the random key, so a reload of either
    // form is not taken for a tap.
    if (!onOwnPage || isSameAddress(target, adUrl_ram) || isSameAddress(target, adUrl)) return;
    navigation.cancelled = true;
    dispatch(CLICK);
    context_.platform.device.openLink(target);
}

}  // namespace trm
