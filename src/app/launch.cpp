/*
 * Builds the Launch in layers, each over the one before: the installed settings, the --config
 * files, then the options --device and --ads. Help and version leave early with only the answer
 * filled. Bad options go through refuse(), whose exception ends the reading. Once the Launch is
 * built, facts() lays the phone's settings over the built-in facts of the chosen platform.
 */
#include "app/launch.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "platform/device_facts.h"

namespace trm {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 4096;

[[noreturn]] void refuse(const QString& reason) {
    throw std::invalid_argument(reason.toStdString() + " (see --help)");
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("A puzzle game: help a bashful schoolboy through 31 everyday situations.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
        {"data", "Keep the save in DIR, instead of ~/.local/share/terumika.", "DIR"},
        {"size", "The window's size in pixels, like 640x1120.", "WxH"},
        {"device", "The kind of phone that the game takes itself to run on.", "android|ios"},
        {"ads", "What the stand-in for the ad network shows: nothing, the video that unlocks hints, or every kind.",
         "none|video|all"},
        {"config", "Read FILE over the installed settings.yaml.", "FILE"},
        {"verbose", "Write the diagnostic trace to standard error."},
    });
}

Size sizeIn(const QString& text) {
    const auto sides = QRegularExpression("^([0-9]+)x([0-9]+)$").match(text);
    const Size size{sides.captured(1).toInt(), sides.captured(2).toInt()};
    // Text that does not match gives empty captures, and those, like numbers too large for an int,
    // convert to 0. The range check thus refuses them too.
    if (std::min(size.width, size.height) < kShortestSide || std::max(size.width, size.height) > kLongestSide) {
        refuse(QString("--size takes WxH, each from %1 to %2").arg(kShortestSide).arg(kLongestSide));
    }
    return size;
}

/// `words` are in the order of the enumerators.
template <class Choice>
void choose(Choice& choice, const QCommandLineParser& parser, const QString& option, const QStringList& words) {
    // An option that is not given leaves what the settings files chose.
    if (!parser.isSet(option)) return;
    const auto index = words.indexOf(parser.value(option));
    if (index < 0) refuse("--" + option + " takes one of: " + words.join(", "));
    // The position is the enumerator's value: "video" in none, video, all gives 1. Reordering
    // either list alone would change the meaning.
    choice = Choice(index);
}

}  // namespace

Launch Launch::from(const std::vector<std::string>& arguments, const std::filesystem::path& installation) {
    QStringList words;
    for (const std::string& argument : arguments) words += QString::fromStdString(argument);
    QCommandLineParser parser;
    describe(parser);
    // The last character of the parser's message is cut because refuse() carries the sentence on.
    if (!parser.parse(words)) refuse(parser.errorText().chopped(1));
    if (!parser.positionalArguments().isEmpty()) refuse("'" + parser.positionalArguments()[0] + "' is not an option");

    // Both answers return before any settings file is read, so a missing or broken one cannot stop
    // them.
    if (parser.isSet("help")) return {.answer = parser.helpText().toStdString()};
    if (parser.isSet("version")) return {.answer = std::string(program) + " " + androidFacts().appVersion + "\n"};

    Launch launch{.storage = parser.value("data").toStdString(), .verbose = parser.isSet("verbose")};
    // An empty path already stands for the system's choice, so an empty --data would otherwise
    // pass unnoticed.
    if (parser.isSet("data") && launch.storage.empty()) refuse("--data takes a folder");
    if (parser.isSet("size")) launch.screen = sizeIn(parser.value("size"));
    launch.settings.read(installation / "settings.yaml");
    for (const QString& file : parser.values("config")) launch.settings.read(file.toStdString());
    choose(launch.settings.device.kind, parser, "device", {"android", "ios"});
    choose(launch.settings.ads.fill, parser, "ads", {"none", "video", "all"});
    return launch;
}

DeviceFacts Launch::facts() const {
    const Settings::Phone& phone = settings.device;
    DeviceFacts facts = phone.kind == Settings::Phone::Kind::ios ? iosFacts() : androidFacts();
    // An empty setting means "not set" and keeps the platform's own fact.
    const auto take = [](std::string& fact, const std::string& setting) {
        if (!setting.empty()) fact = setting;
    };
    take(facts.manufacturer, phone.manufacturer);
    take(facts.os, phone.os);
    take(facts.runtimeVersion, phone.runtimeVersion);
    take(facts.language, phone.language);
    take(facts.pushEnvironment, phone.pushEnvironment);
    return facts;
}

}  // namespace trm
