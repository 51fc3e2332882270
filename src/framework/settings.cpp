/*
 * Fills a Settings object from a YAML file through a tree of Reader functions, each bound by
 * reference to the field it writes. read() builds the tree, parses the file and hands the root to
 * the outermost section(), which looks up each key and passes its value down to the matching
 * Reader. A key absent from the file leaves its field as it was. Values are written as they are
 * met, so a read that throws midway leaves earlier fields changed.
 */
#include "framework/settings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "runtime/content/yaml.h"

namespace trm {
namespace {

using Reader = std::function<void(const Yaml&)>;

std::string textOf(const Yaml& value) {
    // A key written without a value counts as an empty text, so it blanks a default such as the
    // language "ja" and does not keep it.
    if (value.isNull()) return "";
    if (!value.isScalar()) value.fail("expected a text");
    return value.text();
}

Reader text(std::string& target) {
    return [&target](const Yaml& value) { target = textOf(value); };
}

Reader host(std::string& target) {
    return [&target](const Yaml& value) {
        target = textOf(value);
        // These characters would bring in a scheme's slashes, a path, a query, a fragment or a
        // user name. "name:8080" and the empty text pass; the port itself is not checked.
        if (target.find_first_of("/?#@ ") != std::string::npos) value.fail("expected a host: name, or name:port");
    };
}

Reader link(std::string& target) {
    return [&target](const Yaml& value) {
        target = textOf(value);
        // Only the beginning is compared, in lower case. An empty text passes, since it stands for
        // no link.
        if (!target.empty() && !target.starts_with("http://") && !target.starts_with("https://")) {
            value.fail("expected a link that begins with http:// or https://");
        }
    };
}

template <class Integer>
Reader number(Integer& target) {
    return [&target](const Yaml& value) {
        const std::string digits = textOf(value);
        const char* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, target);
        // The whole text must be used up: "12a" stops at the "a" and fails, as do an empty text, a
        // leading "+" and a value too large for the field's type. "3000000000" therefore fails for
        // the int appID, but fits the 64-bit fields. The message leaves out the value, because a
        // secret is read here too.
        if (error != std::errc{} || stop != end) value.fail("expected a whole number");
    };
}

template <std::size_t count>
Reader texts(std::array<std::string, count>& target) {
    return [&target](const Yaml& value) {
        // The exact count also keeps the transform below from writing past the end of the array.
        if (value.list().size() != count) value.fail("expected a list of " + std::to_string(count) + " texts");
        std::ranges::transform(value.list(), target.begin(), textOf);
    };
}

Reader section(std::map<std::string, Reader> readers) {
    return [readers = std::move(readers)](const Yaml& values) {
        for (const auto& [key, value] : values.entries()) {
            const auto reader = readers.find(key);
            // A misspelt key is reported and not skipped. The next line dereferences reader, so it
            // relies on fail() not returning.
            if (reader == readers.end()) value.fail("there is no setting '" + key + "' here");
            reader->second(value);
        }
    };
}

// The lambdas capture the reference parameter by reference, which binds them to the Phone itself.
// They stay valid after this function returns, for as long as that object lives.
Reader section(Settings::Phone& device) {
    return section({
        {"kind",
         [&](const Yaml& value) {
             // The result of oneOf() is cast straight to Kind, so the names must stand in the
             // order of its enumerators.
             device.kind = Settings::Phone::Kind(value.oneOf({"android", "ios"}));
         }},
        {"manufacturer", text(device.manufacturer)},
        {"os", text(device.os)},
        {"runtimeVersion", text(device.runtimeVersion)},
        {"language", text(device.language)},
        {"pushEnvironment",
         [&](const Yaml& value) {
             // Called only to reject other words; the field keeps the text itself.
             value.oneOf({"production", "development"});
             device.pushEnvironment = value.text();
         }},
    });
}

Reader section(Settings::Maker& maker) {
    return section({
        {"domain", host(maker.domain)},
        {"push_domain", host(maker.push_domain)},
        {"appID", number(maker.appID)},
        {"otherApps", texts(maker.otherApps)},
    });
}

Reader section(Settings::Links& links) {
    return section({
        {"LINK_PP", link(links.LINK_PP)},
        {"privacy", link(links.privacy)},
        {"moreGames", link(links.moreGames)},
    });
}

Reader section(Settings::ExtensionIds& ids) {
    return section({
        {"ads", text(ids.ads)},
        {"analytics", text(ids.analytics)},
        {"attribution", text(ids.attribution)},
        {"gameAnalytics", text(ids.gameAnalytics)},
        {"shareAndroid", text(ids.shareAndroid)},
        {"shareIos", text(ids.shareIos)},
    });
}

Reader section(Settings::Ads& ads) {
    return section({
        {"fill",
         [&](const Yaml& value) {
             // The names must follow the order of AdFill's enumerators, because the result is
             // cast.
             ads.fill = AdFill(value.oneOf({"none", "video", "all"}));
         }},
        {"TAMSEL_SDK_APPID", text(ads.TAMSEL_SDK_APPID)},
        {"TAMSEL_SDK_BANNERID", text(ads.TAMSEL_SDK_BANNERID)},
        {"TAMSEL_SDK_INTERID", text(ads.TAMSEL_SDK_INTERID)},
        {"TAMSEL_SDK_REWARDID", text(ads.TAMSEL_SDK_REWARDID)},
        {"TAMSEL_SDK_NATIVEID", text(ads.TAMSEL_SDK_NATIVEID)},
        {"TAMSEL_SDK_SPID", text(ads.TAMSEL_SDK_SPID)},
        {"INIT_KEY_FOR_ANDROID", text(ads.INIT_KEY_FOR_ANDROID)},
        {"INIT_KEY_FOR_IOS", text(ads.INIT_KEY_FOR_IOS)},
    });
}

Reader section(Settings::Analytics& keys) {
    return section({
        {"FIRST_RATE_TOKEN", text(keys.FIRST_RATE_TOKEN)},
        {"INTERSITIAL_SHOW_COUNT_TOKEN", text(keys.INTERSITIAL_SHOW_COUNT_TOKEN)},
        {"VIDEO_SHOW_COUNT_TOKEN", text(keys.VIDEO_SHOW_COUNT_TOKEN)},
        {"NATIVE_SHOW_TOKEN", text(keys.NATIVE_SHOW_TOKEN)},
        {"SECOND_LAUNCH_DAY_TOKEN", text(keys.SECOND_LAUNCH_DAY_TOKEN)},
        {"VIDEO_AND_INTERITIAL_COUNT_TOKEN", text(keys.VIDEO_AND_INTERITIAL_COUNT_TOKEN)},
        {"FINISH_TOKEN", text(keys.FINISH_TOKEN)},
        {"PLAY_10_TOKEN", text(keys.PLAY_10_TOKEN)},
        {"DEVICEINFO_IPHONE_TOKEN", text(keys.DEVICEINFO_IPHONE_TOKEN)},
        {"DEVICEINFO_IPAD_TOKEN", text(keys.DEVICEINFO_IPAD_TOKEN)},
        {"ADJUST_APP_TOKEN", text(keys.ADJUST_APP_TOKEN)},
        {"ADJUST_APP_SECRET", number(keys.ADJUST_APP_SECRET)},
        {"ADJUST_APP_INFO1", number(keys.ADJUST_APP_INFO1)},
        {"ADJUST_APP_INFO2", number(keys.ADJUST_APP_INFO2)},
        {"ADJUST_APP_INFO3", number(keys.ADJUST_APP_INFO3)},
        {"ADJUST_APP_INFO4", number(keys.ADJUST_APP_INFO4)},
        {"GA_gameKey", text(keys.GA_gameKey)},
        {"GA_secretKey", text(keys.GA_secretKey)},
        {"UMENG_APPKEY", text(keys.UMENG_APPKEY)},
        {"BUNDLE_ID", text(keys.BUNDLE_ID)},
    });
}

}  // namespace

void Settings::read(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file);
    // Some platforms let a stream open a directory, hence the second test. The error_code overload
    // keeps that test from throwing a filesystem error in place of ContentError.
    if (!stream || std::filesystem::is_directory(file, ignored)) throw ContentError(file.string(), "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();

    // The readers hold references into this object, so the tree is built for one call and dropped
    // with it.
    const Reader all = section({
        {"device", section(device)},
        {"maker", section(maker)},
        {"links", section(links)},
        {"extensions", section(extensions)},
        {"ads", section(ads)},
        {"analytics", section(analytics)},
    });
    all(Yaml::parse(content.str(), file.string(), 1));
}

}  // namespace trm
