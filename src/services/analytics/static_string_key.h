#pragma once

#include <string_view>

/// The fixed words of the publisher's layer. Its tokens, keys and ids are settings: Settings::ads and ::analytics.
namespace trm::StaticStringKey {

// The event names of the second analytics SDK.
constexpr std::string_view REYUN_IPHONE_TOKEN = "event_1";
constexpr std::string_view REYUN_IPAD_TOKEN = "event_2";
constexpr std::string_view REYUN_FIRST_RATE_TOKEN = "event_3";
constexpr std::string_view REYUN_INTERSITIAL_SHOW_COUNT_TOKEN = "event_4";
constexpr std::string_view REYUN_VIDEO_SHOW_COUNT_TOKEN = "event_5";
constexpr std::string_view REYUN_SECOND_LAUNCH_DAY_TOKEN = "event_6";
constexpr std::string_view REYUN_VIDEO_AND_INTERITIAL_COUNT_TOKEN = "event_7";

constexpr std::string_view UMENG_CHANNELID = "Android";
constexpr std::string_view TamselAppName = "特鲁米卡CN";

}  // namespace trm::StaticStringKey
