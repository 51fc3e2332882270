#pragma once

#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <span>

// The sums of premultiplied ARGB pixels, shared by the loops that lay images and fills over one another.

// Half of a frame is spent in such loops, so where wider vector instructions may exist, both forms are built.
#if defined(__x86_64__) && defined(__GLIBC__)
#define TRM_WIDEST_VECTORS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define TRM_WIDEST_VECTORS
#endif

namespace trm::pixels {

/// Multiplies all four channels by `share` / 255.
inline QRgb scaled(QRgb pixel, std::uint32_t share) {
    const auto pair = [share](std::uint32_t channels) {
        const std::uint32_t product = (channels & 0xff00ff) * share + 0x800080;
        return (product + (product >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

inline QRgb over(QRgb top, QRgb below) {
    return top + scaled(below, 255 - (top >> 24));
}

/// Lays one colour over `length` pixels.
inline void blendRun(QRgb* target, int length, QRgb color) {
    if (qAlpha(color) == 255) return void(std::fill_n(target, length, color));
    // Byte by byte, in 16 bits, which every processor multiplies many at a time.
    const auto rest = std::uint16_t(255 - qAlpha(color));
    for (auto& byte : std::span(reinterpret_cast<std::uint8_t*>(target), std::size_t(length) * sizeof(QRgb))) {
        const auto product = std::uint16_t(byte * rest + 128);
        byte = std::uint8_t(std::uint16_t(product + (product >> 8)) >> 8);
    }
    for (int i = 0; i < length; ++i) target[i] += color;
}

}  // namespace trm::pixels
