/*
 * Draws a head as layered vector figures, placing features by angle and height on a globe and
 * projecting them onto the flat view. Each drawing builds a short-lived HeadArt, which rounds the
 * turn and the nod, looks in the caller's memo for finished figures and makes them anew only on a
 * miss. Skin, hair, ears and flat pieces go into those figures in painting order; solid pieces
 * swing from moment to moment and so become separate parts every time. Whatever the remembered
 * figures read must therefore be in the memo's key.
 */
#include "runtime/rig/head_art.h"

namespace trm {
namespace {

constexpr double kFaceRadius = 62;
/// Where the hair is widest.
constexpr double kHairWaist = -2;

// Features are placed as on a globe: degrees from the front, and units down from the middle.
constexpr Point kEye{24, 11};
constexpr Point kBrow{24, -9};
constexpr Point kCheek{45, 28};
constexpr Point kMouth{0, 33};
constexpr Point kEar{90, 12};

// An ellipse centred at y 6, reaching 64 up and down. Beyond that the radius is 0, since max keeps
// the root from a negative number. At the mouth, y 33, it is about 56.
double faceRadiusAt(double y) {
    return kFaceRadius * std::sqrt(std::max(0.0, 1 - std::pow((y - 6) / 64, 2)));
}

// Above the waist the hair closes to 0 at hair.top, which must lie above the waist. Below it, a
// fall of 0 closes the hair at y 61 and a fall of 1 lets it hang almost straight. Splitting at the
// waist also keeps share from going negative, which pow cannot take with a fractional exponent.
double hairRadiusAt(const Hair& hair, double y) {
    const auto round = [](double share) { return std::pow(std::max(0.0, 1 - std::pow(share, 2.2)), 1 / 2.2); };
    if (y <= kHairWaist) return hair.width * round((kHairWaist - y) / (kHairWaist - hair.top));
    return hair.width * std::lerp(round((y - kHairWaist) / 63), 1 - 0.000012 * y * y, hair.fall);
}

// Needs at least one point, because the first one starts the path.
Path through(const std::vector<Point>& points) {
    Path path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    return path;
}

class HeadArt {
public:
    // Rounding lets nearly equal views share one memo entry: a facing of 45 gives 30.9 and becomes
    // 30, a pitch of 30 gives 26 and becomes 25.5.
    HeadArt(const Appearance& look, const HeadView& view)
        : look_(look),
          colors_(look.colors),
          view_(view),
          // Turned a little less than the body, a round face keeps both eyes in a three-quarter view.
          facing_(snapped(view.facing - 20 * std::sin(radians(view.facing)), 2)),
          drop_(snapped(52 * std::sin(radians(std::clamp(view.pitch, -40.0, 60.0))), 1.5)) {}

    // Look and face enter the key by address, so a change made inside either of them would not
    // cause a new drawing.
    void draw(const Face& face, Parts& parts, HeadMemo& memo) const {
        // All that the two figures depend on; where the head is and how loose things hang are not in them.
        const std::uint64_t key = Hash(reinterpret_cast<std::uintptr_t>(&look_))
                                      .add(reinterpret_cast<std::uintptr_t>(&face))
                                      .add(facing_, 64)
                                      .add(drop_, 64)
                                      .add(std::uint64_t(view_.eyesShut) << 1 | std::uint64_t(view_.mouthOpen))
                                      .value();
        const HeadFigures* figures = memo.find(key);
        // The pointer leads into the memo and holds only until later misses reuse that slot, so
        // the parts take copies of the figures.
        if (!figures) figures = &memo.keep(key, drawFigures(face));
        if (figures->farHair) parts.push_back({Part::Layer::farHair, *figures->farHair, view_.matrix});
        parts.push_back({Part::Layer::head, figures->head, view_.matrix});
        for (const Piece& piece : look_.pieces) {
            if (piece.onHead && piece.kind == Piece::Kind::solid) addSolid(piece, parts);
        }
    }

private:
    // The order is the painting order: far ears lie under the skin, near ears over the hair, and
    // brows come late so that a fringe does not cover them. An empty hairline means no hair, and
    // the hair functions must not be called then, as they read its points.
    HeadFigures drawFigures(const Face& face) const {
        HeadFigures figures;
        Figure& head = figures.head;
        head.place(look_.hair.crown);
        drawEars(head, false);
        drawSkin(head, face);
        if (!look_.hair.hairline.empty()) {
            drawNearHair(head);
            figures.farHair = farHair();
        }
        drawEars(head, true);
        drawPair(head, face.brows, kBrow, true);
        for (const Piece& piece : look_.pieces) {
            if (piece.onHead && piece.kind == Piece::Kind::flat) drawOnSurface(head, piece);
        }
        return figures;
    }

    /// Nodding slides the front of the globe down and its back up.
    double slid(double y, double nearness, double radius) const { return y + drop_ * nearness * radius / kFaceRadius; }

    // Only the lower end moves, by up to 9 units toward the side the face turns to; the crown
    // stays put.
    Path skull() const {
        const double chin = 9 * std::sin(radians(facing_));
        const double r = kFaceRadius;
        Path path({0, -56});
        path.cubicTo({36, -56}, {r - 1, -32}, {r, 8}).cubicTo({r + 1, 40}, {36 + chin, 55}, {chin, 55});
        return path.cubicTo({-36 + chin, 55}, {-r - 1, 40}, {-r, 8}).cubicTo({1 - r, -32}, {-36, -56}, {0, -56});
    }

    void drawOnSurface(Figure& figure, const Piece& piece) const {
        const double radius = faceRadiusAt(piece.y);
        const PieceView seen(piece, facing_, radius);
        const Point at{seen.x, slid(piece.y, seen.nearness, radius * piece.out)};
        figure.place(seen.art, Matrix::translation(at) * Matrix::scaling(seen.scaleX, 1));
    }

    void drawFeature(Figure& figure, const Art& art, Point at, bool mirror = false) const {
        drawOnSurface(
            figure, {.art = art, .kind = Piece::Kind::flat, .around = at.x, .y = at.y, .out = 0.94, .mirror = mirror});
    }

    void drawPair(Figure& figure, const Art& art, Point at, bool mirror) const {
        drawFeature(figure, art, at);
        drawFeature(figure, art, {-at.x, at.y}, mirror);
    }

    // Takes the first hairline point at 90 degrees or beyond, so the points must run in rising x.
    // That one point, if lower than y 24, hides both ears.
    bool hairHidesEars() const {
        const auto& line = look_.hair.hairline;
        const auto overEar = std::ranges::find_if(line, [](Point point) { return point.x >= kEar.x; });
        return overEar != line.end() && overEar->y > kEar.y + 12;
    }

    // Runs once before the skin and once after the hair, and each ear is drawn in at most one of
    // the two. With facing_ 0 both cosines are about 0, so the skin covers their inner halves.
    // With facing_ 30 the right ear, at 120 degrees, is left out and the left, at -60, lies on
    // top.
    void drawEars(Figure& figure, bool near) const {
        if (hairHidesEars()) return;
        for (const double side : {1.0, -1.0}) {
            const double angle = radians(side * kEar.x + facing_);
            if ((std::cos(angle) > 0.25) != near || std::cos(angle) < -0.4) continue;
            const Point at{std::sin(angle) * (kFaceRadius + 2), kEar.y};
            // Its rim is at the back of the head, or outermost.
            const double rim = near ? -std::copysign(1.0, facing_) : std::copysign(1.0, at.x);
            outlined(figure, Path::ellipse(at, 9.5, 11.5), colors_.skin, colors_.ink);
            const Path fold = Path(at + Point{0, -4.5}).quadTo(at + Point{6 * rim, 0}, at + Point{0, 4.5});
            figure.stroke(fold, colors_.skin.shade().shade(), 2.5);
        }
    }

    void drawSkin(Figure& figure, const Face& face) const {
        const Path outline = skull();
        figure.fill(outline, colors_.skin).beginClip(outline);
        if (std::abs(facing_) < 115) figure.place(face.wash, Matrix::translation({14 * std::sin(radians(facing_)), 0}));
        if (!look_.hair.hairline.empty()) {
            // The hair's own outline, moved slightly down, casts its shadow on the skin; the hair
            // painted later leaves only the lower rim in view.
            figure.fill(through(hairOutline(0)).mapped(Matrix::translation({1, 6})), Color::rgb(0xc8643c, 46));
        }
        drawPair(figure, face.cheeks, kCheek, false);
        for (const Piece& piece : look_.pieces) {
            if (piece.onHead && piece.kind == Piece::Kind::print) drawOnSurface(figure, piece);
        }
        // A face without a drawing for shut eyes keeps them open through a blink.
        const bool shut = view_.eyesShut && face.shutEyes;
        drawFeature(figure, shut ? face.shutEyes : face.eyes, kEye);
        drawFeature(figure, shut ? face.shutEyes : face.otherEye, {-kEye.x, kEye.y}, face.mirrorEyes);
        // In profile the mouth is drawn on the near cheek, where it can be read.
        const double aside = -std::copysign(std::clamp(std::abs(facing_) - 40, 0.0, 30.0) * 0.6, facing_);
        drawFeature(figure, view_.mouthOpen && face.openMouth ? face.openMouth : face.mouth, {aside, kMouth.y});
        // The outline is inked after the clip ends, or its outer half would be cut off. The nose
        // follows because it juts out past the skull.
        figure.endClip().stroke(outline, colors_.ink, kOutline);
        drawNose(figure);
    }

    void drawNose(Figure& figure) const {
        if (std::abs(facing_) < 58 || std::abs(facing_) > 100) return;
        const Matrix place =
            Matrix::translation({0, std::min(drop_, 6.0)}) * Matrix::scaling(std::copysign(1.0, facing_), 1);
        // The skin patch covers the face outline behind the nose, so that the open curve drawn
        // next seems to grow out of the face.
        figure.fill(Path::ellipse({60, 19}, 5.5, 6).mapped(place), colors_.skin);
        figure.stroke(Path({62, 11}).cubicTo({63, 15}, {72, 22}, {60, 26}).mapped(place), colors_.ink, kOutline);
    }

    /// The hairline from the left edge of the head to the right, on the near (0) or the far (180) side.
    std::vector<Point> hairline(double side) const {
        std::vector<Point> round;
        // Three laps of the same points cover -90 to 90 whatever the turn, so both searches below
        // find a point outside the visible half.
        for (const double lap : {-360.0, 0.0, 360.0}) {
            const double turn = lap + std::remainder(facing_ + side, 360);
            for (const Point point : look_.hair.hairline) round.push_back({point.x + turn, point.y});
        }
        const auto last = std::ranges::find_if(round, [](Point p) { return p.x >= 90; });
        auto first = last;
        while (first->x > -90) --first;
        const auto cut = [](Point outside, Point inside, double x) {
            return outside + (inside - outside) * ((x - outside.x) / (inside.x - outside.x));
        };
        std::vector<Point> line(first, last + 1);
        // The end points are moved to exactly 90 degrees, where a nod shifts nothing and the line
        // meets the hair's edge. Between points at 80 and 100 degrees with heights 10 and 20, the
        // cut lands at 15.
        line.front() = cut(*first, *(first + 1), -90);
        line.back() = cut(*last, *(last - 1), 90);
        // On the far side this mirrors x, so that line runs from right to left, and turns the
        // effect of a nod round.
        const double toward = side == 0 ? 1 : -1;
        for (Point& point : line) {
            const double radius = hairRadiusAt(look_.hair, point.y);
            const double angle = radians(point.x);
            point = {toward * radius * std::sin(angle), slid(point.y, toward * std::cos(angle), radius)};
        }
        return line;
    }

    /// The hairline, and from its end over the top of the head back to its beginning.
    std::vector<Point> hairOutline(double side) const {
        constexpr int steps = 24;
        std::vector<Point> points = hairline(side);
        const Point first = points.front();
        const Point last = points.back();
        // The power crowds the steps near the top, where the outline bends most: halfway through
        // them, y has covered only about 22 percent of the way down.
        const auto edge = [&](Point end, int step) {
            const double y = std::lerp(look_.hair.top, end.y, std::pow(1.0 * step / steps, 2.2));
            return Point{std::copysign(hairRadiusAt(look_.hair, y), end.x), y};
        };
        // Starts one step short because the hairline already ends on that point, and leaves the
        // top itself to the next loop.
        for (int step = steps - 1; step > 0; --step) points.push_back(edge(last, step));
        for (int step = 0; step <= steps; ++step) points.push_back(edge(first, step));
        return points;
    }

    Figure farHair() const {
        Figure figure;
        return outlined(figure, through(hairOutline(180)), colors_.hair.shade().shade(), colors_.ink);
    }

    void drawNearHair(Figure& figure) const {
        const Hair& hair = look_.hair;
        const std::vector<Point> line = hairline(0);
        const Path outline = through(hairOutline(0));
        if (hair.crown) {
            figure.fill(outline, colors_.hair);
        } else {
            // The light comes from the upper left, and leaves a crescent of shade.
            const double lowest = std::ranges::max(line, {}, &Point::y).y;
            // The floor of 30 keeps the lit area from shrinking under a short fringe.
            const double height = std::max(lowest, 30.0) - hair.top;
            figure.fill(outline, colors_.hair.shade()).beginClip(outline);
            // On the right the light ends 10 units short of the hair's full width, and the shade
            // shows there.
            figure.fill(Path::ellipse({-12, hair.top + height * 0.4}, hair.width + 2, height * 0.58), colors_.hair);
            figure.endClip();
        }
        drawStrands(figure);
        const Matrix gloss = Matrix::translation({0, hair.top + 68});
        figure.stroke(Path({-47, -38}).quadTo({-38, -51}, {-22, -55}).mapped(gloss), colors_.hair.highlight(), 6);
        figure.stroke(Path({-11, -57}).lineTo({-7, -57.3}).mapped(gloss), colors_.hair.highlight(), 6);
        // With a crown only the hairline is inked, so that no line divides the hair from the
        // crown.
        figure.stroke(hair.crown ? through(line) : outline, colors_.ink, kOutline);
    }

    /// A few lines that keep the back of the head from being a blank.
    void drawStrands(Figure& figure) const {
        const Hair& hair = look_.hair;
        const double end = hair.hairline.back().y;
        for (const auto& strand : {std::pair{146.0, 0.3}, {172.0, 0.45}, {198.0, 0.25}, {218.0, 0.35}}) {
            const double angle = radians(strand.first + facing_), length = strand.second;
            // The strands sit at the back, so with facing_ 0 none is drawn, with 90 only the last,
            // and with 180 all four.
            if (std::cos(angle) < 0.4) continue;
            const auto at = [&](double share) {
                const double y = end - 18 - share * length * (end - hair.top);
                const double radius = hairRadiusAt(hair, y);
                return Point{radius * std::sin(angle), slid(y, std::cos(angle), radius)};
            };
            figure.stroke(Path(at(0)).quadTo(at(0.5), at(1)), colors_.hair.shade().shade(), 3);
        }
    }

    void addSolid(const Piece& piece, Parts& parts) const {
        // Hair narrows to nothing at the top; the minimum of 20 still lets a piece up there move
        // sideways as the head turns.
        const double radius = std::max(hairRadiusAt(look_.hair, piece.y), 20.0);
        const PieceView seen(piece, facing_, radius);
        if (!seen.art) return;
        // Read from the right: the piece is mirrored, then swung about its own origin, then set on
        // the head. Mirroring after the swing would reverse its direction.
        const Matrix matrix = Matrix::translation({seen.x, slid(piece.y, seen.nearness, radius * piece.out)}) *
                              Matrix::rotation(snapped(std::clamp(view_.trail * piece.swing, -50.0, 50.0), 2)) *
                              Matrix::scaling(seen.scaleX, 1);
        // A piece behind the head but high up still passes in front of the torso; a lower one goes
        // behind the whole body.
        const auto layer = !seen.behind    ? Part::Layer::onHead
                           : piece.y < -30 ? Part::Layer::behindHead
                                           : Part::Layer::behindAll;
        parts.push_back({layer, Figure().place(seen.art), view_.matrix * matrix});
    }

    const Appearance& look_;
    const Colors& colors_;
    const HeadView& view_;
    double facing_;
    double drop_;
};

}  // namespace

// Unused slots hold key 0, so a slot must also have figures before its key counts.
const HeadFigures* HeadMemo::find(std::uint64_t key) const {
    for (const auto& [kept, figures] : kept_) {
        if (figures && kept == key) return &*figures;
    }
    return nullptr;
}

// Overwrites the oldest of the slots in turn without looking for an equal key, so call it only
// after find has failed. The reference stays good until the turn comes round to this slot again.
const HeadFigures& HeadMemo::keep(std::uint64_t key, HeadFigures figures) {
    auto& [kept, slot] = kept_[next_];
    next_ = (next_ + 1) % kept_.size();
    kept = key;
    return slot.emplace(std::move(figures));
}

void drawHead(const Appearance& look, const Face& face, const HeadView& view, Parts& parts, HeadMemo& memo) {
    HeadArt(look, view).draw(face, parts, memo);
}

}  // namespace trm
