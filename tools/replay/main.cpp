// Plays the real game from a script, with no window. docs/replay.md describes the commands.
#include <QCommandLineParser>
#include <iostream>

#include "app/launch.h"
#include "common/tool_main.h"
#include "replay/bench.h"
#include "replay/script.h"
#include "runtime/trace.h"

namespace trm {
namespace {

// The defaults for seed and screen are relied on: gameOptions() and play() read both without
// asking whether they were given.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Plays the game from a script. docs/replay.md lists the commands.");
    parser.addHelpOption();
    parser.addPositionalArgument("SCRIPT",
                                 "A file, or - for standard input. A line '# options: ...' in it gives options.");
    parser.addOptions({
        {"stage", "Begin in this stage, instead of at the launch.", "N"},
        {"clip", "Show this clip, instead of the game.", "NAME"},
        {"data", "The folder of the save, instead of a new one.", "DIR"},
        {"seed", "For the game's random numbers and the monkey's.", "N", "1"},
        {{"screen", "size"}, "In pixels.", "WxH", "640x1120"},
        {"device", "The kind of phone.", "android|ios"},
        {"ads", "What the stand-in for the ad network shows.", "none|video|all"},
        {"config", "Read these settings over the installed ones.", "FILE"},
        {"sheet", "Write a contact sheet of the run, or of the span between 'sheet start' and 'sheet stop'.", "FILE"},
        {"bench", "Draw every frame, and print what the frames cost."},
        {"no-cache", "Draw everything from its vectors each time."},
        {"no-draw", "With --bench: only step the frames."},
        {"frame-times", "With --bench: write what each frame cost, a line each, to this file.", "FILE"},
        {"verbose", "Write the diagnostic trace to standard error."},
    });
}

QStringList optionsIn(const std::string& script) {
    QStringList options;
    for (const std::string& word : optionsOf(script)) options.append(QString::fromStdString(word));
    return options;
}

// Wraps the option as a command to reuse its checks: a value of x fails with "'x' is not a whole
// number", and -1 as below 0.
int countIn(const QCommandLineParser& parser, const QString& option) {
    return Command{.words = {option.toStdString(), parser.value(option).toStdString()}}.count(1);
}

GameOptions gameOptions(const QCommandLineParser& parser) {
    // The options that the game has too are the game's to read.
    std::vector<std::string> shared{"replay", "--size", parser.value("screen").toStdString()};
    // These have no default, so an option that was not given adds nothing and is left to Launch. A
    // repeated one is passed on in order, the script's before the command line's.
    for (const char* option : {"data", "device", "ads", "config"}) {
        for (const QString& value : parser.values(option)) {
            shared.insert(shared.end(), {std::string("--") + option, value.toStdString()});
        }
    }
    Launch launch = Launch::from(shared, installationFolder());
    // The maker's servers are not to count a replay as a player.
    if (!parser.isSet("config")) launch.settings.maker = {};
    // The screen can be read without a test, because --size is among the shared arguments in every
    // case.
    return {.data = launch.storage,
            .screen = *launch.screen,
            .seed = std::uint32_t(countIn(parser, "seed")),
            .cached = !parser.isSet("no-cache"),
            .settings = launch.settings};
}

// The order of the steps counts. The bench is made first, so that it sees the scene builds on the
// way to the stage, and the seed is set again only after that way, which may have used up random
// numbers.
void play(const QCommandLineParser& parser, const std::string& script) {
    HeadlessGame game(gameOptions(parser));
    std::optional<Bench> bench;
    if (parser.isSet("bench")) bench.emplace(game, !parser.isSet("no-draw"));
    if (parser.isSet("stage")) game.enterStage(countIn(parser, "stage"));
    // The chances are the same wherever the script begins, and so when another one plays it.
    game.reseed(std::uint32_t(countIn(parser, "seed")));
    if (parser.isSet("clip")) game.enterClip(parser.value("clip").toStdString());
    // The way to the start is not part of the run, so of its costs only the slowest build stays in
    // the report.
    if (bench) bench->forgetFrames();

    Player player(game);
    ScriptRunner runner(player);
    const auto saveSheet = [&] {
        if (parser.isSet("sheet")) runner.sheet().save(parser.value("sheet").toStdString());
    };
    if (parser.isSet("sheet")) runner.sheet().start();
    try {
        runner.run(script, parser.positionalArguments()[0].toStdString());
    } catch (const std::exception&) {
        // The sheet of a failed run shows why it failed.
        saveSheet();
        throw;
    }
    saveSheet();
    // A failed script does not get here, so it prints no costs. --frame-times is looked at only
    // past this point, and so does nothing without --bench.
    if (!bench) return;
    std::cout << bench->report() << '\n';
    if (parser.isSet("frame-times")) bench->writeFrames(parser.value("frame-times").toStdString());
}

// Parses twice: the first pass finds the script, the second adds the options written in it.
// value() gives the last one, so with --seed 5 in the script and --seed 7 on the command line the
// seed is 7.
void run(QStringList arguments) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments);
    if (parser.positionalArguments().size() != 1) throw std::runtime_error("replay takes one script (see --help)");
    // Read once and handed on as text, since standard input cannot be read a second time.
    const std::string script = readScript(parser.positionalArguments()[0].toStdString());
    // The command line comes last, and so holds over the script's own options.
    parser.process(arguments.first(1) + optionsIn(script) + arguments.sliced(1));

    // Declared outside the if so that the connection lasts through play(), and made before it so
    // that the launch is traced too.
    Connection tracing;
    if (parser.isSet("verbose")) tracing = traceLines().connect([](const auto& line) { std::cerr << line << '\n'; });
    play(parser, script);
}

}  // namespace
}  // namespace trm

int main(int argc, char** argv) {
    return trm::runTool([&] { trm::run(QStringList(argv, argv + argc)); });
}
