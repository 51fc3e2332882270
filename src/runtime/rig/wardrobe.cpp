/*
 * Turns a person's content entry into an Appearance, a Face, held things and marks. The
 * constructor gathers the colours and the swaps once; the other methods read the remaining keys on
 * demand, each through chosen(), which prefers a placement's change to the person's own field.
 * Drawing names end in art(), which applies the swaps before it asks the library. Colours are
 * layered by addDefaults(), where the layer added first wins, so the order of those calls matters.
 */
#include "runtime/rig/wardrobe.h"

namespace trm {
namespace {

// A stretch between two given points yields this many points, without its end. Three given points
// make 2 * 8 + 1 = 17.
constexpr int kHairlineSteps = 8;
/// A hat hides what stands on the head above this.
constexpr double kHatLine = -40;

/// Adds an entry's colours where the palette has none yet.
void addDefaults(Palette& palette, Description& entry) {
    // Collected apart, because merge() passes over names that the palette already has.
    Palette own;
    for (const auto& colors : entry.takeAll("colors")) readColors(own, *colors.value);
    palette.merge(own);
}

// A measure that the entry leaves out keeps the value that Build starts with.
Build readBuild(Description entry) {
    Build build;
    // Only the first pair names its type; the bare braces after it take the same one.
    for (const auto& [key, measure] : {std::pair{"legs", &build.legs},
                                       {"torso", &build.torso},
                                       {"width", &build.width},
                                       {"depth", &build.depth},
                                       {"arms", &build.arms},
                                       {"limb", &build.limb},
                                       {"head", &build.head}}) {
        *measure = entry.number(key, *measure);
        if (*measure <= 0) throw ContentError(entry.where(), "a build's measures are above 0");
    }
    // Kept out of the loop above because 0 is allowed here.
    build.muscle = entry.number("muscle", build.muscle);
    if (build.muscle < 0) throw ContentError(entry.where(), "a build's muscle is 0 or more");
    entry.checkAllRead();
    return build;
}

/// Points are [degrees, y], with a third number that bows the line to the next point. A list that begins at 0 degrees
/// is the right half, and is mirrored.
std::vector<Point> readHairline(const Yaml& list) {
    std::vector<Point> line;
    const auto& points = list.list();
    if (points.size() < 2) list.fail("a hairline needs at least two points");
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto from = points[i].numbers(2, 3);
        const auto to = points[i + 1].numbers(2, 3);
        const Point start{from[0], from[1]};
        const Point way = Point{to[0], to[1]} - start;
        // At right angles to the way, and as long as the third number. From [0, -40, 10] to [90,
        // -40] the way is (90, 0) and the bow (0, 10). The floor of 1 avoids a division by zero
        // where two points coincide.
        const Point bow = Point{-way.y, way.x} * ((from.size() > 2 ? from[2] : 0) / std::max(way.length(), 1.0));
        for (int step = 0; step < kHairlineSteps; ++step) {
            const double t = 1.0 * step / kHairlineSteps;
            // The factor is 0 at the start, 0.75 at a quarter and 1 halfway, where the line is
            // furthest from straight.
            line.push_back(start + way * t + bow * (4 * t * (1 - t)));
        }
    }
    // The loop stops short of each end, so the very last point is still to come.
    line.push_back(points.back().point());
    // Exact comparison works because step 0 adds nothing to the given start point.
    if (line.back().x != 180 || (line[0].x != 0 && line[0].x != -180))
        list.fail("a hairline runs from 0 or -180 to 180");
    // Walks back from 180 and leaves out the point at 0, which would otherwise stand twice. Points
    // at 0, 90, 180 become -180, -90, 0, 90, 180, still rising.
    if (line[0].x == 0) {
        std::vector<Point> left(line.rbegin(), line.rend() - 1);
        for (Point& point : left) point.x = -point.x;
        line.insert(line.begin(), left.begin(), left.end());
    }
    return line;
}

}  // namespace

Wardrobe::Wardrobe(Library& library, const Field& person, Palette palette)
    : library_(library), person_(library, "person", person), palette_(std::move(palette)) {
    addDefaults(palette_, person_);
    // A later swap of the same name replaces an earlier one. Only a pointer to the value is kept,
    // so the parsed content must outlive the wardrobe. The folder goes along, since the
    // replacement is looked up from where the swap was written.
    for (const Field& swaps : person_.takeAll("swap")) {
        for (const auto& [common, own] : swaps.value->entries()) swaps_[common] = {common, &own, swaps.folder};
    }
    // The values are not used yet. Taking the keys accounts for them in the check below, and later
    // calls take them again.
    for (const char* key : {"build", "hair", "outfit", "wears", "face"}) person_.take(key);
    person_.checkAllRead();
}

// Pieces are gathered from outfit, hair and wears in this order, because a hat removes pieces
// gathered before it.
Appearance Wardrobe::appearance(const Changes& changes) {
    Appearance look;
    look.build = readBuild({library_, "build", chosen(changes.build, "build")});

    Description outfit(library_, "outfit", chosen(changes.outfit, "outfit"));
    // A copy, so that one outfit's colours do not stay behind for the next call.
    Palette palette = palette_;
    addDefaults(palette, outfit);
    // Sleeves without a colour take that of the top, and socks that of the skin. The other names
    // must be in the palette.
    const auto color = [&](const std::string& name, const std::string& otherwise = "") {
        const auto found = palette.find(palette.contains(name) ? name : otherwise);
        if (found == palette.end()) throw ContentError(person_.where(), "this person has no colour '" + name + "'");
        return found->second;
    };
    look.colors = {color("ink"),           color("skin"),   color("hair"),          color("top"),
                   color("sleeve", "top"), color("bottom"), color("socks", "skin"), color("shoes")};
    look.outfit = {outfit.number("sleeves", 1), outfit.number("trousers", 1), outfit.number("socks", 0),
                   outfit.number("skirt", 0), int(outfit.number("pleats", 0))};
    // addPieces() ends with checkAllRead(), so every other key of the outfit has to be read before
    // this call. The same holds for the hair and the wears below.
    addPieces(outfit, false, palette, look.pieces);

    Description hair(library_, "hair", chosen(changes.hair, "hair"));
    if (const Yaml* line = hair.option("hairline")) look.hair.hairline = readHairline(*line);
    look.hair.width = hair.number("width", look.hair.width);
    look.hair.top = hair.number("top", look.hair.top);
    look.hair.fall = hair.number("fall", 0);
    if (const Field* crown = hair.take("crown")) look.hair.crown = art(*crown->value, crown->folder, palette);
    addPieces(hair, true, palette, look.pieces);

    // A change replaces the whole list instead of adding to it, and a person without the key wears
    // nothing extra.
    if (const Field* wears = changes.wears ? changes.wears : person_.take("wears")) {
        for (const Yaml& item : wears->value->items()) {
            if (item.isScalar() && item.text() == "none") continue;
            Description wear(library_, "wear", {"", &item, wears->folder});
            // Done before the hat's own pieces are added, or it would remove those too. A head
            // piece at y -55 goes and one at -40 stays. Things listed after the hat are kept.
            if (wear.flag("hat", false)) {
                std::erase_if(look.pieces, [](const Piece& piece) { return piece.onHead && piece.y < kHatLine; });
            }
            addPieces(wear, true, palette, look.pieces);
        }
    }

    // The folder for the hands comes from the person's own build field, even when changes.build
    // names another. The person therefore needs that field in either case.
    const Field& person = chosen(nullptr, "build");
    for (std::size_t grip = 0; const char* name : {"hand_fist", "hand_open", "hand_point"}) {
        look.hands[grip++] = art(person.value->saying(name), person.folder, palette);
    }
    return look;
}

// Drawn with the person's palette, without the outfit's colours. A part that the entry leaves out
// is null. Both eyes come from the same key, so a single name serves for both.
Face Wardrobe::face(const Field* face) {
    Description entry(library_, "face", chosen(face, "face"));
    const auto part = [&](std::string_view key, bool other = false) {
        const Field* field = entry.take(key);
        return field ? art(*field->value, field->folder, palette_, other) : nullptr;
    };
    Face result{.eyes = part("eyes"),
                .otherEye = part("eyes", true),
                .shutEyes = part("shut_eyes"),
                .brows = part("brows"),
                .mouth = part("mouth"),
                .openMouth = part("open_mouth"),
                .cheeks = part("cheeks"),
                .wash = part("wash"),
                .mirrorEyes = entry.flag("mirror_eyes", false)};
    if (const Field* own = entry.take("mark")) result.mark = mark(*own);
    entry.checkAllRead();
    return result;
}

Held Wardrobe::held(const Field& field) {
    const Yaml& value = *field.value;
    if (value.isScalar()) return {art(value, field.folder, palette_)};
    value.allowOnly({"draw", "at", "rotate", "scale", "shown_with"});
    const Point at = value.find("at") ? value["at"].point() : Point{};
    // The rightmost matrix acts first: scale, then rotate, then move. With scale 2, no rotation
    // and at [10, 0], the point (3, 0) lands on (16, 0).
    return {art(value["draw"], field.folder, palette_),
            Matrix::translation(at) * Matrix::rotation(value.number("rotate", 0)) *
                Matrix::scaling(value.number("scale", 1)),
            value.find("shown_with") ? value["shown_with"].text() : ""};
}

// The text "star" asks for the clip "mark_star", looked up from the field's folder. Neither swaps
// nor palette play a part. A child without figure keys is refused.
std::shared_ptr<const ClipDef> Wardrobe::mark(const Field& field) {
    if (field.value->text() == "none") return nullptr;
    const std::string name = "mark_" + field.value->text();
    const Library::Source source = library_.source(field.folder, name);
    if (!source.yaml) field.value->fail("no clip '" + name + "'");
    auto clip = library_.clip(source.folder + "/" + name);
    if (std::ranges::any_of(clip->children, [](const Placement& child) { return child.figures.keys().empty(); })) {
        source.yaml->fail("a mark holds only drawings");
    }
    return clip;
}

// The result refers to the change or to the person's entry, and is not a copy.
const Wardrobe::Field& Wardrobe::chosen(const Field* change, std::string_view key) {
    const Field* field = change ? change : person_.take(key);
    if (!field) throw ContentError(person_.where(), "this person has no '" + std::string(key) + "'");
    return *field;
}

// Swaps once only: a replacement is not looked up among the swaps again. "none" gives null, while
// a name that the library cannot find is an error.
Art Wardrobe::art(const Yaml& name, const std::string& folder, const Palette& palette, bool other) {
    const auto swap = swaps_.find(name.text());
    // Held in a local, because `own` below refers to one of its elements.
    const std::vector<Yaml> pair = (swap == swaps_.end() ? name : *swap->second.value).items();
    if (pair.empty()) name.fail("expected a drawing");
    const Yaml& own = other ? pair.back() : pair.front();
    if (own.text() == "none") return nullptr;
    Art drawing = library_.drawing(swap == swaps_.end() ? folder : swap->second.folder, own.text(), palette);
    if (!drawing) own.fail("no drawing '" + own.text() + "'");
    return drawing;
}

// The palette comes by value, so the owner's colours reach its own pieces and no others.
void Wardrobe::addPieces(Description& owner, bool onHead, Palette palette, std::vector<Piece>& pieces) {
    addDefaults(palette, owner);
    for (const Field& list : owner.takeAll("pieces")) {
        for (const Yaml& item : list.value->list()) {
            item.allowOnly({"draw", "side", "back", "on", "kind", "layer", "around", "y", "out", "swing", "pair"});
            const auto view = [&](std::string_view key) {
                return item.find(key) ? art(item[key], list.folder, palette) : nullptr;
            };
            Piece piece{art(item["draw"], list.folder, palette), view("side"), view("back")};
            piece.onHead = item.find("on") ? item["on"].oneOf({"torso", "head"}) == 1 : onHead;
            // Follows where the piece ended up, so a wear's piece moved to the torso becomes a
            // print unless `kind` says otherwise.
            piece.kind = piece.onHead ? Piece::Kind::solid : Piece::Kind::print;
            // The index is cast to the enum, so these names must stay in the order of Piece::Kind;
            // likewise for Piece::Layer below.
            if (item.find("kind")) piece.kind = Piece::Kind(item["kind"].oneOf({"print", "flat", "solid"}));
            if (item.find("layer")) piece.layer = Piece::Layer(item["layer"].oneOf({"depth", "front", "back"}));
            piece.around = item.number("around", 0);
            piece.y = item.number("y", 0);
            piece.out = item.number("out", 1);
            piece.swing = item.number("swing", 0);
            pieces.push_back(piece);
            if (!item.flag("pair", false)) continue;
            // The twin differs only in its angle and its mirroring: a piece at 30 gets one at -30.
            piece.around = -piece.around;
            piece.mirror = true;
            pieces.push_back(piece);
        }
    }
    owner.checkAllRead();
}

}  // namespace trm
