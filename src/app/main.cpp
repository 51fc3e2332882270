/*
 * Reads the launch first and then either plays or prints the answer, turning any standard
 * exception on the way into one line on standard error and a failing exit code.
 */
#include <QCoreApplication>
#include <iostream>

#include "app/launch.h"
#include "app/root.h"
#include "platform/window/desktop_qt.h"
#include "platform/window/windowed.h"
#include "runtime/trace.h"
#include "services/stand_ins.h"
#include "shell/services.h"

namespace trm {
namespace {

/// Needs no display, so that --help answers anywhere.
Launch readLaunch(int argc, char** argv) {
    // Ends with this function, before play() builds its DesktopQt: Qt allows one application
    // object at a time.
    const QCoreApplication qt(argc, argv);
    return Launch::from({argv, argv + argc}, installationFolder());
}

void play(const Launch& launch) {
    Connection tracing;
    if (launch.verbose) tracing = traceLines().connect([](const std::string& line) { std::cerr << line << '\n'; });

    // Locals are destroyed in reverse, so the game goes before the host whose platform it refers
    // to.
    DesktopQt qt(Launch::program);
    Windowed host({.screen = launch.screen,
                   .storage = launch.storage,
                   .facts = launch.facts(),
                   .standIns = standInSetup(launch.settings)});
    const Main game(host.platform(), launch.settings);
    host.window().setTitle(QString::fromUtf8(Services::appName.data(), Services::appName.size()));
    host.window().show();
    qt.run();
}

}  // namespace
}  // namespace trm

int main(int argc, char** argv) {
    try {
        const trm::Launch launch = trm::readLaunch(argc, argv);
        if (launch.answer.empty()) trm::play(launch);
        std::cout << launch.answer;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // simplified() folds line breaks into spaces, which keeps the message on one line.
        std::cerr << trm::Launch::program << ": " << QString::fromUtf8(error.what()).simplified().toStdString() << '\n';
        return EXIT_FAILURE;
    }
}
