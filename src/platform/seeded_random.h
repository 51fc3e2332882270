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

private:
    std::mt19937 engine_;
};

}  // namespace trm
