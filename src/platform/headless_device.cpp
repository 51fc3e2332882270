/*
 * An empty storage path is replaced by a QTemporaryDir, which deletes its folder when destroyed; a
 * given path is created along with any missing parents.
 */
#include "platform/headless_device.h"

#include <QTemporaryDir>

namespace trm {

HeadlessDevice::HeadlessDevice(DeviceFacts facts, std::filesystem::path storage, std::filesystem::path installation)
    : givenFacts(std::move(facts)), storage_(std::move(storage)), installation_(std::move(installation)) {
    if (storage_.empty()) {
        ownFolder_ = std::make_unique<QTemporaryDir>();
        storage_ = ownFolder_->path().toStdString();
    }
    std::filesystem::create_directories(storage_);
}

HeadlessDevice::~HeadlessDevice() = default;

}  // namespace trm
