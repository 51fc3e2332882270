#pragma once

#include <string>

namespace trm {

/// Named texts that outlast the run, apart from the save database.
class SmallFiles {
public:
    virtual ~SmallFiles() = default;

    /// "" when there is none, or it cannot be read.
    virtual std::string read(const std::string& name) = 0;
    /// Replaces the text whole or not at all. False when it could not be written.
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

}  // namespace trm
