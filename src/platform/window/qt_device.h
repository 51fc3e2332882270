#pragma once

#include "runtime/ports/device.h"

namespace trm {

/// The real machine, through Qt.
class QtDevice final : public Device {
public:
    /// An empty `storage` is the system's folder for the application's data. Throws when it cannot be made.
    QtDevice(DeviceFacts facts, std::filesystem::path storage);

    const DeviceFacts& facts() const override { return facts_; }
    std::filesystem::path storageFolder() const override { return storage_; }
    std::filesystem::path installationFolder() const override;
    std::uint64_t freeSpace() const override;

    void setClipboard(const std::string& text) override;
    void openLink(const std::string& url) override;
    /// A desktop's screen saver is left alone: playing is input enough to hold it off.
    void keepScreenAwake(bool) override {}
    void quit() override;

private:
    DeviceFacts facts_;
    std::filesystem::path storage_;
};

}  // namespace trm
