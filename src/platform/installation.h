#pragma once

#include <filesystem>

namespace trm {

/// What ships with the game: content/, settings.yaml and the master database. It lies in the same place beside the
/// program in the build tree as in an installed game. Needs a Qt application.
std::filesystem::path installationFolder();

}  // namespace trm
