#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "platform/headless.h"

namespace trm {

std::filesystem::path sourceFolder();
/// The content that ships.
std::filesystem::path realContent();

/// A new folder that goes away with its owner.
class TempFolder {
public:
    std::filesystem::path path() const { return folder_.path().toStdString(); }
    /// Writes a file below it, making the folders on the way.
    void write(const std::string& file, const std::string& text) const;

private:
    QTemporaryDir folder_;
};

/// A headless runtime whose content is one folder, "t", with this YAML and these SVG groups.
class TestHost : private TempFolder, public Headless {
public:
    explicit TestHost(const std::string& yaml = "", const std::string& svg = "", Size screen = {640, 1120});

    using TempFolder::write;
};

}  // namespace trm
