#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/settings.h"
#include "runtime/geometry.h"
#include "runtime/ports/device.h"

namespace trm {

/// What the command line and the settings files ask for.
struct Launch {
    static constexpr const char* program = "terumika";

    /// The first argument is the program's. The command line holds over --config, and that over the installed settings.
    /// Throws, with one line as its text, at a bad option or a bad file.
    static Launch from(const std::vector<std::string>& arguments, const std::filesystem::path& installation);

    /// When not empty, this is to be printed instead of playing: the help or the version.
    std::string answer;

    Settings settings;
    /// Empty for the system's choice.
    std::filesystem::path storage;
    std::optional<Size> screen;
    bool verbose = false;

    DeviceFacts facts() const;
};

}  // namespace trm
