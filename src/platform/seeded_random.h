#pragma once

#include <cstdint>
#include <random>

#include "runtime/ports/random.h"

namespace trm {

/// The same numbers from the same seed, on every system.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    double next() override { return double(engine_()) / 0x1p32; }
    /// Starts the numbers again, as from a new one of that seed.
    void seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

}  // namespace trm
