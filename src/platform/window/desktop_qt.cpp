#include "platform/window/desktop_qt.h"

#include <QFontDatabase>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "runtime/trace.h"

namespace trm {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const bool noDisplay = message.contains(u"platform plugin") || message.contains(u"no screens");
        std::cerr << QCoreApplication::applicationName().toStdString() << ": "
                  << (noDisplay ? "cannot open a window: no display answers (see DISPLAY)"
                                : message.simplified().toStdString())
                  << '\n';
        std::_Exit(EXIT_FAILURE);  // or Qt would abort
    }
    // The runtime folder is nothing that the game uses, and the trace belongs to the main thread.
    if (message.contains(u"XDG_RUNTIME_DIR") || std::this_thread::get_id() != kMainThread) return;
    trace("Qt: ", message.toStdString());
}

/// Runs before Qt starts, and answers the count of its arguments: it gets none of the game's.
int& prepare(const char* name) {
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    qInstallMessageHandler(onQtMessage);
    static int count = 1;
    return count;
}

char** argumentsOf(const char* name) {
    static std::string program = name;
    static char* arguments[] = {program.data(), nullptr};
    return arguments;
}

}  // namespace

DesktopQt::DesktopQt(const char* name) : QGuiApplication(prepare(name), argumentsOf(name)) {
    // Qt would draw every word as a row of boxes.
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        throw std::runtime_error("no Japanese typeface is installed (the game is made for Noto Sans CJK)");
    }
}

void DesktopQt::run() {
    if (!failure_) {
        running_ = true;
        exec();
        running_ = false;
    }
    if (failure_) std::rethrow_exception(failure_);
}

bool DesktopQt::notify(QObject* receiver, QEvent* event) {
    if (std::this_thread::get_id() != kMainThread) return QGuiApplication::notify(receiver, event);
    // What has failed half-way is not given the events that were still waiting.
    if (failure_ && running_) return false;
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        if (!failure_) failure_ = std::current_exception();
        exit(EXIT_FAILURE);
        return false;
    }
}

}  // namespace trm
