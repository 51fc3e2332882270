#pragma once

#include <memory>
#include <vector>

#include "runtime/ports/device.h"

class QTemporaryDir;

namespace trm {

/// A device for tools and tests. It only records what it is asked to do, and its user raises the life-cycle signals:
/// `device.deactivated()`.
class HeadlessDevice final : public Device {
public:
    /// Without a `storage` it has a new folder, which goes away with it.
    HeadlessDevice(DeviceFacts facts, std::filesystem::path storage, std::filesystem::path installation);
    ~HeadlessDevice() override;

    const DeviceFacts& facts() const override { return givenFacts; }
    std::filesystem::path storageFolder() const override { return storage_; }
    std::filesystem::path installationFolder() const override { return installation_; }
    std::uint64_t freeSpace() const override { return givenFreeSpace; }

    void setClipboard(const std::string& text) override { clipboard = text; }
    void openLink(const std::string& url) override { openedLinks.push_back(url); }
    void keepScreenAwake(bool awake) override { screenAwake = awake; }
    void quit() override { hasQuit = true; }

    DeviceFacts givenFacts;
    std::uint64_t givenFreeSpace = 8'000'000'000;

    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool screenAwake = false;
    bool hasQuit = false;

private:
    std::unique_ptr<QTemporaryDir> ownFolder_;
    std::filesystem::path storage_;
    std::filesystem::path installation_;
};

}  // namespace trm
