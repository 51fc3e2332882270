#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/color.h"
#include "runtime/geometry.h"

namespace trm {

/// Pixels, and the rectangle of design units that they cover. A copy shares the pixels until one of the two is written
/// through pixels(), which then gives it pixels of its own.
class Picture {
public:
    /// `pixelsPerUnit` of Runtime::pixelsPerUnit() gives a picture that is sharp on the screen.
    explicit Picture(const Rect& area, double pixelsPerUnit = 1, Color background = Color::transparent());

    const Rect& area() const { return area_; }
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    Size size() const { return size_; }
    Matrix unitsToPixels() const;

    /// Row by row, as 0xAARRGGBB with the colour premultiplied by the alpha.
    std::vector<std::uint32_t>& pixels();
    const std::vector<std::uint32_t>& pixels() const { return *pixels_; }
    /// The pixels as they are now, for as long as the holder keeps them: the picture does not write on them again.
    std::shared_ptr<const std::vector<std::uint32_t>> sharedPixels() const { return pixels_; }
    /// The colour, not premultiplied, at a point in units; transparent outside.
    Color colorAt(Point point) const;
    /// Changes whenever the pixels may have. Two pictures with the same stamp have the same pixels.
    std::uint64_t stamp() const { return stamp_; }

private:
    static std::uint64_t nextStamp();

    Rect area_;
    double pixelsPerUnit_;
    Size size_;
    std::shared_ptr<std::vector<std::uint32_t>> pixels_;
    std::uint64_t stamp_ = nextStamp();
};

}  // namespace trm
