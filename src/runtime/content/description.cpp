/*
 * Flattens a description and what it builds on into one list of fields, oldest first, and turns
 * keyed properties into tracks. extend() puts a `like` base before the value's own entries, and
 * follow() puts an earlier sibling's fields before both, so take() finds the winner by searching
 * from the back while takeAll() returns the layers in order. Reading a key marks it, which lets
 * checkAllRead() reject leftovers. moments() is worked out once, so extending must be over before
 * the first call.
 */
#include "runtime/content/description.h"

#include <charconv>

namespace trm {
namespace {

constexpr int kMaxFrames = 99999;

/// What belongs to one clip's own timeline, and so is not handed on by `after`.
bool isTimeline(std::string_view key) {
    static const std::set<std::string_view> keys{"keys",  "scripts", "frames", "labels", "during",
                                                 "after", "hidden",  "ease",   "arc",    "blend"};
    return keys.contains(key);
}

/// True for a map that says where and how something is shown, but not what.
bool onlyPlaces(const Yaml& value) {
    const std::array kinds{"like", "after", "children", "draw", "person", "text", "fill", "tap_region", "drop_region"};
    return value.isMap() && std::ranges::none_of(kinds, [&](const char* kind) { return value.find(kind); });
}

// true and false count as 1 and 0. A lone number answers for any index, but a list that is too
// short gives nothing, so the caller keeps what it had.
std::optional<double> component(const Yaml& value, int index) {
    if (value.isScalar() && (value.text() == "true" || value.text() == "false")) return value.flag();
    const auto numbers = value.numbers(1, 5);
    if (!value.isList()) return numbers[0];
    if (std::size_t(index) >= numbers.size()) return std::nullopt;
    return numbers[index];
}

}  // namespace

Ease easeOf(const Yaml& values) {
    const Yaml* name = values.find("ease");
    // With an `arc` and no named ease the movement is linear; without either it is smooth.
    if (!name) return values.find("arc") ? Ease::linear : Ease::smooth;
    const auto ease = easeNamed(name->text());
    if (!ease) name->fail("no ease '" + name->text() + "'");
    return *ease;
}

std::pair<int, int> readFrames(const std::string& text, const Yaml& at) {
    const char* end = text.data() + text.size();
    int first = 0;
    const char* next = std::from_chars(text.data(), end, first).ptr;
    int last = first;
    // For "12-30" the first number stops at the dash and the second is read after it. In "12-"
    // nothing follows, so the dash is left over and fails the next test, as does an empty text,
    // whose first stays 0.
    if (next + 1 < end && *next == '-') next = std::from_chars(next + 1, end, last).ptr;
    if (next != end || first < 1 || last < first || last > kMaxFrames) {
        at.fail("'" + text + "' is not a frame like 12 or a range like 12-30");
    }
    return {first, last};
}

void readColors(Palette& palette, const Yaml& colors) {
    for (const auto& [name, color] : colors.entries()) palette[name] = color.color();
}

Description::Description(Library& library, const Yaml& value, const std::string& folder, const std::string& name)
    : library_(library), where_(value.where()) {
    if (value.isNull()) {
        use(name, folder, value);
        return;
    }
    if (onlyPlaces(value)) {
        // With nothing of that name it is an empty clip: a holder for code to fill.
        const Yaml* entry = library.source(folder, name).yaml;
        // The entry of that name becomes an unwritten base. The address test keeps an entry that
        // is being read itself from being its own base.
        if (library.meansDrawing(folder, name) || (entry && entry != &value)) use(name, folder, value);
    }
    extend(value, folder);
}

Description::Description(Library& library, std::string kind, const Field& field)
    : library_(library), where_(field.value->where()), kind_(std::move(kind)) {
    extend(*field.value, field.folder);
}

Description::Description(Library& library, const std::string& folder, const std::string& drawing)
    : library_(library), where_("content/" + folder) {
    use(drawing, folder, Yaml::parse("", where_, 1));
}

void Description::use(const std::string& name, const std::string& folder, const Yaml& at) {
    // A description made with a kind skips drawings and looks for an entry of that kind.
    if (kind_.empty() && library_.meansDrawing(folder, name)) {
        // fields_ holds bare pointers, so this made-up value needs an owner; sharing it lets
        // copies of the description use it too.
        invented_.push_back(std::make_shared<Yaml>(at.saying(name)));
        fields_.push_back({"draw", invented_.back().get(), folder});
        return;
    }
    const Library::Source base = library_.source(folder, name, kind_);
    if (!base.yaml) at.fail("no " + (kind_.empty() ? "clip or drawing" : kind_) + " '" + name + "'");
    const Library::Reading reading(library_, *base.yaml);
    // The base's own folder goes along, so names inside it are looked up there and not in the
    // folder that refers to it.
    extend(*base.yaml, base.folder);
}

void Description::extend(const Yaml& value, const std::string& folder) {
    // A bare text is short for a map that holds just `like`.
    if (value.isScalar()) return use(value.text(), folder, value);
    if (const Yaml* base = value.find("like")) use(base->text(), folder, *base);
    for (const auto& entry : value.entries()) {
        if (entry.key != "like") fields_.push_back({entry.key, &entry.value, folder});
    }
}

bool Description::has(std::string_view key) const {
    return std::ranges::find(fields_, key, &Field::key) != fields_.end();
}

// Returns the last field of that key, which overrides the earlier ones. The pointer is into
// fields_, so it must not be kept across extend() or follow().
const Description::Field* Description::take(std::string_view key) {
    const auto found = std::ranges::find(fields_.rbegin(), fields_.rend(), key, &Field::key);
    if (found == fields_.rend()) return nullptr;
    read_.emplace(key);
    return &*found;
}

const Yaml* Description::option(std::string_view key) {
    const Field* field = take(key);
    return field ? field->value : nullptr;
}

double Description::number(std::string_view key, double otherwise) {
    const Yaml* value = option(key);
    return value ? value->number() : otherwise;
}

bool Description::flag(std::string_view key, bool otherwise) {
    const Yaml* value = option(key);
    return value ? value->flag() : otherwise;
}

std::vector<Description::Field> Description::takeAll(std::string_view key) {
    read_.emplace(key);
    std::vector<Field> all;
    std::ranges::copy_if(fields_, std::back_inserter(all), [key](const Field& field) { return field.key == key; });
    return all;
}

const std::vector<Description::Moment>& Description::moments() {
    if (moments_) return *moments_;
    moments_.emplace();
    // take() gives the last `keys` alone, so a description's own keys replace those of its base as
    // a whole.
    if (const Field* keys = take("keys")) {
        for (const auto& [frames, values] : keys->value->entries()) {
            const auto [begin, end] = readFrames(frames, values);
            moments_->push_back({begin, end, end > begin, &values, keys->folder});
        }
    }
    // The tracks are built from front to back and need rising frames. Keys with the same start
    // keep their written order.
    std::ranges::stable_sort(*moments_, {}, &Moment::begin);
    return *moments_;
}

NumberTrack Description::numbers(std::initializer_list<std::pair<std::string_view, int>> properties, double plain,
                                 bool hops) {
    std::optional<double> start;
    // The order of the fields decides, not that of the properties: an `x` that comes after `at`
    // wins, and one before it loses.
    for (const Field& field : fields_) {
        for (const auto& [property, index] : properties) {
            if (field.key != property) continue;
            read_.emplace(property);
            if (const auto value = component(*field.value, index)) start = value;
        }
    }
    NumberTrack track;
    if (start) track.add({1, *start});
    for (const Moment& moment : moments()) {
        const auto arrive = [&](double value, const Yaml& given, std::string_view property) {
            // Changes to one track may touch but not overlap: after 12-30, a key at 30 is fine and
            // one at 25 fails.
            if (!track.empty() && track.keys().back().frame > moment.begin) {
                given.fail("'" + std::string(property) + "' is still changing at frame " +
                           std::to_string(moment.begin));
            }
            // A range first pins the present value at its start. From 0, "12-30: {x: 90}" gives
            // keys 1: 0, 12: 0 and 30: 90, while "12: {x: 90}" gives just 1: 0 and 12: 90.
            if (moment.range) track.add({1.0 * moment.begin, track.at(moment.begin, plain)});
            track.add({1.0 * moment.end, value, easeOf(*moment.values), hops ? moment.values->number("arc", 0) : 0});
        };
        const std::size_t before = track.keys().size();
        for (const auto& [property, index] : properties) {
            const Yaml* given = moment.values->find(property);
            const auto value = given ? component(*given, index) : std::nullopt;
            if (!value) continue;
            timeable_.emplace(property);
            arrive(*value, *given, property);
        }
        // A hop that names no height lands on the one that it left.
        const Yaml* arc = hops ? moment.values->find("arc") : nullptr;
        // An unchanged key count shows that this moment named no height.
        if (arc && track.keys().size() == before) arrive(track.at(moment.begin, plain), *arc, "y");
    }
    return track;
}

StepTrack<Description::Field> Description::steps(std::string_view property) {
    StepTrack<Field> track;
    // Frame 0 lies before the first real frame, so a key at frame 1 still comes after the untimed
    // value.
    if (const Field* field = take(property)) track.add(0, *field);
    for (const Moment& moment : moments()) {
        const Yaml* given = moment.values->find(property);
        if (!given) continue;
        timeable_.emplace(property);
        track.add(moment.begin, {std::string(property), given, moment.folder});
    }
    return track;
}

void Description::follow(Description earlier) {
    follows_ = true;
    std::vector<Field> inherited;
    for (const Field& field : earlier.fields_) {
        const bool besideLeaf = field.key == "children" && (earlier.has("person") || earlier.has("draw"));
        if (!isTimeline(field.key) && !besideLeaf) inherited.push_back(field);
    }
    // Keyed values follow the untimed ones in time order, so the last one wins and the follower
    // starts where the sibling ended: x: 0 with a key 30: {x: 90} hands on 90.
    for (const Moment& moment : earlier.moments()) {
        for (const auto& entry : moment.values->entries()) {
            if (!isTimeline(entry.key)) inherited.push_back({entry.key, &entry.value, moment.folder});
        }
    }
    // Put in front, so what the follower says itself still overrides what it inherits.
    fields_.insert(fields_.begin(), inherited.begin(), inherited.end());
    invented_.insert(invented_.end(), earlier.invented_.begin(), earlier.invented_.end());
}

void Description::checkAllRead() {
    for (const Moment& moment : moments()) {
        // Keyed properties are checked against their own set, because one that may be given once
        // for the whole clip need not be changeable over time.
        for (const auto& [key, value] : moment.values->entries()) {
            if (!timeable_.contains(key)) value.fail("'" + key + "' cannot be keyed here");
        }
    }
    for (const Field& field : fields_) {
        if (!read_.contains(field.key)) field.value->fail("'" + field.key + "' means nothing here");
    }
}

}  // namespace trm
