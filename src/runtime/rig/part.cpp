/*
 * Works out where a piece worn on a turning body appears, how narrow it looks and which drawing
 * shows it, if any.
 */
#include "runtime/rig/part.h"

namespace trm {

PieceView::PieceView(const Piece& piece, double facing, double radius) : art(piece.art) {
    const double angle = radians(piece.around + facing);
    x = std::sin(angle) * radius * piece.out;
    // A piece on the body's axis counts as nearest at every turn.
    nearness = piece.out == 0 ? 1 : std::cos(angle);
    scaleX = piece.mirror ? -1 : 1;
    behind = piece.layer == Piece::Layer::byDepth ? nearness < -0.15 : piece.layer == Piece::Layer::back;

    const double turned = std::abs(std::remainder(facing, 360));
    if (piece.backArt && turned > 115) art = piece.backArt;
    if (piece.sideArt && turned > 55 && turned <= 115) art = piece.sideArt;
    if (piece.kind != Piece::Kind::solid) {
        // The floor of 0.2 keeps a negative nearness out of pow.
        scaleX *= std::pow(std::max(nearness, 0.2), piece.onHead || piece.kind == Piece::Kind::print ? 0.6 : 0.8);
        // Comes after the choice of side and back art, which would otherwise bring a hidden piece
        // back.
        if (nearness < (piece.onHead ? 0.05 : -0.1)) art = nullptr;
    } else if (piece.sideArt && piece.out == 0) {
        if (facing < -15) scaleX = -scaleX;
    } else if (std::abs(x) > 1 && (piece.sideArt || std::abs(piece.around) == 180)) {
        scaleX = (piece.sideArt ? facing : x) < 0 ? -1 : 1;  // what hangs at the back points away from the body
    }
}

}  // namespace trm
