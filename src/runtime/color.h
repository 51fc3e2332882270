#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trm {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    static constexpr Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), alpha};
    }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    bool operator==(const Color&) const = default;
    std::uint32_t argb() const { return std::uint32_t(alpha) << 24 | red << 16 | green << 8 | blue; }
    /// "#rrggbb".
    std::string hex() const;
    Color mixed(Color other, double share) const;
    /// The one darker tone that flat colour is shaded with.
    Color shade() const;
    Color highlight() const { return mixed(rgb(0xffffff, alpha), 0.3); }
};

/// channel' = channel * multiplier + offset, with channels and offsets on the scale 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// -1 is black, 0 the plain look and 1 white.
    static ColorTransform lightness(double value, double alpha = 1);
    /// Moves every colour the given share of the way to `color`.
    static ColorTransform tint(Color color, double share, double alpha = 1);

    bool operator==(const ColorTransform&) const = default;
    /// Applies `inner` first.
    ColorTransform operator*(const ColorTransform& inner) const;
    /// True when more than the alpha changes.
    bool recolors() const;
    Color map(Color color) const;
};

}  // namespace trm
