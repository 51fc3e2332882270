/*
 * Turns a description into a Placement, with a ClipDef below it wherever there is a timeline.
 * readSymbol() starts ClipReader::read(), which reads a leaf directly or calls readClip(), and
 * that calls read() again for the children it gathers. On the way back up, a child's last key
 * lengthens its holder's timeline. Scripts are checked once a clip's children, labels and length
 * are known, so a wrong path or label fails at load time. The steps share one Description, which
 * notes what was read, so the check for leftover keys has to come last.
 */
#include "runtime/content/clip_reader.h"

#include <list>

#include "runtime/content/description.h"
#include "runtime/content/leaf_reader.h"

namespace trm {
namespace {

// Counts read() calls inside one another, so the 25th level fails. Without a limit, a clip that
// has itself among its children would recurse without end.
constexpr int kMaxDepth = 24;

// One of these keys is enough to make a leaf. A description with none of them becomes a clip, even
// an empty one.
bool describesLeaf(const Description& description) {
    return std::ranges::any_of(std::array{"draw", "person", "text", "fill", "tap_region", "drop_region"},
                               [&](const char* key) { return description.has(key); });
}

bool describesTimeline(const Description& description) {
    return description.has("scripts") || description.has("frames") || description.has("labels");
}

void readWobble(const Yaml& wobble, Placement& placement) {
    // A multimap, because "scale" drives two channels: {scale: 0.1, period: 24} adds one wobble of
    // 0.1 to scaleX and another to scaleY, both with period 24 and phase 0.
    static const std::multimap<std::string, Channel> channels{{"x", Channel::x},
                                                              {"y", Channel::y},
                                                              {"rotate", Channel::rotate},
                                                              {"alpha", Channel::alpha},
                                                              {"scale", Channel::scaleX},
                                                              {"scale", Channel::scaleY},
                                                              {"skew_x", Channel::skewX},
                                                              {"scale_x", Channel::scaleX},
                                                              {"scale_y", Channel::scaleY},
                                                              {"skew_y", Channel::skewY}};
    wobble.allowOnly(
        {"x", "y", "rotate", "alpha", "scale", "scale_x", "scale_y", "skew_x", "skew_y", "period", "phase"});
    const double period = wobble.number("period", 48);
    // Placement::value() divides by the period, so 0 must not get through.
    if (period < 1) wobble.fail("a period is at least one frame");
    for (const auto& [name, channel] : channels) {
        if (const Yaml* amount = wobble.find(name)) {
            placement.wobbles.push_back({channel, amount->number(), period, wobble.number("phase", 0)});
        }
    }
}

int readFrame(const std::string& text, const Yaml& at) {
    const auto [first, last] = readFrames(text, at);
    // readFrames() gives "12" back as 12 and 12, so differing ends mean that a range was written.
    if (last != first) at.fail("expected one frame, not a range");
    return first;
}

/// Fails unless every value given for the property, timed or not, has that many numbers.
void expectNumbers(Description& description, std::string_view property, std::size_t least, std::size_t most) {
    for (const auto& field : description.takeAll(property)) field.value->numbers(least, most);
    for (const auto& moment : description.moments()) {
        if (const Yaml* given = moment.values->find(property)) given->numbers(least, most);
    }
}

/// How a child looks over its holder's frames.
void readLook(Description& description, Placement& placement) {
    // Read before the tracks, since x and y fall back on the pivot when nothing places the child.
    if (const auto* pivot = description.take("pivot")) placement.pivot = pivot->value->point();
    if (const auto* color = description.take("tint_color")) placement.tint = color->value->color();

    // The lengths are checked here because the track reader takes one component at a time and
    // quietly skips one that a list lacks.
    expectNumbers(description, "at", 2, 2);
    expectNumbers(description, "clip", 4, 5);

    const auto track = [&](Channel channel) -> NumberTrack& { return placement.channels[std::size_t(channel)]; };
    track(Channel::x) = description.numbers({{"at", 0}, {"x", 0}}, placement.pivot.x);
    // Only y is read with hops on, so an `arc` in a key bends the vertical movement and leaves x
    // alone.
    track(Channel::y) = description.numbers({{"at", 1}, {"y", 0}}, placement.pivot.y, true);
    // A single number serves both axes: `scale: 2` gives 2 and 2, while `scale: [2, 1]` gives 2
    // across and 1 down.
    track(Channel::scaleX) = description.numbers({{"scale", 0}}, 1);
    track(Channel::scaleY) = description.numbers({{"scale", 1}}, 1);
    track(Channel::rotate) = description.numbers({{"rotate", 0}}, 0);
    track(Channel::skewX) = description.numbers({{"skew_x", 0}}, 0);
    track(Channel::skewY) = description.numbers({{"skew_y", 0}}, 0);
    track(Channel::alpha) = description.numbers({{"alpha", 0}}, 1);
    track(Channel::lightness) = description.numbers({{"lightness", 0}}, 0);
    track(Channel::tint) = description.numbers({{"tint", 0}}, 0);
    // Relies on the five clip channels standing together in the enum, in the order of the list.
    // With four numbers the radius gets no key from that list.
    for (int i = 0; i < 5; ++i) track(Channel(int(Channel::clipX) + i)) = description.numbers({{"clip", i}}, 0);

    // An untimed `show` comes back at frame 0 and a keyed one at the start of its key, so the
    // opposite value added at -1 precedes both.
    const auto shown = description.steps("show");
    // Before its first key a child is the opposite of that key: "20: {show: true}" is an entrance.
    if (!shown.keys().empty()) track(Channel::show).add({-1, shown.keys()[0].value.value->flag() ? 0.0 : 1.0});
    for (const auto& [frame, field] : shown.keys()) {
        track(Channel::show).add({frame, field.value->flag() ? 1.0 : 0.0, Ease::step});
    }

    if (const auto* wobbles = description.take("wobble")) {
        for (const Yaml& wobble : wobbles->value->items()) readWobble(wobble, placement);
    }
    // Untimed values alone leave this false, as they look the same on every frame.
    placement.moves = !description.moments().empty() || !placement.wobbles.empty();
}

/// When a child is there, and how code first finds it.
void readPresence(Description& description, Placement& placement) {
    if (const auto* during = description.take("during")) {
        std::string frames = during->value->text();
        // "12-" has no end: the dash is cut off and lastFrame keeps its huge default. A plain "12"
        // means that one frame, and "12-30" both ends included.
        const bool open = frames.ends_with('-');
        if (open) frames.pop_back();
        const auto [first, last] = readFrames(frames, *during->value);
        placement.firstFrame = first;
        if (!open) placement.lastFrame = last;
    }
    if (const auto* hidden = description.take("hidden")) placement.hidden = hidden->value->flag();
    if (const auto* touch = description.take("touch")) placement.touchable = touch->value->flag();
    // The clip must be set before this call. For a leaf, `frame` is not taken here, so it does not
    // pass as read on this account.
    if (!placement.clip) return;
    if (const auto* frame = description.take("frame")) placement.stillFrame = frame->value->integer();
}

/// The last frame on which anything happens to the child.
int lastKeyOf(Description& description, const Placement& placement) {
    // An open end counts as the first frame, or the holder would become as long as the largest
    // int. With "5-" and a key at 12-30 the result is 30; with "5-40" it is 40.
    int last = placement.lastFrame == Placement{}.lastFrame ? placement.firstFrame : placement.lastFrame;
    for (const auto& moment : description.moments()) last = std::max(last, moment.end);
    return last;
}

void gatherAt(const ClipDef& def, std::string_view path, std::vector<const Placement*>& found) {
    const std::size_t dot = path.find('.');
    // Goes on after a match, because several placements may share one name and take turns on the
    // timeline.
    for (const Placement& child : def.children) {
        if (child.name != path.substr(0, dot)) continue;
        if (dot == std::string_view::npos) {
            found.push_back(&child);
        } else if (child.clip) {
            gatherAt(*child.clip, path.substr(dot + 1), found);
        }
    }
}

std::vector<const Placement*> placedAt(const ClipDef& def, const std::string& path, const Action& action) {
    std::vector<const Placement*> found;
    gatherAt(def, path, found);
    if (found.empty()) throw ContentError(action.where, "no instance '" + path + "'");
    return found;
}

/// Checks an action against the clip that its target path starts from.
void checkAction(const Action& action, const ClipDef& from) {
    const ClipDef* target = &from;
    // placedAt() throws rather than return an empty list, so front() is valid. Where turns share
    // the name, the first one stands for them. A leaf leaves the target null.
    if (!action.target.empty()) target = placedAt(from, action.target, action).front()->clip.get();

    const Verb verb = action.verb;
    const bool anyNode = verb == Verb::visible || verb == Verb::alpha || verb == Verb::input || verb == Verb::remove;
    // These verbs work on leaves too, so it is enough that the path was found.
    if (anyNode) return;
    if (!target) throw ContentError(action.where, "'" + action.target + "' has no timeline");
    if (action.word.empty()) return;
    // The word of a hit is itself a path, and starts from the target, not from the clip that has
    // the script.
    if (verb == Verb::hit) placedAt(*target, action.word, action);
    if ((verb == Verb::gotoAndPlay || verb == Verb::gotoAndStop) && !target->labels.contains(action.word)) {
        throw ContentError(action.where, "no label '" + action.word + "'");
    }
}

/// Checks that the children which a frame's script addresses exist on that frame, up to its first jump.
void checkPresence(const ClipDef& def, int frame, const Script& script) {
    for (const Action& action : script) {
        // Sibling actions start from the holder, whose frames are not this clip's, so this frame
        // number says nothing about them.
        if (action.sibling) continue;
        const bool jumps = action.verb == Verb::gotoAndPlay || action.verb == Verb::gotoAndStop;
        // After a jump of the clip itself, or a random choice, the later actions can no longer be
        // tied to this frame.
        if (action.target.empty() && (jumps || action.verb == Verb::random)) return;
        const std::string& path = action.target.empty() && action.verb == Verb::hit ? action.word : action.target;
        // Just the first name is tested against the frame, as deeper ones live on timelines with
        // frame numbers of their own.
        const std::string name = path.substr(0, path.find('.'));
        const auto there = [&](const Placement& child) { return child.name == name && child.existsAt(frame); };
        if (!name.empty() && std::ranges::none_of(def.children, there)) {
            throw ContentError(action.where, "'" + name + "' is not there at frame " + std::to_string(frame));
        }
    }
}

void checkScripts(const ClipDef& def) {
    // Paths of sibling actions start from the holder, so they are checked one level up: here a
    // clip's own plain actions and its child clips' sibling actions are both resolved against def.
    const auto check = [&def](const ClipDef& owner, bool siblings) {
        for (const auto& [frame, script] : owner.scripts) {
            for (const Action& action : script) {
                if (action.sibling == siblings) checkAction(action, def);
            }
        }
    };
    check(def, false);
    for (const auto& [frame, script] : def.scripts) checkPresence(def, frame, script);
    for (const Placement& child : def.children) {
        if (child.clip) check(*child.clip, true);
    }
}

class ClipReader {
public:
    explicit ClipReader(Library& library) : library_(library) {}

    /// `asClip` puts a clip round a leaf even when it has no timeline of its own.
    Placement read(Description& description, const std::string& name, Palette palette, bool asClip, int& lastKey) {
        if (++depth_ > kMaxDepth) throw ContentError(description.where(), "'" + name + "' holds itself");
        // A holder's colours win over its children's own, which are their defaults.
        Palette own;
        for (const auto& colors : description.takeAll("colors")) readColors(own, *colors.value);
        // merge() adds just the names that are not there yet. If the holder sets skin and this
        // description sets skin and hair, the holder's skin stays and hair is added.
        palette.merge(own);

        Placement placement;
        placement.name = name;
        if (!describesLeaf(description)) {
            // The clip comes before readPresence(), which reads `frame` only when there is one.
            placement.clip = readClip(description, palette, nullptr);
            readLook(description, placement);
            readPresence(description, placement);
            // lastKey is the length of the holder's timeline so far, so a child with a key at 30
            // makes its holder at least 30 frames long.
            lastKey = std::max(lastKey, lastKeyOf(description, placement));
        } else if (asClip || describesTimeline(description)) {
            // The short form: the keys are on the clip's own timeline, and move the one leaf that it holds.
            Placement leaf;
            leaf.name = "_in";
            readLook(description, leaf);
            readLeaf(description, leaf, palette);
            // The leaf's keys set the length of this inner clip, and lastKey is left alone: the
            // holder's timeline does not grow by them.
            placement.clip = readClip(description, palette, &leaf);
            readPresence(description, placement);
        } else {
            readLook(description, placement);
            readLeaf(description, placement, palette);
            readPresence(description, placement);
            lastKey = std::max(lastKey, lastKeyOf(description, placement));
        }
        // Has to follow the readers above, since a key that they had not yet taken would be
        // reported as meaningless.
        description.checkAllRead();
        --depth_;
        return placement;
    }

private:
    struct Child {
        std::string name;
        Description description;
    };

    std::shared_ptr<const ClipDef> readClip(Description& description, const Palette& palette, const Placement* leaf) {
        auto def = std::make_shared<ClipDef>();
        def->where = description.where();
        if (leaf) {
            // Goes in first, so the leaf lies behind any children that the description adds.
            def->children.push_back(*leaf);
            def->frames = lastKeyOf(description, *leaf);
        }
        for (Child& child : gatherChildren(description)) {
            def->children.push_back(read(child.description, child.name, palette, false, def->frames));
        }
        def->wobbles = std::ranges::any_of(def->children, [](const Placement& p) { return !p.wobbles.empty(); });

        // The highest frame that a label or script needs, kept apart from the length that the
        // children's keys ask for.
        int needed = 1;
        for (const auto& labels : description.takeAll("labels")) {
            for (const auto& [label, frame] : labels.value->entries()) {
                needed = std::max(needed, def->labels[label] = readFrame(frame.text(), frame));
            }
        }
        for (const auto& scripts : description.takeAll("scripts")) {
            for (const auto& [frame, line] : scripts.value->entries()) {
                const int number = readFrame(frame, line);
                if (line.isNull()) {
                    // An empty entry removes a script that came from a base. Bases are read first,
                    // so `20:` with nothing after it cancels the base's script at 20.
                    def->scripts.erase(number);
                } else {
                    def->scripts[number] = readScript(line);
                }
            }
        }
        if (!def->scripts.empty()) needed = std::max(needed, def->scripts.rbegin()->first);
        def->frames = std::max(def->frames, needed);
        if (const auto* frames = description.take("frames")) {
            // A given length replaces the one worked out, and may cut the children's keys short
            // but not a script or label. With keys to 30 and a label at 20, 24 is accepted and 18
            // fails.
            def->frames = readFrame(frames->value->text(), *frames->value);
            if (def->frames < needed) frames->value->fail("a script or a label is at frame " + std::to_string(needed));
        }
        // Needs the finished children and labels, since action paths and words are looked up in
        // them.
        checkScripts(*def);
        return def;
    }

    /// A child that the base has too is changed in its place; the others come in front.
    std::list<Child> gatherChildren(Description& description) const {
        // A list, because the iterators to a name's run must survive the inserting and erasing of
        // its neighbours.
        std::list<Child> children;
        const auto named = [&](const std::string& name) { return std::ranges::find(children, name, &Child::name); };
        for (const auto& field : description.takeAll("children")) {
            for (const auto& [name, value] : field.value->entries()) {
                // The turns of one name stand together.
                const auto inherited = named(name);
                // The end of the run of that name. For a new name both iterators are the end, so
                // the child is appended and comes in front.
                const auto place =
                    std::find_if(inherited, children.end(), [&](const Child& c) { return c.name != name; });
                // A plain map changes each inherited turn and keeps the rest of it. A map with
                // `like`, or another kind of value, replaces the whole run at the same place.
                if (inherited != place && value.isMap() && !value.find("like")) {
                    for (auto turn = inherited; turn != place; ++turn) turn->description.extend(value, field.folder);
                    continue;
                }
                children.erase(inherited, place);
                // A list gives one child per item, all under the same name, and they stay in the
                // order written.
                if (!value.isList()) children.insert(place, {name, {library_, value, field.folder, name}});
                for (const Yaml& turn : value.list())
                    children.insert(place, {name, {library_, turn, field.folder, name}});
            }
        }
        // Waits until the children are gathered, so `after` can name a later sibling and sees the
        // changes made to inherited ones.
        for (Child& child : children) follow(child, children, 0);
        return children;
    }

    /// Resolves `after: sibling`, the sibling's own `after` first.
    void follow(Child& child, std::list<Child>& siblings, std::size_t depth) const {
        const auto* after = child.description.take("after");
        // `after` is taken even when already resolved, which marks it as read. The second test
        // keeps a sibling that several others follow from inheriting twice.
        if (!after || child.description.follows()) return;
        const auto earlier = std::ranges::find(siblings, after->value->text(), &Child::name);
        if (earlier == siblings.end()) after->value->fail("no sibling '" + after->value->text() + "'");
        // A chain without a circle has fewer links than there are siblings, so going deeper than
        // their number proves a circle.
        if (depth > siblings.size()) after->value->fail("these follow each other in a circle");
        // The sibling must be complete before it is copied: if c follows b and b follows a, what b
        // got from a then reaches c.
        follow(*earlier, siblings, depth + 1);
        child.description.follow(earlier->description);
    }

    Library& library_;
    int depth_ = 0;
};

}  // namespace

Placement readSymbol(Library& library, const std::string& folder, const std::string& name) {
    const Yaml* entry = library.folder(folder).entry(name);
    // A name without an entry in the folder is taken as a drawing. Reading it with asClip set
    // still puts a clip round it.
    Description description = entry ? Description(library, *entry, folder, name) : Description(library, folder, name);
    int lastKey = 1;
    return ClipReader(library).read(description, name, {}, true, lastKey);
}

}  // namespace trm
