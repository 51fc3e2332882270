#include "runtime/rig/sprite.h"

#include <algorithm>
#include <array>

namespace trm {
namespace {

/// Transparent pixels count as the lightest of all.
int lightOf(std::uint32_t pixel) {
    return int((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255) + 4 * (255 - (pixel >> 24)));
}

std::uint32_t dotAt(const Picture& samples, int column, int row) {
    constexpr int kSquare = kSamplesPerDot * kSamplesPerDot;
    std::array<std::uint32_t, kSquare> square{};
    const std::uint32_t* corner = &samples.pixels()[(row * samples.size().width + column) * kSamplesPerDot];
    for (int y = 0; y < kSamplesPerDot; ++y) {
        std::copy_n(corner + y * samples.size().width, kSamplesPerDot, &square[y * kSamplesPerDot]);
    }
    // Most squares lie inside one fill, or round the figure.
    if (std::ranges::all_of(square, [&](std::uint32_t pixel) { return pixel == square[0]; })) return square[0];
    // A line that crosses the square darkens a third of it. Of pixels alike in lightness, the first counts as darker.
    std::array<std::uint32_t, kSquare> ranked{};
    for (int i = 0; i < kSquare; ++i) ranked[i] = std::uint32_t(lightOf(square[i])) << 4 | std::uint32_t(i);
    const auto chosen = ranked.begin() + kSamplesPerDot - 1;
    std::ranges::nth_element(ranked, chosen);
    return square[*chosen & 15];
}

}  // namespace

Picture spriteOf(const Picture& samples, double pixelsPerUnit) {
    Picture sprite(samples.area(), pixelsPerUnit);
    const int columns = samples.size().width / kSamplesPerDot;
    const int rows = samples.size().height / kSamplesPerDot;
    const auto [width, height] = sprite.size();
    for (int row = 0; row < rows; ++row) {
        const int top = row * height / rows;
        const int bottom = (row + 1) * height / rows;
        if (top == bottom) continue;
        std::uint32_t* line = &sprite.pixels()[top * width];
        for (int column = 0; column < columns; ++column) {
            std::fill(line + column * width / columns, line + (column + 1) * width / columns,
                      dotAt(samples, column, row));
        }
        for (int y = 1; y < bottom - top; ++y) std::copy_n(line, width, line + y * width);
    }
    return sprite;
}

}  // namespace trm
