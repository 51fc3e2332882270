#pragma once

#include <cstdint>

namespace trm {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the launch. Never goes back.
    virtual std::int64_t now() const = 0;
    /// Milliseconds since the epoch.
    virtual std::int64_t wallTime() const = 0;
};

}  // namespace trm
