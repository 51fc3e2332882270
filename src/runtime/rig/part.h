#pragma once

#include <vector>

#include "runtime/rig/appearance.h"

namespace trm {

constexpr double kOutline = 4;

/// One figure of a person. Parts are cut so that each keeps its shape, and so its raster, while others move.
struct Part {
    /// From the back to the front.
    enum class Layer {
        shadow,
        behindAll,
        farHair,
        farArm,
        legs,
        skirt,
        torso,
        lap,
        onTorso,
        nearArm,
        behindHead,
        head,
        onHead,
        beforeAll,
        mark
    };

    Layer layer;
    Figure figure;
    Matrix matrix;
    double alpha = 1;
    bool isArm = false;
};

using Parts = std::vector<Part>;

/// Rounds to a multiple of `step`, which makes nearly equal poses equal.
inline double snapped(double value, double step) {
    return std::round(value / step) * step;
}

/// Fills a closed path and inks its edge.
inline Figure& outlined(Figure& figure, const Path& path, Color color, Color ink) {
    return figure.fill(path, color).stroke(path, ink, kOutline);
}

/// A piece on a body that is `radius` wide at the piece's height and faces `facing`.
struct PieceView {
    PieceView(const Piece& piece, double facing, double radius);

    /// Null when it is out of sight.
    Art art;
    double x = 0;
    /// From 1, nearest to the viewer, to -1.
    double nearness = 0;
    double scaleX = 1;
    bool behind = false;
};

}  // namespace trm
