#pragma once

#include <cmath>
#include <cstdint>

namespace trm {

/// Folds values into the key by which a raster is found again.
class Hash {
public:
    explicit Hash(std::uint64_t seed = 0) : value_(seed) {}

    Hash& add(std::uint64_t value) {
        value_ = (value_ ^ value) * 0xbf58476d1ce4e5b9 + 0x9e3779b97f4a7c15;
        value_ ^= value_ >> 29;
        return *this;
    }
    /// Numbers that round to the same multiple of 1 / `steps` count as equal.
    Hash& add(double value, double steps) { return add(std::uint64_t(std::llrint(value * steps))); }

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_;
};

}  // namespace trm
