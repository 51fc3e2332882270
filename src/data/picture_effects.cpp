/*
 * Edits pictures pixel by pixel, as ARGB with the colours already multiplied by alpha. Rounding
 * and fading are single passes. For a sticker, CutLine collects the edge points of the drawing,
 * measures distances to them on a coarse grid with Nearest, floods from outside to find the grown
 * outline, and measures again from that outline. makeSticker() then reads the resulting depth at
 * each pixel and lays rim, edge line and shadow beneath the drawing.
 */
#include "data/picture_effects.h"

#include <algorithm>
#include <cmath>

namespace trm {
namespace {

// The sticker, in units.
constexpr double kRim = 12;
/// Gaps of up to twice this between two rims are bridged, and the rim's inner corners have this radius.
constexpr double kBridge = 18;
constexpr double kEdgeLine = 1.5;
constexpr double kShadowDrop = 4.5;
constexpr double kShadowBlur = 7;
constexpr double kShadowAlpha = 0.32;
constexpr Color kShadow = Color::rgb(0x4a3632);
constexpr Color kEdge = Color::rgb(0xd9cfc4);
constexpr Color kRimColor = Color::rgb(0xffffff);

constexpr Color kFadedDark = Color::rgb(0x6e625c);
constexpr Color kFadedLight = Color::rgb(0xe6dfd6);

double clamped(double share) {
    return std::clamp(share, 0.0, 1.0);
}

std::uint32_t scaled(std::uint32_t pixel, double share) {
    const auto times = std::uint32_t(std::lround(share * 256));
    return ((pixel & 0x00ff00ff) * times >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * times & 0xff00ff00);
}

std::uint32_t over(std::uint32_t front, std::uint32_t back) {
    // Counting from 256 makes both ends exact: a clear front keeps the back whole, and an opaque
    // one leaves a share of 1/256, which rounds every channel down to 0.
    return front + scaled(back, (256 - (front >> 24)) / 256.0);
}

/// For every node of a square grid, the nearest of some points. Coordinates are in cells; the points need not be whole,
/// and that is what keeps the contours smooth on so coarse a grid.
class Nearest {
public:
    explicit Nearest(int side) : side_(side), nodes_(side * side) {}

    /// The point lies at least two cells inside the grid.
    void add(Point point) {
        for (const int y : {int(point.y), int(point.y) + 1}) {
            for (const int x : {int(point.x), int(point.x) + 1}) offer(x, y, float(point.x), float(point.y));
        }
    }

    /// Hands each node's point on to its neighbours, in a sweep down the grid and one up.
    void spread() {
        // Going down, a row takes from the row above and from the left, then from the right on its
        // way back; going up is the mirror image. The border nodes are read but not written, so no
        // neighbour lies outside the grid.
        for (const int step : {1, -1}) {
            const int first = step > 0 ? 1 : side_ - 2;
            const int last = side_ - 1 - first;
            for (int y = first; y != last + step; y += step) {
                for (int x = first; x != last + step; x += step) {
                    for (const int from : {-step, -step * side_ - 1, -step * side_, -step * side_ + 1})
                        take(x, y, from);
                }
                for (int x = last; x != first - step; x -= step) take(x, y, step);
            }
        }
    }

    Point pointOf(int node) const { return {nodes_[node].x, nodes_[node].y}; }
    /// Very large along the grid's border.
    double distanceOf(int node) const { return std::sqrt(nodes_[node].squared); }

private:
    struct Node {
        // Stands for "no point yet". Handing it on has no effect: measured from a node near the
        // origin its square is about 2e12, which does not beat 1e12.
        float x = 1e6F;
        float y = 1e6F;
        float squared = 1e12F;
    };

    void offer(int x, int y, float pointX, float pointY) {
        const float squared = (pointX - float(x)) * (pointX - float(x)) + (pointY - float(y)) * (pointY - float(y));
        if (Node& node = nodes_[y * side_ + x]; squared < node.squared) node = {pointX, pointY, squared};
    }
    void take(int x, int y, int from) {
        const Node& neighbour = nodes_[y * side_ + x + from];
        offer(x, y, neighbour.x, neighbour.y);
    }

    int side_;
    std::vector<Node> nodes_;
};

/// The line along which a sticker is cut: the picture's shape, grown by the rim and the bridge and then shrunk by the
/// bridge again.
class CutLine {
public:
    // The grid's size follows the picture's units, not its pixels: 408 units give about 114 cells
    // plus a margin of 12 on either side, so 138. side_ is computed through inCells(), so
    // cellsPerPixel_ must be declared before it.
    explicit CutLine(const Picture& picture)
        : cellsPerPixel_(kCellsPerUnit / picture.pixelsPerUnit()),
          side_(int(inCells(std::max(picture.size().width, picture.size().height))) + kMargin),
          depths_(side_ * side_, kUnknown) {
        const Nearest ink = inkOf(picture);
        // A flood from outside finds the grown shape's outline, and leaves its holes filled.
        Nearest outline(side_);
        for (std::vector<int> open{0}; !open.empty();) {
            const int node = open.back();
            open.pop_back();
            // Stepping left from a row's start lands on the end of the row above, which is border
            // and outside as well.
            if (node < 0 || node >= side_ * side_ || depths_[node] != kUnknown) continue;
            const double distance = ink.distanceOf(node);
            // Nodes within the growth stop the flood and stay unknown, as do holes and the
            // drawing's inside, which it cannot reach.
            if (distance <= kGrowth) continue;
            depths_[node] = -kBridge;
            open.insert(open.end(), {node - side_, node + side_, node - 1, node + 1});
            if (distance > kGrowth + 1.5) continue;
            const int row = node / side_, column = node % side_;
            const Point away = Point{double(column), double(row)} - ink.pointOf(node);
            // Slides the node back along its line to the ink until it is exactly kGrowth away: at
            // a distance of 9 cells the factor is 8.4 / 9.
            outline.add(ink.pointOf(node) + away * (kGrowth / distance));
        }
        outline.spread();
        for (int node = 0; node < side_ * side_; ++node) {
            // Shrinks the shape by the bridge: 18 units inside the outline the depth is 0, the
            // cut. At a straight edge of the drawing, 30 units inside, it is 12, the rim's width.
            if (depths_[node] == kUnknown) depths_[node] = outline.distanceOf(node) / kCellsPerUnit - kBridge;
        }
    }

    /// How far a pixel lies inside the line, in units. Outside it is negative, down to -kBridge.
    double depthAt(double pixelX, double pixelY) const {
        // Blends the four nodes around the pixel. The margin keeps the next row and column inside
        // the grid, even for the shadow's look 4.5 units higher.
        const double x = inCells(pixelX);
        const double y = inCells(pixelY);
        const double* node = &depths_[int(y) * side_ + int(x)];
        const double upper = node[0] + (node[1] - node[0]) * (x - int(x));
        const double lower = node[side_] + (node[side_ + 1] - node[side_]) * (x - int(x));
        return upper + (lower - upper) * (y - int(y));
    }

private:
    static constexpr double kCellsPerUnit = 0.28;
    // (12 + 18) * 0.28 = 8.4 cells, so the margin is 12 and the flood's starting corner lies
    // beyond the growth.
    static constexpr double kGrowth = (kRim + kBridge) * kCellsPerUnit;
    static constexpr int kMargin = int(kGrowth) + 4;
    static constexpr double kUnknown = 1e9;

    double inCells(double pixel) const { return pixel * cellsPerPixel_ + kMargin; }

    Nearest inkOf(const Picture& picture) const {
        const auto [width, height] = picture.size();
        const auto inked = [](std::uint32_t pixel) { return pixel >> 24 > 64; };
        Nearest ink(side_);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = &picture.pixels()[y * width];
            for (int x = 0; x < width; ++x) {
                if (!inked(row[x])) continue;
                // Only the ink's edge is added. Deep inside a large shape the distance may exceed
                // the growth too, but the flood comes from outside and does not get there.
                const bool inner = x > 0 && y > 0 && x + 1 < width && y + 1 < height && inked(row[x - 1]) &&
                                   inked(row[x + 1]) && inked(row[x - width]) && inked(row[x + width]);
                if (!inner) ink.add({inCells(x), inCells(y)});
            }
        }
        ink.spread();
        return ink;
    }

    double cellsPerPixel_;
    int side_;
    std::vector<double> depths_;
};

}  // namespace

void roundCorners(Picture& picture, double radius) {
    const auto [width, height] = picture.size();
    // The limit of half a side keeps the four corners apart, so no pixel is scaled twice.
    radius = std::min({radius * picture.pixelsPerUnit(), width / 2.0, height / 2.0});
    for (int y = 0; y < int(radius); ++y) {
        for (int x = 0; x < int(radius); ++x) {
            // Measured from the pixel's centre, with a fade one pixel wide across the arc.
            const double share = clamped(radius + 0.5 - std::hypot(radius - x - 0.5, radius - y - 0.5));
            for (const int row : {y, height - 1 - y}) {
                for (const int column : {x, width - 1 - x}) {
                    std::uint32_t& pixel = picture.pixels()[row * width + column];
                    pixel = scaled(pixel, share);
                }
            }
        }
    }
}

Picture faded(Picture picture) {
    std::uint32_t tones[256];
    for (int light = 0; light < 256; ++light) tones[light] = kFadedDark.mixed(kFadedLight, light / 255.0).argb();
    for (std::uint32_t& pixel : picture.pixels()) {
        const Color color = Color::rgb(pixel, std::uint8_t(pixel >> 24));
        // Besides leaving clear pixels alone, this prevents a division by zero below.
        if (color.alpha == 0) continue;
        // The weights add up to 255, and dividing by alpha undoes the multiplied colours: white at
        // alpha 128 has channels of 128 and gives 255 * 128 / 128 = 255.
        const int light = (77 * color.red + 150 * color.green + 28 * color.blue) / color.alpha;
        pixel = scaled(tones[std::min(light, 255)], color.alpha / 255.0);
    }
    return picture;
}

void makeSticker(Picture& picture) {
    // Must be complete before the loop, which overwrites the pixels it is computed from.
    const CutLine cut(picture);
    const double pixelsPerUnit = picture.pixelsPerUnit();
    std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x, ++pixel) {
            if (*pixel >> 24 == 255) continue;
            const double depth = cut.depthAt(x, y);
            // The shadow looks 4.5 units higher and ends 7 outside the line, so beyond 11.5
            // nothing is drawn.
            if (depth < -kShadowDrop - kShadowBlur) continue;
            // White begins 1.5 units inside the cut; the strip between shows the edge colour.
            const double white = clamped((depth - kEdgeLine) * pixelsPerUnit + 0.5);
            std::uint32_t below = scaled(kRimColor.argb(), white);
            if (white < 1) {
                // Half on the shifted line, where the smooth curve also gives 0.5 and the shadow's
                // alpha is 0.16.
                const double shade = clamped(cut.depthAt(x, y - kShadowDrop * pixelsPerUnit) / kShadowBlur / 2 + 0.5);
                below = over(below, scaled(kEdge.argb(), clamped(depth * pixelsPerUnit + 0.5)));
                below = over(below, scaled(kShadow.argb(), kShadowAlpha * shade * shade * (3 - 2 * shade)));
            }
            *pixel = over(*pixel, below);
        }
    }
}

}  // namespace trm
