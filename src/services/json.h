#pragma once

#include <map>
#include <optional>
#include <string>

namespace trm {

/// A member of a JSON object.
struct JsonMember {
    /// A string without its quotes; anything else as it is written.
    std::string text;
    std::string json;
};
using JsonMembers = std::map<std::string, JsonMember>;

/// All members that are not null. Nothing unless the text is a JSON object.
std::optional<JsonMembers> readJsonObject(const std::string& text);

}  // namespace trm
