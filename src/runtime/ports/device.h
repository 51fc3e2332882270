#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/signal.h"

namespace trm {

struct DeviceFacts {
    std::string manufacturer;
    std::string os;
    std::string language;
    std::string runtimeVersion;
    /// The application's own version number.
    std::string appVersion;
    /// "production" or "development"; empty where the application is not set up for push notifications.
    std::string pushEnvironment = "production";

    bool isIos() const { return manufacturer.find("iOS") != std::string::npos; }
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isWindows() const { return os.find("Windows") != std::string::npos; }
};

/// The machine, and the application's place on it.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// The application's own folder to write in. It exists.
    virtual std::filesystem::path storageFolder() const = 0;
    /// What ships with the application, read only.
    virtual std::filesystem::path installationFolder() const = 0;
    /// Bytes left in the storage folder.
    virtual std::uint64_t freeSpace() const = 0;

    virtual void setClipboard(const std::string& text) = 0;
    /// Hands the link to the system's browser, as one argument.
    virtual void openLink(const std::string& url) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    virtual void quit() = 0;

    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
};

}  // namespace trm
