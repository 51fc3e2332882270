#pragma once

namespace trm {

class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;

    /// Uniform from `low` to `high`, both included.
    int between(int low, int high) { return low + int(next() * (high - low + 1.0)); }
};

}  // namespace trm
