/*
 * Turns a posed skeleton into layered vector figures for the legs, shoes, skirt, torso, arms,
 * hands and held things. drawBody makes a BodyArt for a single call, and its draw step appends
 * parts to the caller's list, each with a layer and a matrix under the skeleton's whole transform.
 * The joints of a limb become one curve, on which its tubes, shoe or hand are placed. The torso's
 * snapped facing and the half width derived from it are worked out once and shared by torso and
 * skirt. Most angles and lengths are snapped to coarse steps, so that small changes of pose can
 * give the same figure.
 */
#include "runtime/rig/body_art.h"

#include <numbers>

namespace trm {
namespace {

/// How far the top's hem hangs below the hip joints.
constexpr double kHem = 7;

// A zero vector stays zero, because the divisor is held at 1e-6 or more.
Point unit(Point way) {
    return way * (1 / std::max(way.length(), 1e-6));
}

// A quarter turn: (1, 0) gives (0, 1), which is down on the screen, as y grows downwards.
Point normal(Point way) {
    return unit({-way.y, way.x});
}

// Straight down, (0, 1), is 90 degrees, hence the 90 that the torso subtracts for an upright
// spine.
double degreesOf(Point way) {
    return std::atan2(way.y, way.x) / radians(1);
}

/// A limb on the screen: one curve from its root at the origin, so that elbows and knees have no seam.
class Hose {
public:
    explicit Hose(const Limb& limb) {
        // Depth drops out here. Points are measured from the root, so the curve does not depend on
        // where the body stands.
        const auto fromRoot = [&](Vec3 point) {
            const Point way = point.flat() - limb.root.flat();
            return Point{snapped(way.x, 0.5), snapped(way.y, 0.5)};
        };
        const Point middle = fromRoot(limb.middle);
        end_ = fromRoot(limb.end);
        // The control points aim past the joint, since a cubic falls short of them. At t = 0.5 the
        // curve lies 0.78 of the way from the chord's middle to the joint; with the joint exactly
        // on the chord's middle, the limb comes out straight.
        const Point bend = middle + (middle - end_ * 0.5) * 0.3;
        near_ = bend * 0.8;
        far_ = end_ + (bend - end_) * 0.8;
    }

    Point end() const { return end_; }
    Point at(double t) const { return blossom(t, t, t); }
    // The difference is a third of the curve's derivative, and only its direction is kept.
    Point way(double t) const { return unit(blossom(t, t, 1) - blossom(t, t, 0)); }
    // The mixed blossoms are the inner control points of the stretch from a to b, so a short
    // sleeve follows exactly the same curve as the arm under it.
    Path between(double a, double b) const { return Path(at(a)).cubicTo(blossom(a, a, b), blossom(a, b, b), at(b)); }

private:
    // De Casteljau's construction with a parameter of its own at each level. The order of the
    // arguments does not matter, and three equal ones give the point on the curve.
    Point blossom(double a, double b, double c) const {
        const auto mix = [](Point from, Point to, double t) { return from + (to - from) * t; };
        const Point p = mix({}, near_, a), q = mix(near_, far_, a), r = mix(far_, end_, a);
        return mix(mix(p, q, b), mix(q, r, b), c);
    }

    Point near_, far_, end_;
};

/// How much a muscled arm swells along its length, from the shoulder (0) to the wrist (1): the shoulder's cap, the
/// biceps, a slim elbow, the forearm and the wrist. It is added to 1 for each unit of muscle.
double swellOf(double t) {
    // x is the place along the arm and y the swell. The x values must rise strictly, as the gap
    // between neighbours is a divisor below.
    static constexpr std::array<Point, 7> kProfile{{
        {0, 0.5},
        {0.12, 0.38},
        {0.27, 0.72},
        {0.5, -0.02},
        {0.66, 0.38},
        {0.9, -0.04},
        {1, -0.08},
    }};
    // Starts at 1 so that there is a point before it, and stops at the last one. For t = 0.195,
    // between 0.12 and 0.27, `along` is 0.5 and the swell is halfway from 0.38 to 0.72, which is
    // 0.55.
    std::size_t i = 1;
    while (i + 1 < kProfile.size() && kProfile[i].x < t) ++i;
    const Point from = kProfile[i - 1], to = kProfile[i];
    const double along = std::clamp((t - from.x) / (to.x - from.x), 0.0, 1.0);
    return from.y + (to.y - from.y) * (0.5 - 0.5 * std::cos(along * std::numbers::pi));
}

// Andrew's monotone chain: one half of the hull from the sorted points, the other from the same
// points reversed. It needs at least one point, and takes a copy because it reorders them.
std::vector<Point> convexHull(std::vector<Point> points) {
    std::ranges::sort(points, {}, [](Point p) { return std::pair(p.x, p.y); });
    std::vector<Point> hull;
    for (int half = 0; half < 2; ++half, std::ranges::reverse(points)) {
        const std::size_t kept = hull.size();
        for (const Point point : points) {
            // Points before `kept` belong to the finished half and must not be popped by the
            // second.
            while (hull.size() >= kept + 2) {
                const Point a = hull.back() - hull[hull.size() - 2];
                const Point b = point - hull.back();
                // Only a turn in the one direction is kept. Points in a line and duplicates give 0
                // and drop out.
                if (a.x * b.y - a.y * b.x > 0) break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of a half is the first of the next, so it is left out here.
        hull.pop_back();
    }
    return hull;
}

// Keeps references to all that it is given, so it must not outlive the arguments. Figures are
// drawn round a local origin, such as a limb's root or the neck, and the part's matrix moves them
// into place.
class BodyArt {
public:
    // The torso is treated as an ellipse seen from above: with the default build its half width is
    // 33 from the front, 27 from the side and about 30 at 45 degrees. A stance turned up to 10
    // degrees to the left still counts as facing right.
    BodyArt(const Appearance& look, const Stance& stance, const Skeleton& skeleton, Parts& parts)
        : look_(look),
          build_(look.build),
          colors_(look.colors),
          stance_(stance),
          bones_(skeleton),
          parts_(parts),
          facing_(snapped(skeleton.torsoFacing, 2)),
          halfWidth_(std::hypot(build_.width * std::cos(radians(facing_)), build_.depth * std::sin(radians(facing_)))),
          mirror_(stance.facing < -10 ? -1 : 1) {}

    // The array is a copy, so the swap for a mirrored stance leaves the caller's as it was. Slots
    // 0 and 1 are for single hands and slot 2 is for both together; any of them may be null.
    void draw(std::array<const Held*, 3> held) {
        if (stance_.mirrored) std::swap(held[0], held[1]);
        const auto farFirst = [](const std::array<Limb, 2>& limbs) {
            // Larger z is nearer. The root counts double, so a swinging knee or elbow does not
            // easily change the order. At equal depth side 1 goes first.
            const auto depth = [](const Limb& limb) { return 2 * limb.root.z + limb.middle.z; };
            return depth(limbs[0]) < depth(limbs[1]) ? std::array{0, 1} : std::array{1, 0};
        };
        for (const int side : farFirst(bones_.legs)) drawLeg(side);
        if (look_.outfit.skirt > 0) drawSkirt();
        drawTorso();
        const auto [far, near] = farFirst(bones_.arms);
        drawArm(far, held[far]);
        drawArm(near, held[near]);
        if (held[2]) drawCarried(*held[2]);
    }

private:
    // The part's own matrix applies first, then the whole body's. Callers use the returned
    // reference at once, before another part is added.
    Part& add(Part::Layer layer, Figure figure, const Matrix& matrix) {
        return parts_.emplace_back(Part{layer, std::move(figure), bones_.whole * matrix});
    }

    /// Thighs that point at the viewer lie over the torso's hem.
    bool showsLap() const {
        // The mean of both knees decides. With legs of 74 the limit is 14.8 below the hips: one
        // knee level with them and the other 37 below gives 18.5, so no lap.
        const Vec3 knees = (bones_.legs[0].middle + bones_.legs[1].middle) * 0.5 - bones_.hips;
        return knees.y < build_.legs * 0.2 && knees.z > -4;
    }

    /// A stretch of a limb, `width` thick inside its outline, with the outline left open before `inkedFrom`.
    void drawTube(Figure& figure, const Hose& hose, double to, double width, Color color, double inkedFrom) const {
        // A limb inked from its very root gets a round outlined end there; otherwise it stays
        // open, to merge with the body.
        if (inkedFrom == 0) figure.fill(Path::ellipse({}, width / 2 + kOutline, width / 2 + kOutline), colors_.ink);
        // Ink goes down first and wider, and the colour over it leaves a rim of kOutline on each
        // side. Taking at most to / 2 keeps the start before the end when the tube is very short.
        figure.stroke(hose.between(std::min(inkedFrom, to / 2), to), colors_.ink, width + 2 * kOutline, false);
        figure.fill(Path::ellipse({}, width / 2, width / 2), color).stroke(hose.between(0, to), color, width, false);
        // This line closes the outline at the far end, such as a cuff.
        const Point across = normal(hose.way(to)) * (width / 2 + kOutline / 2);
        figure.stroke(Path(hose.at(to) - across).lineTo(hose.at(to) + across), colors_.ink, kOutline - 0.4);
    }

    /// As `drawTube`, but swelling with the build's muscle: a chain of discs, their outlines first, so that the
    /// outline runs round the whole. The side away from the light above lies in shade, which rounds the muscles.
    void drawMuscledTube(Figure& figure, const Hose& hose, double to, double width, Color color,
                         double inkedFrom) const {
        constexpr int kDiscs = 32;
        const Point light = unit({-0.4, -1});
        const auto disc = [&](double t, double grown, double share, Point towards, Color fill) {
            // The swell is looked up by the place on the whole arm, not on this tube, so the
            // muscles of a sleeve and of the skin match. At muscle 1 and t = 0.27 the radius is
            // 1.72 times the plain one.
            const double radius = width / 2 * (1 + build_.muscle * swellOf(t)) * share + grown;
            figure.fill(Path::ellipse(hose.at(t) + towards * (width / 2 * (1 - share)), radius, radius), fill);
        };
        // Each pass must finish before the next: a disc's ink would otherwise cover the colour of
        // its neighbour.
        for (int i = 0; i <= kDiscs; ++i)
            if (to * i / kDiscs >= inkedFrom) disc(to * i / kDiscs, kOutline, 1, {}, colors_.ink);
        for (int i = 0; i <= kDiscs; ++i) disc(to * i / kDiscs, 0, 1, {}, color.shade());
        for (int i = 0; i <= kDiscs; ++i) {
            const double t = to * i / kDiscs;
            const Point across = normal(hose.way(t));
            // The normal is flipped to whichever side faces the light. The disc is a fifth smaller
            // and moved by a tenth of the width, so where the swell is 0 it touches the lit edge
            // and leaves shade along the other.
            disc(t, 0, 0.8, across * (across.x * light.x + across.y * light.y < 0 ? -1 : 1), color);
        }
    }

    /// The folds that make a muscled arm read as one: where the biceps meets the shoulder, and the elbow's crease.
    void drawMuscleLines(Figure& figure, const Hose& hose, double width, double sleeves) const {
        // Starts on the outline at `side` and curves inwards while it runs towards the hand. A
        // length of 1 would end on the axis; 0.75 stops a quarter of the half width short of it.
        const auto fold = [&](double t, double side, double length) {
            const Point across = normal(hose.way(t)) * (width / 2 * (1 + build_.muscle * swellOf(t)));
            const Point along = hose.way(t) * (width * 0.45);
            figure.stroke(Path(hose.at(t) + across * side)
                              .quadTo(hose.at(t) + across * (side * 0.2) + along,
                                      hose.at(t) + across * (side * (1 - length)) + along * 2),
                          colors_.ink, kOutline - 1);
        };
        // A fold is left out where the sleeve reaches it.
        if (sleeves < 0.16) fold(0.16, 1, 0.75);
        if (sleeves < 0.45) fold(0.46, -1, 0.6);
    }

    void drawLeg(int side) {
        const Limb& leg = bones_.legs[side];
        const Outfit& outfit = look_.outfit;
        const Hose hose(leg);
        // A thigh whose root is well behind the hips stays under the torso even when sitting. With
        // a skirt there is no lap, as the skirt itself lies over the thighs.
        const bool lap = showsLap() && outfit.skirt == 0 && leg.root.z - bones_.hips.z > -build_.width * 0.4;
        const bool far = leg.root.z - bones_.hips.z < -build_.width * 0.38;
        const auto lit = [far](Color color) { return far ? color.shade() : color; };
        const double bare = build_.limb * 0.9;
        const double inkedFrom = lap ? 0.08 : 0;

        Figure figure;
        // Skin, sock, shoe, then trousers: each covers the edge of the one before, and the trouser
        // leg falls over the top of the shoe.
        if (outfit.trousers < 1) {
            drawTube(figure, hose, 1, bare, lit(colors_.skin), inkedFrom);
            if (outfit.socks > 0) figure.stroke(hose.between(1 - outfit.socks, 1), lit(colors_.socks), bare, false);
        }
        drawShoe(figure, hose.end(), stance_.pose[side == 0 ? kToeR : kToeL], side, lit(colors_.shoes));
        if (outfit.trousers > 0) {
            drawTube(figure, hose, outfit.trousers * 0.93, build_.limb * 1.25, lit(colors_.bottom), inkedFrom);
        }
        add(lap ? Part::Layer::lap : Part::Layer::legs, std::move(figure), Matrix::translation(leg.root.flat()));
    }

    void drawShoe(Figure& figure, Point ankle, double toeDown, int side, Color color) const {
        const double splay = (side == 0 ? -1 : 1) * (12 + 40 * stance_.pose[kKnees]);
        // How far the foot points sideways on the screen, from -1 to 1. Facing the viewer with the
        // knee pose at 0, side 0 gives sin(-12°), snapped to -0.2: a foot foreshortened to a toe
        // of 14.7. In profile it nears 1 and the toe reaches 23.5.
        const double sideways = snapped(std::sin(radians(stance_.facing + splay)), 0.05);
        const double size = std::sqrt(build_.limb / Build{}.limb);
        const double heel = -12.5 + 1.5 * std::abs(sideways);
        const double toe = 12.5 + 11 * std::abs(sideways);
        Path shoe({heel, 6});
        shoe.cubicTo({heel - 1, -3}, {heel + 3, -7}, {0, -7}).cubicTo({toe * 0.6, -7}, {toe + 1, -3}, {toe, 6});
        shoe.quadTo({toe, 10}, {toe - 5, 10}).lineTo({heel + 4, 10}).quadTo({heel, 10}, {heel, 6});
        // Tipping the toe fades as the foot points at the viewer, and changes direction with the
        // side it faces. copysign keeps the scale at full size even when `sideways` is 0.
        const Matrix place = Matrix::translation(ankle) * Matrix::rotation(snapped(toeDown * sideways, 2)) *
                             Matrix::scaling(std::copysign(size, sideways), 1);
        figure.fill(shoe.mapped(place), color);
        figure.stroke(Path({heel + 2, 6.5}).lineTo({toe - 2, 6.5}).mapped(place), color.shade(), 4);
        figure.stroke(shoe.mapped(place), colors_.ink, kOutline);
    }

    /// The skirt is the hull round the waist and round a hem on each leg, so it spreads with a step and lies on a lap.
    void drawSkirt() {
        const double length = look_.outfit.skirt;
        const Point origin = bones_.hips.flat();
        const Point waist{halfWidth_ - 1, 0};
        std::vector<Point> points{waist + Point{0, -8}, waist * -1 + Point{0, -8}, waist + Point{0, 10},
                                  waist * -1 + Point{0, 10}};
        Point hem;
        for (const Limb& leg : bones_.legs) {
            const Hose hose(leg);
            // The direction from hip to hem, pulled downwards, so that a raised thigh does not
            // turn the hem fully upright.
            const Point way = unit(unit(hose.at(length)) + Point{0, 0.6});
            const Point middle = leg.root.flat() - origin + hose.at(length);
            // The leg's distance from the middle is taken off, so the hem's overall width does not
            // depend on how far apart the hips are. Half width 33 and length 0.5 give 46; a
            // hanging leg rooted 12 out spreads 34, and its outer corner is again at 46.
            const double spread = halfWidth_ + 6 + 14 * length - std::abs(leg.root.x - bones_.hips.x);
            const Point across = Point{way.y, -way.x * 0.8} * (spread * (0.5 + 0.5 * way.y));
            for (const Point corner : {middle + across, middle - across}) {
                points.push_back({snapped(corner.x, 0.5), snapped(corner.y, 0.5)});
            }
            // Adds up to the mean of the two hem middles, at which the pleats aim.
            hem = hem + middle * 0.5;
        }
        const Path outline = Path::rounded(convexHull(points), 7);

        Figure figure;
        figure.fill(outline, colors_.bottom).beginClip(outline);
        const int pleats = look_.outfit.pleats;
        for (int i = 0; i < pleats; ++i) {
            // Spaced evenly about the middle: four pleats start at -0.75, -0.25, 0.25 and 0.75 of
            // 85% of the half width.
            const Point top{((i + 0.5) / pleats * 2 - 1) * halfWidth_ * 0.85, 0};
            // Runs past the hem on purpose; the clip cuts it off at the outline.
            figure.stroke(Path(top).lineTo(top * 1.7 + hem * 1.5), colors_.bottom.shade().shade(), 2.5);
        }
        figure.endClip().stroke(outline, colors_.ink, kOutline);
        add(Part::Layer::skirt, std::move(figure), Matrix::translation(origin));
    }

    /// Drawn upright from the neck down, then turned along the spine.
    void drawTorso() {
        const Point spine = bones_.hips.flat() - bones_.neck.flat();
        // A spine that leans towards the viewer looks short on the screen. The floor of 0.45 of
        // the build's torso keeps the shape from collapsing.
        const double length = snapped(std::max(spine.length() - stance_.pose[kChest], build_.torso * 0.45), 1.5);
        const double w = halfWidth_;
        const double bottom = length + kHem;
        Path outline({0, -3});
        outline.cubicTo({w * 0.6, -3}, {w - 3, 2}, {w - 1.5, 22}).quadTo({w + 2, bottom * 0.6}, {w + 2, bottom - 9});
        outline.quadTo({w + 2, bottom - 2}, {w - 6, bottom - 1}).quadTo({0, bottom + 3}, {6 - w, bottom - 1});
        outline.quadTo({-w - 2, bottom - 2}, {-w - 2, bottom - 9}).quadTo({-w - 2, bottom * 0.6}, {1.5 - w, 22});
        outline.cubicTo({3 - w, 2}, {-w * 0.6, -3}, {0, -3});
        const Matrix matrix =
            Matrix::translation(bones_.neck.flat()) * Matrix::rotation(snapped(degreesOf(spine) - 90, 1));

        Figure figure;
        figure.fill(outline, colors_.top).beginClip(outline);
        for (const Piece& piece : look_.pieces) {
            if (piece.onHead) continue;
            const PieceView seen(piece, facing_, w * (piece.kind == Piece::Kind::solid ? 1 : 0.88));
            // Pieces are made for the default torso of 82, so at a length of 73.5 their y shrinks
            // to about 0.9. Prints and flat pieces are squeezed with the cloth, while solid ones
            // keep their proportions.
            const double stretch = length / Build{}.torso;
            const Point at{seen.x, piece.y * stretch};
            const double widen = build_.width / Build{}.width;
            const Matrix place =
                Matrix::translation(at) *
                Matrix::scaling(seen.scaleX * widen, piece.kind == Piece::Kind::solid ? widen : stretch);
            if (piece.kind == Piece::Kind::print) {
                figure.place(seen.art, place);
            } else if (seen.art) {
                // These parts are added before the torso's own, so it is their layer and not the
                // order of adding that tells them apart from it. Being behind takes precedence
                // over being nearest.
                const bool nearest = piece.kind == Piece::Kind::solid && seen.nearness > 0.5;
                const auto layer = seen.behind ? Part::Layer::behindAll
                                   : nearest   ? Part::Layer::behindHead
                                               : Part::Layer::onTorso;
                add(layer, Figure().place(seen.art), matrix * place);
            }
        }
        const Color shadow = Color::rgb(0x3c1e32, 34);
        Path side({w * 0.35, -4});
        side.quadTo({w * 0.75, bottom * 0.5}, {w * 0.5, bottom + 4}).lineTo({w + 4, bottom + 4}).lineTo({w + 4, -4});
        // The shade overshoots the edge and is clipped to it, and falls on the prints too. The
        // clip must end before the outline is stroked, or it would cut off the outer half of the
        // line.
        figure.fill(side, shadow).endClip().stroke(outline, colors_.ink, kOutline);
        add(Part::Layer::torso, std::move(figure), matrix);
    }

    // The hand's depth weighs against the shoulder's: a shoulder at -10 with the hand at 8 gives
    // -4 and stays a near arm, so a far arm that reaches across the front is still seen there.
    // Raised hands go before everything unless they are too far back.
    Part::Layer layerOf(const Limb& arm) const {
        const double hand = arm.end.z - bones_.neck.z;
        const double shoulder = arm.root.z - bones_.neck.z;
        const bool raised = arm.end.y < bones_.neck.y + 6;
        if (raised && (hand > 12 || (shoulder > -2 && hand > -8))) return Part::Layer::beforeAll;
        return shoulder + hand * 0.75 < -6 ? Part::Layer::farArm : Part::Layer::nearArm;
    }

    void drawHand(Figure& figure, int side, const Hose& hose, Point shoulder) const {
        // The pose value is continuous; it is rounded and clamped to pick one of the three hand
        // drawings.
        const auto grip = std::size_t(std::clamp(std::lround(stance_.pose[side == 0 ? kGripR : kGripL]), 0L, 2L));
        const Point way = hose.way(1);
        // The thumb is on the side of the body's middle, or else on top.
        const double inward = bones_.neck.x - bones_.arms[side].end.x;
        // Hands are drawn reaching along +x, so a negative y scale moves the thumb to the other
        // side.
        const double thumb = normal(way).x * inward * 0.02 - normal(way).y > 0 ? -1 : 1;
        const double size = build_.limb / Build{}.limb;
        figure.place(look_.hands[grip], Matrix::translation(shoulder + hose.end()) *
                                            Matrix::rotation(snapped(degreesOf(way), 3)) *
                                            Matrix::scaling(size, size * thumb));
    }

    void drawArm(int side, const Held* held) {
        const Limb& arm = bones_.arms[side];
        const Hose hose(arm);
        const Part::Layer layer = layerOf(arm);
        const Matrix matrix = Matrix::translation(arm.root.flat());
        const double sleeves = look_.outfit.sleeves;
        const bool far = layer == Part::Layer::farArm;
        const double thick = sleeves > 0 ? build_.limb : build_.limb * 0.8;

        // In front of the torso an arm has no line across its shoulder; the line round it lies behind the torso.
        const double inkedFrom = far ? 0 : 0.07;
        // The outline alone goes behind the torso, as thick as the arm with its ink at the
        // shoulder, so the torso hides the part that would cross it.
        if (!far) {
            const double radius = thick / 2 * (1 + build_.muscle * swellOf(0)) + kOutline;
            add(Part::Layer::farArm, Figure().stroke(hose.between(0, 0.1), colors_.ink, 2 * radius), matrix);
        }
        const Color sleeve = far ? colors_.sleeve : colors_.sleeve.mixed(colors_.sleeve.highlight(), 0.3);
        Figure figure;
        if (build_.muscle > 0) {
            // Bare skin goes all the way to the wrist and the sleeve is laid over it. The sleeve
            // stops at 0.93 at most, to leave the wrist free.
            if (sleeves < 1) drawMuscledTube(figure, hose, 1, build_.limb * 0.8, colors_.skin, inkedFrom);
            if (sleeves < 1) drawMuscleLines(figure, hose, build_.limb * 0.8, sleeves);
            if (sleeves > 0) drawMuscledTube(figure, hose, std::min(sleeves, 0.93), thick, sleeve, inkedFrom);
        } else {
            if (sleeves < 1) drawTube(figure, hose, 1, build_.limb * 0.8, colors_.skin, inkedFrom);
            if (sleeves > 0) drawTube(figure, hose, std::min(sleeves, 0.93), thick, sleeve, inkedFrom);
        }

        const Matrix atHand = Matrix::translation(hose.end());
        // A held thing turns with the wrist's pose alone, not with the direction of the forearm.
        const double wrist = stance_.pose[side == 0 ? kWristR : kWristL];
        if (held)
            figure.place(held->art,
                         atHand * Matrix::scaling(mirror_, 1) * Matrix::rotation(snapped(wrist, 2)) * held->placement);
        // Drawn after the held thing, so that the fingers close over it.
        drawHand(figure, side, hose, {});
        add(layer, std::move(figure), matrix).isArm = !far;
    }

    void drawCarried(const Held& held) {
        // A thing carried in both hands sits midway between them. Unless that is behind the neck,
        // it takes the greater of the two arms' layers, so the order of the Layer values matters
        // here.
        const Vec3 between = (bones_.arms[0].end + bones_.arms[1].end) * 0.5;
        const auto layer = between.z < bones_.neck.z - 4 ? Part::Layer::behindAll
                                                         : std::max(layerOf(bones_.arms[0]), layerOf(bones_.arms[1]));
        const double wrist = stance_.pose[stance_.mirrored ? kWristL : kWristR];
        Figure figure;
        figure.place(held.art, Matrix::scaling(mirror_, 1) * Matrix::rotation(snapped(wrist, 2)) * held.placement);
        // It hides the sleeves, but not the hands that are on it.
        for (const int side : {0, 1}) {
            // The hands are drawn a second time, now relative to the midpoint. One on a far arm is
            // left out, so the thing covers it.
            const Limb& arm = bones_.arms[side];
            if (layerOf(arm) != Part::Layer::farArm)
                drawHand(figure, side, Hose(arm), arm.root.flat() - between.flat());
        }
        add(layer, std::move(figure), Matrix::translation(between.flat())).isArm = true;
    }

    const Appearance& look_;
    const Build& build_;
    const Colors& colors_;
    const Stance& stance_;
    const Skeleton& bones_;
    Parts& parts_;
    // halfWidth_ is computed from this and from build_, so both must stay declared before it.
    double facing_;
    double halfWidth_;
    /// Things in the hands are drawn for a person who faces right.
    double mirror_;
};

}  // namespace

// Appends to `parts` and leaves what is already there. Null entries in `held` mean empty hands.
void drawBody(const Appearance& look, const Stance& stance, const Skeleton& skeleton,
              const std::array<const Held*, 3>& held, Parts& parts) {
    BodyArt(look, stance, skeleton, parts).draw(held);
}

}  // namespace trm
