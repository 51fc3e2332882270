/*
 * Holds the numbers and names shared with the ad extension: status codes coming in, alignment bits
 * and operation names going out. TamselAdvert switches on the codes and passes the names to the
 * extension as they stand. Both sides must agree on every value, so a changed number or letter
 * breaks the exchange without any compile error.
 */
#pragma once

#include <string_view>

// The words of the publisher's ad extension. The spellings are the extension's own.

namespace trm::TamselPrivateConst {

/// The "what" of a status message.
enum Code {
    // The values are written out so that a new or moved entry cannot shift the others. The enum is
    // unscoped on purpose of use: TamselAdvert compares these names with a plain int in its
    // switch, which a scoped enum would not allow without casts.
    TamselInterstitialClose = 0,
    TamselInterstitialShow = 1,
    TamselInterstitialShowFail = 2,
    TamselInterstitialDidLoad = 3,
    TamselInterstitialLoadFail = 4,
    TamselInterstitialClick = 5,
    TamselVideoClose = 6,
    TamselVideoCilck = 7,
    TamselVideoShow = 8,
    TamselVideoShowFail = 9,
    TamselVideoDidLoad = 10,
    TamselVideoLoadFail = 11,
    TamselVideoRewardSuccess = 12,
    TamselVideoRewardFail = 13,
    TamselBannerDidShow = 14,
    TamselBannerClose = 15,
    TamselBannerDidLoad = 16,
    TamselBannerLoadFail = 17,
    TamselNativeDidShow = 18,
    TamselNativeLoadFail = 19,
    TamselNativeClick = 20,
    TamselNativeStartPlay = 21,
    TamselNativeEndPlay = 22,
    // This code and the next are requests to the application as well as events: TamselAdvert runs
    // the host's functions before it notifies anyone.
    XCodeSendZero = 23,
    XCodeSendSixty = 24,
    presentVC = 25,
    dismissVC = 26,
    TamselSplashDidClick = 27,
    TamselSplashDidClose = 28,
    TamselSplashDidShow = 29,
    InterActivAdsDidload = 30,
    InterActivAdsLoadFail = 31,
    InterActivAdsDidShow = 32,
    InterActivAdsShowFail = 33,
    InterActivAdsDidClick = 34,
    InterActivAdsDidMiss = 35,
    InterActivAdsDidCompleted = 36,
    InterActivAdsRewardSuccess = 37,
    InterActivAdsRewardFail = 38,
    TamselBannerClick = 39,
    // For this code and the next the listener's text comes from a field of their own, not from
    // reward_status.
    TamselOnlinePara_app = 40,
    TamselOnlinePara_unit = 41,
    TamselNativeLoadSuccess = 42,
    // Separate from code 6, the close, though both hand over the reward_status text.
    TamselVideoRewarded = 43,
};

/// Joined by bitwise or.
enum BannerAlign {
    // Each value is a single bit, so one horizontal and one vertical choice combine without loss:
    // 2 | 32 gives 34, bottom centre.
    TamselBannerAlignLeft = 1,
    TamselBannerAlignHorizontalCenter = 2,
    TamselBannerAlignRight = 4,
    TamselBannerAlignTop = 8,
    TamselBannerAlignVerticalCenter = 16,
    TamselBannerAlignBottom = 32,
};

// The text fields reward_status, app_extra and unit_extra are not listed here; TamselAdvert names
// them where it reads them.
constexpr std::string_view KEY_WHAT = "what";
constexpr std::string_view KEY_PARAMST = "params";
constexpr std::string_view KEY_REWARD_NAMET = "name";
constexpr std::string_view KEY_REWARD_TYPET = "typeId";
constexpr std::string_view KEY_REWARD_VALUET = "value";

}  // namespace trm::TamselPrivateConst

namespace trm::TamselFunctions {

// The quoted words are what the extension matches. A constant may be renamed freely, but its
// string may not.
constexpr std::string_view SDK_INIT_GAMENAME = "initSDKWithGameName";
constexpr std::string_view SDK_VERSION = "sdkVersion";
// The START constants for video, interstitial, banner and native carry "load" words, while the
// interactive one really says "start".
constexpr std::string_view TAMSEL_VIDEO_START = "loadVideoWithUnitId";
constexpr std::string_view TAMSEL_VIDEO_ISREADY = "isReadyVideoWithUnitId";
constexpr std::string_view TAMSEL_VIDEO_SHOW = "showVideoWithUnitId";
constexpr std::string_view TAMSEL_INTERSTITIAL_START = "loadInterstitialWithUnitId";
constexpr std::string_view TAMSEL_INTERSTITIAL_ISREADY = "isReadyInterstitialWithUnitId";
constexpr std::string_view TAMSEL_INTERSTITIAL_SHOW = "showInterstitialWithUnitId";
constexpr std::string_view TAMSEL_BANNER_START = "loadBannerWithUnitId";
constexpr std::string_view TAMSEL_BANNER_SETALIGN = "setBannerAlignWithOffset";
constexpr std::string_view TAMSEL_BANNER_SHOW = "showBannerWithUnitId";
constexpr std::string_view TAMSEL_BANNER_HIDE = "hideBanner";
constexpr std::string_view TAMSEL_BANNER_REMOVE = "removeBanner";
constexpr std::string_view TAMSEL_BANNER_ISREADY = "isReadyBannerWithUnitId";
constexpr std::string_view TAMSEL_NATIVE_START = "loadNativeWithUnitId";
constexpr std::string_view TAMSEL_NATIVE_ISREADY = "isReadyNativeWithUnitId";
constexpr std::string_view TAMSEL_NATIVE_SHOW = "showNativeWithUnitId";
constexpr std::string_view TAMSEL_NATIVE_LAYOUT = "layoutWithFrame";
constexpr std::string_view TAMSEL_NATIVE_REMOVE = "removeNative";
constexpr std::string_view TAMSEL_NATIVE_HIDE = "hideNative";
constexpr std::string_view REVEIVE_GAME_GROUP_ID = "receiveGameGroupId";
// The capital J inside the word belongs to the string and must stay.
constexpr std::string_view REVEICE_ADJUST_DATA = "receiveAdJustData";
constexpr std::string_view GET_DEVICE_ID = "getDeviceID";
constexpr std::string_view TAMSEL_SPLASH_SHOW = "showNativeSplash";
constexpr std::string_view TAMSEL_TSLISREADY_IV = "TSLIsReadyIV";
constexpr std::string_view TAMSEL_EVENT_LOG = "tamselEventLog";
constexpr std::string_view INTERACTIVE_INIT_APPID = "initInterActiveWithAppId";
constexpr std::string_view INTERACTIVE_START = "startInterActiveWithUnitId";
constexpr std::string_view INTERACTIVE_SHOW = "showInterActiveWithUnitId";
constexpr std::string_view INTERACTIVE_ISREADY = "isReadyInterActiveAd";
// Sent in reply to status code 23, once the game has been stopped.
constexpr std::string_view TAMSEL_STOP_DISPLAYLINK = "stopDisplayLink";

}  // namespace trm::TamselFunctions
