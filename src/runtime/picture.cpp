/*
 * Keeps a pixel buffer that copies share until one asks to write, and converts between design
 * units and pixels. Each request for writable pixels takes a new stamp, so caches can compare
 * stamps instead of contents.
 */
#include "runtime/picture.h"

#include <atomic>

namespace trm {
namespace {

int wholePixels(double pixels) {
    // The small allowance absorbs rounding: 30.0000001 stays 30, while 30.2 becomes 31. Even an
    // empty area gets one pixel.
    return std::max(1, int(std::ceil(pixels - 1e-6)));
}

std::uint32_t premultiplied(Color color) {
    const Color opaque{color.red, color.green, color.blue, 255};
    return Color::transparent().mixed(opaque, color.alpha / 255.0).argb();
}

}  // namespace

Picture::Picture(const Rect& area, double pixelsPerUnit, Color background)
    : area_(area),
      pixelsPerUnit_(pixelsPerUnit),
      size_{wholePixels(area.width * pixelsPerUnit), wholePixels(area.height * pixelsPerUnit)},
      pixels_(std::make_shared<std::vector<std::uint32_t>>(std::size_t(size_.width) * size_.height,
                                                           premultiplied(background))) {}

std::vector<std::uint32_t>& Picture::pixels() {
    stamp_ = nextStamp();
    // Holders of sharedPixels() count too. Call again after copying or sharing, since an older
    // reference still points into the shared buffer.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
    return *pixels_;
}

std::uint64_t Picture::nextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Matrix Picture::unitsToPixels() const {
    // The corner moves to zero before scaling: with the area at (10, 20) and 2 pixels per unit,
    // (12, 20) becomes (4, 0).
    return Matrix::scaling(pixelsPerUnit_) * Matrix::translation(area_.topLeft() * -1);
}

Color Picture::colorAt(Point point) const {
    const Point at = unitsToPixels().map(point);
    // Test before truncating, or -0.5 would read pixel 0.
    if (at.x < 0 || at.y < 0 || at.x >= size_.width || at.y >= size_.height) return Color::transparent();
    const std::uint32_t pixel = (*pixels_)[std::size_t(at.y) * size_.width + std::size_t(at.x)];
    const Color color = Color::rgb(pixel, std::uint8_t(pixel >> 24));
    if (color.alpha == 0) return Color::transparent();
    // Undoes the premultiplication: alpha 51 gives a boost of 5. Alpha 0 has already returned, so
    // nothing divides by zero.
    const double boost = 255.0 / color.alpha;
    return ColorTransform{boost, boost, boost}.map(color);
}

}  // namespace trm
