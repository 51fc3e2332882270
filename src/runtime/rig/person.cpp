#include "runtime/rig/person.h"

#include <utility>

#include "runtime/animator.h"
#include "runtime/clip.h"
#include "runtime/content/clip_def.h"
#include "runtime/leaves.h"
#include "runtime/rig/body_art.h"
#include "runtime/rig/head_art.h"
#include "runtime/rig/sprite.h"

namespace trm {
namespace {

/// How long the head and the hair take to follow the body.
constexpr double kLagFrames = 2;

bool isBody(const Part& part) {
    return part.layer != Part::Layer::shadow && part.layer != Part::Layer::mark;
}

Part shadowOf(const Skeleton& bones, const Stance& stance, const Build& build) {
    const double head = bones.whole.map(bones.headCenter).x;
    const double lying = std::abs(std::sin(radians(stance.pose[kTopple])));
    const double radius =
        (build.width + 20 + lying * std::abs(head) / 2) / (1 + std::max(0.0, stance.pose[kLift]) / 150);
    const Point center{std::lerp(bones.hips.x / 2, head / 2, lying), 0};
    return {Part::Layer::shadow, Figure().fill(Path::ellipse({}, snapped(radius, 2), 11), Color::rgb(0x4a3632, 44)),
            Matrix::translation(center)};
}

/// A mark is a clip of drawings round the middle of the head. It plays without scripts, and repeats from its label
/// "loop" if it has one. `side` is -1 to have it on the left.
void addMark(const ClipDef& mark, double elapsed, Graphics& graphics, const Matrix& head, double side, Parts& parts) {
    int frame = 1 + int(elapsed);
    if (const auto loop = mark.labels.find("loop"); loop != mark.labels.end() && frame > mark.frames) {
        frame = loop->second + (frame - loop->second) % (mark.frames + 1 - loop->second);
    }
    for (const Placement& child : mark.children) {
        Shape shape(graphics, nullptr);
        Animator::dress(shape, child);
        Animator::pose(shape, child, frame, int(elapsed));
        if (!child.existsAt(std::min(frame, mark.frames)) || !shape.drawn()) continue;
        // What is written, like a question mark, changes sides without being mirrored.
        const Matrix flip = Matrix::scaling(side, 1);
        const Matrix upright = mark.labels.contains("upright") ? flip : Matrix{};
        parts.push_back({Part::Layer::mark, *shape.figure(), head * flip * shape.matrix() * upright, shape.alpha()});
    }
}

/// Adds what the parts look like and where they lie to `key`; the marks only `withMarks`.
void addLooks(Hash& key, const Parts& parts, bool withMarks) {
    for (const Part& part : parts) {
        if (!withMarks && part.layer == Part::Layer::mark) continue;
        key.add(part.figure.key()).add(part.alpha, 1024);
        for (const double factor : {part.matrix.a, part.matrix.b, part.matrix.c, part.matrix.d})
            key.add(factor, 1 << 16);
        key.add(part.matrix.tx, 1 << 8).add(part.matrix.ty, 1 << 8);
    }
}

}  // namespace

const Parts& Person::parts() const {
    const double frame = holder_.currentFrame();
    const PersonTime time{frame, frame + holder_.restedFrames(), 1.0 * holder_.age()};
    const auto held = heldAt(frame);
    if (parts_.empty() || time != partsTime_ || held != partsHeld_) {
        parts_ = assemble(time, held);
        partsTime_ = time;
        partsHeld_ = held;
        notePartsInMotion();
    }
    return parts_;
}

// A part whose shape changes now, and changed in one of the three assemblies before, is in motion and will most likely
// change again, if only every other frame. One that changed once may have come to rest.
void Person::notePartsInMotion() const {
    changes_.resize(parts_.size());
    moving_.assign(parts_.size(), false);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const bool changed = i >= partKeys_.size() || partKeys_[i] != parts_[i].figure.key();
        changes_[i] = (changes_[i] << 1 | unsigned(changed)) & 0xf;
        moving_[i] = changed && (changes_[i] & 0xe) != 0;
    }
    partKeys_.resize(parts_.size());
    for (std::size_t i = 0; i < parts_.size(); ++i) partKeys_[i] = parts_[i].figure.key();
}

std::array<const Held*, 3> Person::heldAt(double frame) const {
    std::array<const Held*, 3> held{};
    for (std::size_t slot = 0; slot < held.size(); ++slot) {
        const Held* thing = role_->held[slot].at(frame);
        if (thing && thing->art && (thing->shownWith.empty() || holder_.node(thing->shownWith).drawn()))
            held[slot] = thing;
    }
    return held;
}

Parts Person::assemble(const PersonTime& time, const std::array<const Held*, 3>& held) const {
    const Role& role = *role_;
    const Appearance& look = *role.appearance.at(time.frame);
    const Matrix fromHolder = matrix().inverted().value_or(Matrix{});
    const Stance stance = role.stanceAt(time);
    const Skeleton bones(stance, look.build, fromHolder);
    Parts parts;
    drawBody(look, stance, bones, held, parts);

    if (role.only == Role::Only::arms) {
        std::erase_if(parts, [](const Part& part) { return !part.isArm; });
    } else {
        const PersonTime before = time.earlier(kLagFrames);
        const Skeleton earlier(role.stanceAt(before), look.build, fromHolder);
        const Point moved = bones.whole.map(bones.headCenter) - earlier.whole.map(earlier.headCenter) +
                            role.placeAt(time.frame) - role.placeAt(before.frame);
        const double roll = snapped(std::lerp(bones.headRoll, earlier.headRoll, 0.6), 1);
        const Matrix size = Matrix::scaling(look.build.head);
        const HeadView view{bones.whole * Matrix::translation(bones.headCenter) * Matrix::rotation(roll) * size,
                            stance.headFacing,
                            std::lerp(bones.headPitch, earlier.headPitch, 0.6),
                            1.3 * moved.x + 0.8 * moved.y * std::sin(radians(stance.headFacing)) - 0.8 * roll,
                            stance.pose[kEyelids] > 0.5 || role.blinksAt(time),
                            stance.pose[kMouth] > 0.5};
        const auto& [faceSince, face] = role.face.keys()[role.face.indexAt(time.frame)];
        drawHead(look, face, view, parts, heads_);
        if (role.shadow) parts.push_back(shadowOf(bones, stance, look.build));

        const int keyed = role.mark.indexAt(time.frame);
        const bool own = keyed >= 0 && role.mark.keys()[keyed].value;
        if (const auto& mark = own ? *role.mark.keys()[keyed].value : face.mark) {
            const double since = own ? role.mark.keys()[keyed].frame : faceSince;
            addMark(*mark, since < 1 ? mark->frames * 1.25 + time.age : time.running - since,
                    holder_.runtime().graphics(), Matrix::translation(view.matrix.map(Point{})) * size,
                    stance.facing > 10 ? -1 : 1, parts);
        }
    }
    std::ranges::stable_sort(parts, {}, &Part::layer);
    return parts;
}

void Person::paintContent(Canvas& canvas, const Paint& paint) const {
    if (role_->dots > 0) return paintSprite(canvas, paint);
    paintParts(canvas, paint);
}

void Person::paintSprite(Canvas& canvas, const Paint& paint) const {
    const double zoom = std::hypot(paint.matrix.a, paint.matrix.b);
    if (zoom == 0 || scaleY() == 0) return;
    // The dots are counted from the feet, so that they do not swim as the outline changes.
    const double dot = role_->dots / std::abs(scaleY());
    Hash key(Hash().add(zoom, 1 << 12).add(dot, 1 << 12).value());
    addLooks(key, parts(), true);
    if (!sprite_ || key.value() != spriteKey_) {
        spriteKey_ = key.value();
        const Rect inked = localBounds();
        const Point corner{std::floor(inked.x / dot) * dot, std::floor(inked.y / dot) * dot};
        Picture samples({corner.x, corner.y, std::ceil((inked.right() - corner.x) / dot) * dot,
                         std::ceil((inked.bottom() - corner.y) / dot) * dot},
                        kSamplesPerDot / dot);
        paintParts(*holder_.runtime().graphics().canvasOn(samples, false), {samples.unitsToPixels(), {}});
        Picture sprite = spriteOf(samples, zoom);
        // A breath that moves no dot leaves the sprite, and its stamp, as they were: the screen is not painted again.
        if (!sprite_ || sprite.area() != sprite_->area() || sprite.pixelsPerUnit() != sprite_->pixelsPerUnit() ||
            std::as_const(sprite).pixels() != std::as_const(*sprite_).pixels()) {
            sprite_ = std::move(sprite);
        }
    }
    canvas.draw(*sprite_, paint);
}

void Person::paintParts(Canvas& canvas, const Paint& paint) const {
    // On a whole pixel, the parts' rasters keep their distances while the person travels.
    Matrix origin = paint.matrix;
    origin.tx = std::round(origin.tx);
    origin.ty = std::round(origin.ty);
    const Parts& all = parts();
    // Half transparent, the body is drawn as one, or its parts would show through each other; its marks go on top.
    if (paint.color.alphaMultiplier < 1) {
        paintFaded(canvas, paint, origin);
    } else {
        faded_.reset();
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Part& part = all[i];
        if (paint.color.alphaMultiplier < 1 && part.layer != Part::Layer::mark) continue;
        canvas.draw(part.figure,
                    {origin * part.matrix, paint.color * ColorTransform{.alphaMultiplier = part.alpha}, moving_[i]});
    }
}

void Person::paintFaded(Canvas& canvas, const Paint& paint, const Matrix& origin) const {
    // Its parts are laid together on a layer, from the rasters that they have when opaque and on the same pixels,
    // and the layer is faded. Drawn whole from its vectors, the body would have to be drawn anew whenever it moves.
    const Matrix turn{paint.matrix.a, paint.matrix.b, paint.matrix.c, paint.matrix.d, 0, 0};
    Hash key;
    for (const double factor : {turn.a, turn.b, turn.c, turn.d}) key.add(factor, 1 << 16);
    const Parts& all = parts();
    addLooks(key, all, false);
    Rect box;
    for (const Part& part : all) {
        if (part.layer != Part::Layer::mark) box = box.united((turn * part.matrix).map(part.figure.bounds()));
    }
    if (!faded_ || key.value() != fadedKey_) {
        fadedKey_ = key.value();
        const double left = std::floor(box.x) - 1;
        const double top = std::floor(box.y) - 1;
        faded_.emplace(Rect{left, top, std::ceil(box.right()) + 1 - left, std::ceil(box.bottom()) + 1 - top});
        const auto onLayer = holder_.runtime().graphics().canvasOn(*faded_, false);
        const Matrix place = faded_->unitsToPixels() * turn;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Part& part = all[i];
            if (part.layer == Part::Layer::mark) continue;
            onLayer->draw(part.figure,
                          {place * part.matrix, ColorTransform{.alphaMultiplier = part.alpha}, moving_[i]});
        }
    }
    canvas.draw(*faded_, {Matrix::translation({origin.tx, origin.ty}), paint.color});
}

Rect Person::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const Part& part : parts()) all = all.united((matrix * part.matrix).map(part.figure.bounds()));
    return all;
}

bool Person::contentCovers(Point local) const {
    return std::ranges::any_of(parts(), [&](const Part& part) {
        const auto inverse = part.matrix.inverted();
        return isBody(part) && inverse && holder_.runtime().graphics().hits(part.figure, inverse->map(local));
    });
}

}  // namespace trm
