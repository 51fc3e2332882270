#pragma once

#include <filesystem>

#include "runtime/ports/small_files.h"

namespace trm {

/// One file for each name, in a folder that is made by the first write.
class StorageFiles final : public SmallFiles {
public:
    explicit StorageFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

private:
    std::filesystem::path folder_;
};

}  // namespace trm
