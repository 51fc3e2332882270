// Random play over the whole game for a long while, checking as it goes. docs/replay.md tells how to run it.
#include <QCommandLineParser>
#include <iostream>

#include "common/tool_main.h"
#include "replay/soak.h"
#include "runtime/trace.h"

namespace trm {
namespace {

std::int64_t countOf(const QCommandLineParser& parser, const QString& option) {
    bool ok = false;
    // Separators are dropped first, so "100,000" and "100_000" both give 100000. An empty text,
    // "1.5" and "-1" are refused.
    const qlonglong value = parser.value(option).remove(u',').remove(u'_').toLongLong(&ok);
    if (!ok || value < 0) throw std::runtime_error("--" + option.toStdString() + " takes a whole number");
    return value;
}

/// "18-20,5" is stages 18, 19, 20 and 5.
std::vector<int> stagesOf(const QString& list) {
    std::vector<int> stages;
    // An empty list gives no stages, which the soak takes as all of them.
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = item.split(u'-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.front().toInt(&firstOk);
        const int last = ends.back().toInt(&lastOk);
        // A single number is its own first and last, so "5" is the range 5 to 5. "-3" fails
        // because the part before the dash is empty, and "20-18" because it runs backwards.
        // Whether a stage exists is left to Soak's constructor.
        if (ends.size() > 2 || !firstOk || !lastOk || first > last)
            throw std::runtime_error("--stages takes stage numbers and ranges, such as 18-20,5");
        for (int stageNo = first; stageNo <= last; ++stageNo) stages.push_back(stageNo);
    }
    return stages;
}

void run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the game at random for so many frames, and reports what went wrong.");
    parser.addHelpOption();
    parser.addOptions({
        {"frames", "How many frames to play.", "N", "100000"},
        {"seed", "For the game's random numbers and the soak's own.", "N", "1"},
        {"data", "The folder of the save, instead of a new one.", "DIR"},
        {"stages", "Enters plays of these stages alone, such as 18-20,5.", "LIST"},
        {"verbose", "Write the diagnostic trace to standard error."},
    });
    // Qt ends the program itself here on --help or an unknown option.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) throw std::runtime_error("soak takes only options (see --help)");

    // Declared outside the condition so that it lives until the soak is over.
    Connection tracing;
    if (parser.isSet("verbose")) tracing = traceLines().connect([](const auto& line) { std::cerr << line << '\n'; });
    // The Soak is a temporary, so its game is gone before the summary is written; the report is a
    // copy.
    const SoakReport report = Soak({.frames = countOf(parser, "frames"),
                                    .seed = std::uint32_t(countOf(parser, "seed")),
                                    .data = parser.value("data").toStdString(),
                                    .stages = stagesOf(parser.value("stages"))})
                                  .run();
    // Written and flushed before the throw below, so the findings are out even when the tool ends
    // with an error.
    std::cout << report.summary() << std::flush;
    if (!report.findings.empty()) throw std::runtime_error("the soak found " + std::to_string(report.findings.size()));
}

}  // namespace
}  // namespace trm

int main(int argc, char** argv) {
    // The program's name stays first in the list, as QCommandLineParser expects.
    return trm::runTool([&] { trm::run(QStringList(argv, argv + argc)); });
}
