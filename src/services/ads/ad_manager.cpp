/*
 * Builds the page addresses, owns the resulting ads and passes suspend, resume and stop on to
 * them. It also stores when an interstitial was last seen and which kind is open, for the
 * callbacks given to useInterAdMC(). The video hooks hold back the application's resume on iOS
 * while a video covers it. The ads refer back to this object for the advertising id, the exclusion
 * list and the cover checks, so it has to outlive them.
 */
#include "services/ads/ad_manager.h"

#include <sstream>

#include "framework/my_util.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "runtime/trace.h"
#include "services/ads/ad.h"
#include "services/ads/inter_ad_mc.h"
#include "services/extension.h"

namespace trm {
namespace {

// The value goes in unescaped. Colours are therefore given as bare hex digits, since a "#" would
// begin the address's fragment.
std::string key(std::string_view name, const std::string& value) {
    return "&" + std::string(name) + "=" + value;
}

std::string key(std::string_view name, int value) {
    return key(name, std::to_string(value));
}

/// The first number in a version text like "AND 32,0,0,116"; 0 when there is none.
int majorVersion(const std::string& version) {
    // "AND 32,0,0,116" has its first digit at 4 and the next non-digit at 6, so "32" is cut out.
    // Without a digit the start is clamped to the size, which yields an empty text; npos would
    // make substr() throw.
    const auto start = std::min(version.find_first_of("0123456789"), version.size());
    return toInteger(version.substr(start, version.find_first_not_of("0123456789", start) - start));
}

}  // namespace

// adNG is declared before host_ and so is built first; it must read `host` before that is moved
// away.
AdManager::AdManager(const ServiceContext& context, TamselAdManager& publisher, std::string host, int appID,
                     std::string appPrefix, std::string vNo)
    : adNG(host, context),
      context_(context),
      publisher_(publisher),
      host_(std::move(host)),
      appID_(appID),
      appPrefix_(std::move(appPrefix)),
      vNo_(std::move(vNo)),
      airVer(majorVersion(context.platform.device.facts().runtimeVersion)) {
    // Gives getLastInterSec() a starting point, so that the seconds count from construction and
    // not from the epoch.
    markInterstitial();
}

// Defined here, where Ad and InterAdMC are complete types, as the unique_ptr members need for
// deletion.
AdManager::~AdManager() = default;

// The banner gets a real position at once, so it can start without a placeholder. Pages from
// addParked() stay at -1000, which Ad::_start() refuses.
Ad& AdManager::addFotter() {
    Ad& ad = add("_fotter.php", "", context_.displayWidth, Ad::bannerHeight);
    ad._setOnlyDisplayFotter();
    return ad;
}

Ad& AdManager::addHeader() {
    Ad& ad = add("_header.php", "", context_.displayWidth, Ad::bannerHeight);
    ad._setOnlyDisplayHeader();
    return ad;
}

Ad& AdManager::addRectangle(int width) {
    // Multiplying before dividing keeps the 600 to 500 shape in integers: a width of 300 gives
    // 250, while 300 / 600 first would give 0.
    return addParked("_600_500.php", key("width", width), width, 500 * width / 600);
}

Ad& AdManager::addInFeed(int allWidth, int iconWidth, const std::string& background, const std::string& textColor) {
    const std::string sizes = key("icon_width", iconWidth) + key("all_width", allWidth);
    return addParked("_feed.php", sizes + key("bgcolor", background) + key("textcolor", textColor), allWidth,
                     iconWidth);
}

Ad& AdManager::addNativeWide(int width, const std::string& background, const std::string& textColor) {
    return addParked("_300_180.php", key("width", width) + key("bgcolor", background) + key("textcolor", textColor),
                     width, 90 * width / 150);
}

Ad& AdManager::addIcon(int width, const std::string& background) {
    return addParked("_icon.php", key("width", width) + key("bgcolor", background) + key("icon_no", 1), width, width);
}

// Runs once for each page, so the sizes in the address are those at the time the page was added.
// std::to_string keeps the app id free of the digit grouping a stream's locale could add.
std::string AdManager::pageAddress(std::string_view file, const std::string& extraKeys) const {
    const Size screen = context_.runtime.screen();
    const Size design = context_.runtime.view().design;
    std::ostringstream path;
    path << "/ad/" << appPrefix_ << '/' << appPrefix_ << file << "?app_id=" << std::to_string(appID_)
         << key("c_h", screen.height) << key("c_w", screen.width) << key("s_h", design.height)
         << key("s_w", design.width) << key("d_h", context_.displayHeight) << key("d_w", context_.displayWidth)
         << extraKeys << key("v_no", vNo_) << key("airVer", airVer) << key("platform", "native");
    return MyUtil::serverAddress(host_, path.str());
}

Ad& AdManager::add(std::string_view file, const std::string& extraKeys, int width, int height) {
    const std::string address = pageAddress(file, extraKeys);
    if (USE_TRACE_FLG) trace("AdManager: ", address);
    // reload_sec is read here, so a change affects only pages added later, and a value under 30
    // makes the Ad constructor throw. The vector holds pointers, which keeps the returned
    // references valid as it grows.
    return *adArr.emplace_back(std::make_unique<Ad>(context_, *this, address, reload_sec, width, height));
}

Ad& AdManager::addParked(std::string_view file, const std::string& extraKeys, int width, int height) {
    Ad& ad = add(file, extraKeys, width, height);
    ad._set_position_old(-1000, -1000, width, height);
    return ad;
}

void AdManager::_adChudanAll() {
    for (const auto& ad : adArr) ad->_chudan();
}

void AdManager::_adActiveAll() {
    for (const auto& ad : adArr) ad->_onActive();
}

void AdManager::_adStopAll() {
    for (const auto& ad : adArr) ad->_stop();
}

// The new overlay has no page until its `ad` is set, and _start_interAdMC() answers false until
// then.
void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    interAdMC = std::make_unique<InterAdMC>(context_, *this, publisher_);
    callInterFunctionStart = std::move(start);
    callInterFunctionEnd = std::move(end);
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC && interAdMC->dispFlg;
}

bool AdManager::_start_interAdMC() {
    return interAdMC && interAdMC->_start();
}

void AdManager::_stop_interAdMC() {
    if (interAdMC) interAdMC->_stop();
}

// Both values are remembered because the closing side does not know them:
// wrapCallInterFunctionEnd() hands the same pair to the end callback.
void AdManager::warapCallInterFunctionStart(bool isMovie, int kind) {
    interFlg = isMovie;
    interKubun = kind;
    if (callInterFunctionStart) callInterFunctionStart(isMovie, kind);
}

void AdManager::wrapCallInterFunctionEnd() {
    if (callInterFunctionEnd) callInterFunctionEnd(interFlg, interKubun);
}

void AdManager::markInterstitial() {
    kirikaeCntNow = houchiFPSCntNow = 0;
    lastCMTime = context_.runtime.clock().wallTime() / 1000;
}

// Works on the wall clock in whole seconds, so setting the device's clock shifts the result, even
// below zero.
std::int64_t AdManager::getLastInterSec() const {
    return context_.runtime.clock().wallTime() / 1000 - lastCMTime;
}

void AdManager::_videoStart() {
    // Set before any ad is suspended, since Ad::_chudan() reads it to decide whether to give up
    // its web view.
    fukki_no_ad = true;
    if (context_.platform.device.facts().isIos()) {
        holdResume(true);
        if (lifeCycle.chudan) lifeCycle.chudan();
    }
    if (interAdMC && interAdMC->ad) interAdMC->ad->_chudan();
}

void AdManager::_videoLeft() {
    if (context_.platform.device.facts().runtimeVersion.starts_with("AND")) videoLeft_ = true;
}

void AdManager::_videoEnd() {
    if (!context_.platform.device.facts().isIos()) return;
    // The hold is lifted before active() is called, because a resume refuses while it is on.
    holdResume(false);
    if (!std::exchange(videoLeft_, false) && lifeCycle.active) lifeCycle.active();
}

void AdManager::holdResume(bool hold) {
    // The two flags change together: either one left set would still make a resume refuse.
    auto_active_ng = hold;
    if (lifeCycle.setChudanSystemFlg) lifeCycle.setChudanSystemFlg(hold);
}

}  // namespace trm
