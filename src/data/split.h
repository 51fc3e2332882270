#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trm {

/// Cuts the text at every separator and keeps the empty pieces, so there is always at least one.
inline std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace trm
