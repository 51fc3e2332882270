#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "data/save/save_value.h"

namespace trm {

/// The progress record as the save file in that folder holds it, key by key, read by a connection of its own: what
/// the game only remembers does not count. Empty before the first save.
std::map<std::string, SaveValue> savedRecord(const std::filesystem::path& data);

}  // namespace trm
