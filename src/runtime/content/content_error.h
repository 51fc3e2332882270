#pragma once

#include <stdexcept>
#include <string>

namespace trm {

/// Broken or missing content. Its text is one line: "file:line: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& reason) : std::runtime_error(where + ": " + reason) {}
};

}  // namespace trm
