/*
 * Answers the runtime's questions about the machine through Qt and the standard file system. The
 * constructor settles storage_ as a folder that exists, and freeSpace() measures the disk that
 * holds it.
 */
#include "platform/window/qt_device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include "platform/installation.h"

namespace trm {

QtDevice::QtDevice(DeviceFacts facts, std::filesystem::path storage)
    : facts_(std::move(facts)), storage_(std::move(storage)) {
    if (storage_.empty()) storage_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    std::error_code error;
    std::filesystem::create_directories(storage_, error);
    if (error) throw std::runtime_error(storage_.string() + ": cannot be the folder for the save: " + error.message());
    // Made absolute, so that a later change of the working directory does not move the save.
    storage_ = std::filesystem::absolute(storage_);
}

std::filesystem::path QtDevice::installationFolder() const {
    return trm::installationFolder();
}

std::uint64_t QtDevice::freeSpace() const {
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(storage_, error).available;
    // On failure `available` holds the largest number there is, which would pass for endless
    // space.
    return error ? 0 : available;
}

void QtDevice::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDevice::openLink(const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    // Without a scheme the system would take it for a file, or for an option of its opener.
    if (link.isValid() && !link.isRelative() && !link.isLocalFile()) QDesktopServices::openUrl(link);
}

void QtDevice::quit() {
    // Ends the event loop, not the process: control returns to whoever called exec().
    QCoreApplication::exit(0);
}

}  // namespace trm
