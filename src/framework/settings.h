#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/ports/ad_fill.h"

namespace trm {

/// What whoever ships the game may change without a rebuild. settings.yaml explains each value, under the same name.
///
/// As it is constructed the game is complete, and nothing leaves the machine.
struct Settings {
    /// An empty fact is that of the kind of phone.
    struct Phone {
        enum class Kind { android, ios };
        Kind kind = Kind::android;
        std::string manufacturer;
        std::string os;
        std::string runtimeVersion;
        std::string language = "ja";
        std::string pushEnvironment = "production";
        bool operator==(const Phone&) const = default;
    } device;

    /// The maker's servers. A host is "name" or "name:port"; while it is empty no request is made of it.
    struct Maker {
        std::string domain;
        std::string push_domain;
        int appID = 1;
        std::array<std::string, 4> otherApps{"app1", "app2", "app3", "app4"};
        bool operator==(const Maker&) const = default;
    } maker;

    /// The publisher's pages. An empty link opens nothing.
    struct Links {
        std::string LINK_PP;
        std::string privacy;
        std::string moreGames;
        bool operator==(const Links&) const = default;
    } links;

    /// The ids under which the native extensions are registered.
    struct ExtensionIds {
        std::string ads = "terumika.ads";
        std::string analytics = "terumika.analytics";
        std::string attribution = "terumika.attribution";
        std::string gameAnalytics = "terumika.game-analytics";
        std::string shareAndroid = "terumika.share.android";
        std::string shareIos = "terumika.share.ios";
        bool operator==(const ExtensionIds&) const = default;
    } extensions;

    struct Ads {
        AdFill fill = AdFill::video;
        std::string TAMSEL_SDK_APPID = "0000000000";
        std::string TAMSEL_SDK_BANNERID = "BANNERID";
        std::string TAMSEL_SDK_INTERID = "INTERSID";
        std::string TAMSEL_SDK_REWARDID = "REWARDID";
        std::string TAMSEL_SDK_NATIVEID = "NATIVEID";
        std::string TAMSEL_SDK_SPID = "SPLASHID";
        std::string INIT_KEY_FOR_ANDROID;
        std::string INIT_KEY_FOR_IOS;
        bool operator==(const Ads&) const = default;
    } ads;

    struct Analytics {
        std::string FIRST_RATE_TOKEN = "rated1";
        std::string INTERSITIAL_SHOW_COUNT_TOKEN = "inter1";
        std::string VIDEO_SHOW_COUNT_TOKEN = "video1";
        std::string NATIVE_SHOW_TOKEN = "native";
        std::string SECOND_LAUNCH_DAY_TOKEN = "day2nd";
        std::string VIDEO_AND_INTERITIAL_COUNT_TOKEN = "shows7";
        std::string FINISH_TOKEN = "finish";
        std::string PLAY_10_TOKEN = "play10";
        std::string DEVICEINFO_IPHONE_TOKEN;
        std::string DEVICEINFO_IPAD_TOKEN;
        std::string ADJUST_APP_TOKEN;
        std::int64_t ADJUST_APP_SECRET = 1;
        std::int64_t ADJUST_APP_INFO1 = 0;
        std::int64_t ADJUST_APP_INFO2 = 0;
        std::int64_t ADJUST_APP_INFO3 = 0;
        std::int64_t ADJUST_APP_INFO4 = 0;
        std::string GA_gameKey;
        std::string GA_secretKey;
        std::string UMENG_APPKEY;
        std::string BUNDLE_ID = "terumika";
        bool operator==(const Analytics&) const = default;
    } analytics;

    bool operator==(const Settings&) const = default;

    /// Takes over the values that the file names, and keeps the others. Throws ContentError, which never quotes a
    /// secret.
    void read(const std::filesystem::path& file);
};

}  // namespace trm
