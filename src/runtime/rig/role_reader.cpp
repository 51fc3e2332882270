/*
 * Turns the description of a placed person into a `Role`: tracks of looks and acting, and a table
 * of the ground covered on each frame. Looks and facings are read first, because measuring the way
 * needs the build and the facing of every frame. Named motions are looked up in the library, while
 * those written in place are read where they stand. The check of a single cast entry goes through
 * the same readers.
 */
#include "runtime/rig/role_reader.h"

#include "runtime/rig/wardrobe.h"

namespace trm {
namespace {

using Field = Description::Field;

/// Frames in which one pose gives way to the next, unless a key says otherwise.
constexpr double kBlendFrames = 6;

// For a look, joint or reach, "free" becomes an empty value, which hands control back to what the
// role would do without the key.
bool isFree(const Yaml& value) {
    return value.isScalar() && value.text() == "free";
}

double readFacing(const Yaml& value) {
    static const std::map<std::string, double> named{{"front", 0},        {"right", 40}, {"side_right", 90},
                                                     {"back_right", 140}, {"back", 180}, {"back_left", -140},
                                                     {"side_left", -90},  {"left", -40}};
    if (const auto found = named.find(value.text()); found != named.end()) return found->second;
    // A text without a digit cannot be an angle, so a misspelt name is reported as an unknown
    // facing.
    if (value.text().find_first_of("0123456789") == std::string::npos) value.fail("no facing '" + value.text() + "'");
    return value.number();
}

Motion readMotion(Description entry) {
    Motion motion;
    for (const JointName& joint : jointNames()) {
        for (std::size_t i = 0; i < joint.count; ++i) {
            const std::size_t index = joint.first + i;
            // Both sides read the pair's name as well as their own, so `hands` reaches right and
            // left alike. A number that is not given stays at rest, such as 62 for how far a hand
            // hangs down.
            motion.joints[index] = entry.numbers({{joint.pair, int(i)}, {joint.name, int(i)}}, restPose()[index]);
        }
    }
    // A key with a range counts up to its end, so the motion lasts until its last change is over.
    for (const auto& moment : entry.moments()) motion.lastFrame = std::max<double>(motion.lastFrame, moment.end);
    motion.loopFrame = entry.number("loop", 0);
    motion.stride = entry.number("stride", 0);
    motion.ambient = entry.flag("ambient", false);
    // Checked once the last frame and the loop frame are known. A walk advances by whole periods
    // per stride, so a period of 0 would freeze it.
    if (motion.period() <= 0) throw ContentError(entry.where(), "a motion loops to a frame before its last key");
    entry.checkAllRead();
    return motion;
}

std::shared_ptr<const Motion> motionFor(Library& library, const Field& field) {
    const auto read = [&] { return readMotion({library, "motion", field}); };
    // A motion written in place has no name to look up, so each call makes a new one.
    if (!field.value->isScalar()) return std::make_shared<Motion>(read());
    const Library::Source source = library.source(field.folder, field.value->text(), "motion");
    if (!source.yaml) field.value->fail("no motion '" + field.value->text() + "'");
    return library.once<Motion>(*source.yaml, [&] {
        // The entry is read with the folder it was found in, not with that of the field that named
        // it.
        return readMotion({library, "motion", {"", source.yaml, source.folder}});
    });
}

/// Adds a property's keys to a track. With `overRange` a range is the time of the change, as it is for any number;
/// otherwise the change comes at the range's beginning.
template <class T, class Read>
void readBlends(Description& description, std::initializer_list<std::string_view> names, bool overRange,
                BlendTrack<T>& track, const Read& read) {
    for (const std::string_view name : names) {
        // A value outside the moments starts at frame 0 with a blend of 0 frames, so it holds at
        // once. The names are taken in the order given, a pair before its single side.
        if (const Field* field = description.take(name)) track.add(0, {read(*field)});
    }
    for (const auto& moment : description.moments()) {
        for (const std::string_view name : names) {
            const Yaml* value = moment.values->find(name);
            if (!value) continue;
            description.allowTimed(name);
            const bool spans = overRange && moment.range;
            // With `overRange`, a key over frames 10 to 22 blends for 12 frames with its own ease.
            // Without it, the same key starts at 10 and takes `blend` frames, or 6, smoothly. A
            // key without a range does the latter in both cases.
            const double frames = spans ? moment.end - moment.begin : moment.values->number("blend", kBlendFrames);
            track.add(moment.begin,
                      {read(Field{"", value, moment.folder}), frames, spans ? easeOf(*moment.values) : Ease::smooth});
        }
    }
}

void readActing(Description& description, Role& role) {
    Library& library = description.library();
    // `readBlends` allows just the names of its own properties, so the `blend` beside them is
    // allowed here.
    description.allowTimed("blend");
    const auto motion = [&](const Field& field) { return motionFor(library, field); };
    readBlends(description, {"stance"}, false, role.legs, motion);
    readBlends(description, {"motion"}, false, role.motion, motion);
    readBlends(description, {"facing"}, false, role.facing,
               [](const Field& field) { return readFacing(*field.value); });
    readBlends(description, {"look"}, false, role.look, [](const Field& field) {
        return isFree(*field.value) ? std::nullopt : std::optional(readFacing(*field.value));
    });
    for (const JointName& joint : jointNames()) {
        for (std::size_t i = 0; i < joint.count; ++i) {
            // Every number of a joint has a track of its own, so the field is read once for each.
            // `foot_r` with 4, 0 and 10 puts them on tracks 3, 4 and 5.
            readBlends(description, {joint.pair, joint.name}, true, role.joints[joint.first + i],
                       [&](const Field& field) {
                           if (isFree(*field.value)) return std::optional<double>();
                           return std::optional(field.value->numbers(joint.count, joint.count)[i]);
                       });
        }
    }
    // The order matches `Role::reach`: right, then left.
    for (std::size_t hand = 0; const char* name : {"reach_r", "reach_l"}) {
        readBlends(description, {name}, true, role.reach[hand++], [](const Field& field) {
            return isFree(*field.value) ? std::nullopt : std::optional(field.value->point());
        });
    }
}

void readLooks(Description& description, Wardrobe& wardrobe, Role& role) {
    const auto hair = description.steps("hair");
    const auto outfit = description.steps("outfit");
    const auto wears = description.steps("wears");
    // An appearance changes when any of its three parts does: hair at 20 and an outfit at 30 give
    // appearances at 0, 20 and 30. Frame 0 is always among them, since `measureWay` dereferences
    // the appearance from there on.
    std::set<double> changes{0};
    for (const auto* track : {&hair, &outfit, &wears}) {
        for (const auto& key : track->keys()) changes.insert(key.frame);
    }
    for (const double frame : changes) {
        role.appearance.add(
            frame, wardrobe.appearance({description.take("build"), hair.at(frame), outfit.at(frame), wears.at(frame)}));
    }

    const auto faces = description.steps("face");
    // Without a face from the beginning, the wardrobe's default one fills the frames before the
    // first key.
    if (!faces.at(0)) role.face.add(0, wardrobe.face(nullptr));
    for (const auto& [frame, field] : faces.keys()) role.face.add(frame, wardrobe.face(&field));

    const auto marks = description.steps("mark");
    for (const auto& [frame, field] : marks.keys()) {
        role.mark.add(frame, isFree(*field.value) ? std::nullopt : std::optional(wardrobe.mark(field)));
    }
    // The order matches the slots of `Role::held`.
    for (std::size_t slot = 0; const char* name : {"holds_r", "holds_l", "carries"}) {
        const auto things = description.steps(name);
        for (const auto& [frame, field] : things.keys()) role.held[slot].add(frame, wardrobe.held(field));
        ++slot;
    }
}

/// Measures the way that the keys take the person, for gaits and for what trails behind.
void measureWay(const Placement& placement, Role& role) {
    // Only the keys of x and y count; after the last of them the person stays in place.
    double lastFrame = 1;
    for (const Channel channel : {Channel::x, Channel::y}) {
        if (placement.has(channel)) lastFrame = std::max(lastFrame, placement.track(channel).keys().back().frame);
    }
    // Frame 0 is always measured, so `places` and `walked` are never empty, which looking them up
    // by frame relies on.
    for (int frame = 0; frame <= lastFrame; ++frame) {
        const Point place{placement.track(Channel::x).at(frame), placement.track(Channel::y).at(frame)};
        const double size = std::abs(placement.track(Channel::scaleY).at(frame, 1)) *
                            role.appearance.at(frame)->build.legs / Build{}.legs;
        // A step towards the viewer covers less of the screen than one across it.
        const double across =
            std::max(0.5, std::abs(std::sin(radians(forwardFacing(role.facingAt({1.0 * frame, 1.0 * frame, 0}))))));
        // Dividing by size gives a pupil's measure: 10 units sideways at half scale count as 20.
        // The lower bound keeps a person scaled to nothing from dividing by 0.
        const double step = frame == 0 ? 0 : (place - role.places.back()).length() / std::max(size * across, 0.01);
        role.walked.push_back((frame == 0 ? 0 : role.walked.back()) + step);
        role.places.push_back(place);
    }
}

}  // namespace

std::shared_ptr<const Role> readRole(Description& description, const Placement& placement, const Palette& palette) {
    // The description must have a `person`, as the field is dereferenced at once.
    const Field person = *description.take("person");
    Wardrobe wardrobe(description.library(), person, palette);
    auto role = std::make_shared<Role>();
    // `measureWay` comes last because it asks the role for its appearance and its facing.
    readLooks(description, wardrobe, *role);
    readActing(description, *role);
    measureWay(placement, *role);

    // This value must live until `motionFor` returns, since the field merely points to it.
    const Yaml breathe = person.value->saying("breathe");
    role->breathing = motionFor(description.library(), {"", &breathe, person.folder});
    // By name, so that somebody's breath and blinks go on unbroken from one clip to the next.
    Hash name;
    for (const char letter : person.value->isScalar() ? person.value->text() : "") name.add(std::uint64_t(letter));
    // The name adds 0 to 239 frames. A person described in place has no name to add, so such
    // people differ by their given `phase` alone.
    role->phase = std::abs(description.number("phase", 0)) + double(name.value() % 240);
    role->tempo = std::abs(description.number("tempo", 1));
    role->lefty = description.flag("lefty", false);
    role->dots = std::abs(description.number("dots", 0));
    role->shadow = description.flag("shadow", true);
    // The choice's position is cast to the enum, so this list must keep the order of `Role::Only`.
    if (const Yaml* only = description.option("only")) role->only = Role::Only(only->oneOf({"all", "arms"}));
    return role;
}

void checkCastEntry(Library& library, const std::string& folder, const std::string& key) {
    const Yaml& entry = *library.folder(folder).entry(key);
    // "hair bob" splits at its first space into the kind "hair" and the name "bob".
    const std::string kind = key.substr(0, key.find(' '));
    const Yaml name = entry.saying(key.substr(key.find(' ') + 1));
    const Yaml anybody = entry.saying("anybody");
    const Field field{"", &name, folder};
    // Gives the entry to the one reader of its kind; the others get null, as if a person had not
    // set that property.
    const auto changed = [&](const char* of) { return kind == of ? &field : nullptr; };

    entry.saying(kind).oneOf({"person", "build", "hair", "outfit", "wear", "face", "motion"});
    // A person is checked as itself, while any other entry is tried on "anybody".
    Wardrobe wardrobe(library, kind == "person" ? field : Field{"", &anybody, folder}, {});
    wardrobe.appearance({changed("build"), changed("hair"), changed("outfit"), changed("wear")});
    wardrobe.face(changed("face"));
    if (kind == "motion") motionFor(library, field);
}

}  // namespace trm
