/*
 * Parses, prints and mixes colours of 8-bit channels, and builds transforms that multiply each
 * channel and then add an offset. Transforms stay in floating point when combined; rounding and
 * clamping come only when a Color is made.
 */
#include "runtime/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace trm {
namespace {

std::uint8_t channel(double value) {
    return std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + 1, end, value, 16);
    // The whole text must be read, which rejects "#12x" and a lone "#".
    if (read.ec != std::errc{} || read.ptr != end) return std::nullopt;
    switch (text.size()) {
        // Each digit is doubled: "#f80" gives 15 * 0x110000 + 8 * 0x1100 + 0 = 0xff8800.
        case 4: return rgb((value >> 8) * 0x110000 + (value >> 4 & 15) * 0x1100 + (value & 15) * 0x11);
        case 7: return rgb(value);
        case 9: return rgb(value >> 8, std::uint8_t(value));
        default: return std::nullopt;
    }
}

std::string Color::hex() const {
    // Room for seven characters and the final zero; alpha is not written.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", red, green, blue);
    return text;
}

Color Color::mixed(Color other, double share) const {
    // Share 0 keeps this colour and 1 gives the other: from 100 to 200 at 0.25 gives 125.
    const auto mix = [share](int from, int to) { return channel(from + (to - from) * share); };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

Color Color::shade() const {
    // Green falls the most, which keeps shadows warm instead of grey.
    return {channel(red * 0.88), channel(green * 0.82), channel(blue * 0.84), alpha};
}

ColorTransform ColorTransform::lightness(double value, double alpha) {
    return tint(Color::rgb(value < 0 ? 0x000000 : 0xffffff), std::abs(value), alpha);
}

ColorTransform ColorTransform::tint(Color color, double share, double alpha) {
    // Red 200 at share 0.25 gives the multiplier 0.75 and the offset 50, so red 100 becomes 125.
    const double kept = 1 - share;
    return {kept, kept, kept, alpha, color.red * share, color.green * share, color.blue * share};
}

// The result applies `inner` first, so the inner offset is scaled too: 40 under an outer 0.5 with
// offset 10 gives 30.
ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,           greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,         alphaMultiplier * inner.alphaMultiplier,
            redMultiplier * inner.redOffset + redOffset,   greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset};
}

bool ColorTransform::recolors() const {
    // Compared with a transform of the same alpha, so a fade alone does not count.
    return *this != ColorTransform{.alphaMultiplier = alphaMultiplier};
}

Color ColorTransform::map(Color color) const {
    return {channel(color.red * redMultiplier + redOffset), channel(color.green * greenMultiplier + greenOffset),
            channel(color.blue * blueMultiplier + blueOffset), channel(color.alpha * alphaMultiplier)};
}

}  // namespace trm
