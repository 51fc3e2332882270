/*
 * Reads small YAML texts through Settings and compares the whole result with the defaults, or the
 * error with the place it should name. A fault must arrive as a ContentError that starts with the
 * file and, where there is one, the line.
 */
#include "framework/settings.h"

#include <gmock/gmock.h>

#include "runtime/content/content_error.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Goes through a real file, so that errors carry the name my.yaml. The folder lasts only for the
// call; the settings are returned by value.
Settings after(const std::string& yaml) {
    const TempFolder folder;
    folder.write("my.yaml", yaml);
    Settings settings;
    settings.read(folder.path() / "my.yaml");
    return settings;
}

// A default changed in the code must be changed in the shipped file as well, and the other way
// round.
TEST(Settings, TheShippedFileStatesTheDefaults) {
    Settings settings;
    settings.read(sourceFolder() / "settings.yaml");
    EXPECT_TRUE(settings == Settings{});
}

TEST(Settings, AFileChangesOnlyWhatItNames) {
    Settings expected;
    EXPECT_TRUE(after("") == expected);

    expected.device.kind = Settings::Phone::Kind::ios;
    expected.maker.domain = "localhost:8080";
    expected.maker.otherApps = {"a", "b", "c", "d"};
    expected.ads.fill = AdFill::none;
    // Written without quotes in the file, yet kept as text with its leading zeros. The number
    // below it does not fit in 32 bits.
    expected.ads.TAMSEL_SDK_APPID = "0012345678";
    expected.analytics.ADJUST_APP_INFO1 = 9'876'543'210;
    expected.analytics.FINISH_TOKEN = "";
    EXPECT_TRUE(after(R"(
device: {kind: ios}
maker: {domain: "localhost:8080", otherApps: [a, b, c, d]}
ads: {fill: none, TAMSEL_SDK_APPID: 0012345678}
analytics:
  ADJUST_APP_INFO1: 9876543210
  FINISH_TOKEN:
)") == expected);
}

TEST(Settings, AFaultIsReportedWithItsFileAndLine) {
    // Lines count from 1. Cases that end after the line number check the place and leave the
    // wording open.
    const std::pair<std::string, std::string> cases[] = {
        {"maker:\n  domian: x", "my.yaml:2: there is no setting 'domian' here"},
        {"maker:\n  domain: http://x/", "my.yaml:2: expected a host"},
        {"maker:\n  appID: 99999999999", "my.yaml:2: expected a whole number"},
        {"maker:\n  otherApps: [a]", "my.yaml:2: expected a list of 4"},
        {"links:\n  privacy: file:///etc/passwd", "my.yaml:2: expected a link"},
        {"\nads: {fill: some}", "my.yaml:2: "},
        {"ads: {fill", "my.yaml:1: "},
        {"just words", "my.yaml:1: "},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { after(fault.first); }, ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
    // EndsWith shows that the message stops before the rejected value, so a mistyped token is not
    // repeated in it.
    EXPECT_THAT([] { after("analytics: {ADJUST_APP_INFO1: 12secret}"); },
                ThrowsMessage<ContentError>(EndsWith("my.yaml:1: expected a whole number")));
    EXPECT_THAT([] { Settings().read("nowhere.yaml"); }, ThrowsMessage<ContentError>("nowhere.yaml: cannot be read"));
}

}  // namespace
}  // namespace trm
