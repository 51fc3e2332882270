/*
 * Checks how Launch::from builds its settings from the command line, a file given with --config
 * and the settings.yaml of the installed folder, and how it reports options it cannot use.
 */
#include "app/launch.h"

#include <gmock/gmock.h>

#include "support/test_host.h"

namespace trm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Launch, OptionsHoldOverTheGivenFileAndThatOverTheInstalledOne) {
    const TempFolder folder;
    folder.write("settings.yaml", "{maker: {appID: 7, domain: installed}, device: {os: Mine}}");
    folder.write("my.yaml", "{maker: {domain: mine}, ads: {fill: none}, device: {kind: android, language: en}}");

    // The files are merged key by key: os comes from the installed device section although my.yaml
    // has one too. Options win last, so ads none becomes all and android becomes ios.
    const Launch launch = Launch::from({"terumika", "--ads", "all", "--config", folder.path() / "my.yaml",
                                        "--device=ios", "--size", "750x1334", "--data", "save"},
                                       folder.path());

    EXPECT_EQ(launch.settings.maker.appID, 7);
    EXPECT_EQ(launch.settings.maker.domain, "mine");
    EXPECT_EQ(launch.settings.ads.fill, AdFill::all);
    EXPECT_THAT(launch.facts().manufacturer, HasSubstr("iOS"));
    EXPECT_EQ(launch.facts().os, "Mine");
    EXPECT_EQ(launch.facts().language, "en");
    EXPECT_EQ(launch.screen.value().height, 1334);
    EXPECT_EQ(launch.storage, "save");
}

// Each case is passed alone after the program name, so '--size' really has nothing behind it. The
// size cases cover a missing half, a zero width and a height too big for a 32-bit int.
TEST(Launch, ABadOptionIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"--fast", "Unknown option 'fast' (see --help)"},
        {"--size", "Missing value after '--size'"},
        {"--size=640", "--size takes WxH"},
        {"--size=0x1120", "--size takes WxH"},
        {"--size=640x99999999999", "--size takes WxH"},
        {"--device=pc", "--device takes one of: android, ios"},
        {"--ads=", "--ads takes one of"},
        {"--data=", "--data takes a folder"},
        {"--config=none.yaml", "none.yaml: cannot be read"},
        {"stray", "'stray' is not an option"},
    };
    for (const auto& fault : cases) {
        const auto launch = [&] { Launch::from({"terumika", fault.first}, sourceFolder()); };
        // Only part of the message is compared, and exceptions derived from std::exception count
        // too.
        EXPECT_THAT(launch, ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace trm
