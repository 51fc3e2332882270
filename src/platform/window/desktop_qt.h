#pragma once

#include <QGuiApplication>
#include <exception>

namespace trm {

/// The Qt application of a game with a window. Qt's own messages go to the trace; when it cannot go on, as without a
/// display, the process ends with one line.
class DesktopQt final : public QGuiApplication {
public:
    /// Throws when there is no typeface to write Japanese in.
    explicit DesktopQt(const char* name);

    /// Runs the event loop until the application quits. What an event's handler throws ends it, and is thrown from
    /// here.
    void run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::exception_ptr failure_;
    bool running_ = false;
};

}  // namespace trm
