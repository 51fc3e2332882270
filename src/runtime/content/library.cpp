/*
 * Resolves names to clips and drawings and keeps what it has read for the next request. symbol()
 * takes a full name and leaves the reading to readSymbol(), while source() and drawing() take a
 * name as some folder uses it and find it through search(). A drawing is made in three steps:
 * svgOf() composes its document once, colored() fills in the palette, and graphics_ parses the
 * result. Folders open on first use and are never dropped, so the addresses of their entries and
 * groups can serve as map keys.
 */
#include "runtime/content/library.h"

#include <array>

#include "runtime/content/clip_reader.h"
#include "runtime/content/svg_composer.h"

namespace trm {
namespace {

// search() tries these in this order, so a name in both is taken from props.
constexpr std::array kSharedFolders{"props", "cast"};

// "stages/03/stage" gives "stages/03" and "stage"; a name without a slash gives an empty folder.
// Applied to a folder, the first part is its parent, which is how search() climbs.
std::pair<std::string, std::string> splitName(std::string_view fullName) {
    const std::size_t slash = fullName.rfind('/');
    if (slash == std::string_view::npos) return {"", std::string(fullName)};
    return {std::string(fullName.substr(0, slash)), std::string(fullName.substr(slash + 1))};
}

/// What "name", "name-shade" or "name-light" stands for, each with an optional ",#fallback" for `name`.
std::optional<Color> colorOf(std::string_view variable, const Palette& palette) {
    const std::size_t comma = variable.find(',');
    std::string_view name = variable.substr(0, comma);
    const bool shade = name.ends_with("-shade");
    const bool light = name.ends_with("-light");
    // Both suffixes are six characters long.
    if (shade || light) name.remove_suffix(6);

    std::optional<Color> color;
    // The palette is asked for the base name, so "skin-shade" looks up "skin". A palette colour
    // wins over the fallback.
    if (const auto given = palette.find(std::string(name)); given != palette.end()) {
        color = given->second;
    } else if (const std::size_t hash = variable.find('#'); hash != std::string_view::npos) {
        color = Color::parse(variable.substr(hash));
    }
    // The fallback stands for the base colour, so "skin-shade,#ffd35c" gives the shade of #ffd35c
    // and not #ffd35c itself.
    if (color && shade) return color->shade();
    if (color && light) return color->highlight();
    return color;
}

std::string colored(std::string_view svg, const Palette& palette, const std::string& where) {
    constexpr std::string_view opening = "var(--";
    std::string result;
    for (std::size_t at = svg.find(opening); at != std::string_view::npos; at = svg.find(opening)) {
        const std::size_t end = svg.find(')', at);
        const std::string_view variable = svg.substr(at + opening.size(), end - at - opening.size());
        const auto color = colorOf(variable, palette);
        // Without a closing bracket the variable runs to the end of the text. It may still yield a
        // colour, so the missing end is tested too, and the message is cut to 40 characters.
        if (!color || end == std::string_view::npos) {
            throw ContentError(where, "no colour for var(--" + std::string(variable.substr(0, 40)) + ")");
        }
        result.append(svg.substr(0, at)).append(color->hex());
        // The search goes on behind the bracket, so a colour that was put in is not scanned again.
        svg.remove_prefix(end + 1);
    }
    return result.append(svg);
}

}  // namespace

Library::Reading::Reading(Library& library, const Yaml& entry) : library_(library), entry_(entry) {
    // When this fails the destructor does not run, so the mark stays with the outer Reading that
    // set it.
    if (!library_.reading_.insert(&entry).second) entry.fail("this is built on itself");
}

Library::Library(Graphics& graphics, std::filesystem::path root) : graphics_(graphics), root_(std::move(root)) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(root_, ignored)) throw ContentError(root_.string(), "no content folder");
}

std::string Library::readFile(const std::string& path) const {
    return readContentFile(root_ / path, "content/" + path);
}

const Placement& Library::symbol(std::string_view fullName) {
    if (const auto kept = symbols_.find(fullName); kept != symbols_.end()) return kept->second;
    const auto [folderName, name] = splitName(fullName);
    Folder& home = folder(folderName);
    // hasEntry() is asked first because group() would cut the folder's SVG files.
    if (!home.hasEntry(name) && !home.group(name)) {
        throw ContentError("content/" + folderName, "no clip or drawing '" + name + "'");
    }
    // readSymbol() finishes before anything is stored, so a symbol that fails is not kept. Map
    // nodes do not move, so the reference stays good as more symbols are added.
    return symbols_.emplace(fullName, readSymbol(*this, folderName, name)).first->second;
}

std::shared_ptr<const ClipDef> Library::clip(std::string_view fullName) {
    return symbol(fullName).clip;
}

std::string Library::locate(std::string_view name) {
    std::string fullName = tryLocate(name);
    if (fullName.empty()) throw ContentError("content", "no folder has '" + std::string(name) + "'");
    return fullName;
}

std::string Library::tryLocate(std::string_view name) {
    std::string key(name);
    // A full name is returned without checking that it exists.
    if (name.find('/') != std::string_view::npos) return key;
    // Only YAML entries count here, not drawings. If several folders define the name, the first in
    // sorted order wins.
    for (const std::string& folderName : folderNames()) {
        if (folder(folderName).hasEntry(key)) return folderName + "/" + key;
    }
    return "";
}

Library::Source Library::source(const std::string& folder, const std::string& name, const std::string& kind) {
    // The kind goes in front of the bare name only: "props/walk" of kind "motion" is the key
    // "motion walk" in the folder props.
    const std::string prefix = kind.empty() ? "" : kind + " ";
    const Found found =
        search(folder, name, [&](Folder& in, const std::string& key) { return in.hasEntry(prefix + key); });
    if (!found.folder) return {};
    return {found.folder->entry(prefix + found.name), found.folder->name()};
}

bool Library::meansDrawing(const std::string& folder, const std::string& name) {
    const Found found =
        search(folder, name, [](Folder& in, const std::string& key) { return in.hasEntry(key) || in.group(key); });
    // When one folder has both an entry and a drawing of this name, the entry wins.
    return found.folder && !found.folder->hasEntry(found.name);
}

std::shared_ptr<const Drawing> Library::drawing(const std::string& folder, const std::string& name,
                                                const Palette& palette) {
    // Only groups are searched, so a YAML entry of the same name in a nearer folder does not hide
    // the drawing.
    const Found found = search(folder, name, &Folder::group);
    if (!found.folder) return nullptr;
    const Folder::Group& group = *found.folder->group(found.name);
    // The composed document still holds its var() names, so one copy serves every palette.
    const SvgSource& plain = svgOf(*found.folder, group);
    const SvgSource svg{colored(plain.body, palette, group.where), colored(plain.defs, palette, group.where)};

    // The key is taken after colouring: two palettes that give the same text share a drawing, and
    // others get their own. Once nobody holds a drawing, lock() gives null and it is parsed again.
    auto& kept = drawings_[svg.key()];
    auto drawing = kept.lock();
    if (!drawing) kept = drawing = graphics_.parseDrawing(svg);
    if (!drawing) throw ContentError(group.where, "'" + found.name + "' is not valid SVG");
    return drawing;
}

const std::vector<std::string>& Library::folderNames() {
    if (!folderNames_.empty()) return folderNames_;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root_)) {
        // The root itself is not listed. generic_string() gives forward slashes on every platform,
        // as full names need.
        if (item.is_directory()) folderNames_.push_back(item.path().lexically_relative(root_).generic_string());
    }
    std::ranges::sort(folderNames_);
    return folderNames_;
}

Folder& Library::folder(const std::string& name) {
    // A Folder is built only if the name is new. A name with no directory behind it gives an empty
    // Folder, so search() can try places that do not exist.
    return folders_.try_emplace(name, root_, name).first->second;
}

// From "stages/03", the name "sun" is tried in stages/03, stages, props and cast, and the first
// hit ends the search. "props/sun" is tried in props alone. The name returned has no folder in
// front.
Library::Found Library::search(const std::string& from, const std::string& name,
                               const std::function<bool(Folder&, const std::string&)>& has) {
    const auto [home, bare] = splitName(name);
    std::vector<std::string> places{home};
    if (home.empty()) {
        places.clear();
        for (std::string place = from; !place.empty(); place = splitName(place).first) places.push_back(place);
        places.insert(places.end(), kSharedFolders.begin(), kSharedFolders.end());
    }
    for (const std::string& place : places) {
        if (has(folder(place), bare)) return {&folder(place), bare};
    }
    return {};
}

const SvgSource& Library::svgOf(Folder& folder, const Folder::Group& group) {
    if (const auto kept = documents_.find(&group); kept != documents_.end()) return kept->second;
    // Lets composeSvg() look up further groups by the same rules, starting from whichever folder
    // it passes in. An empty FolderGroup means that nothing was found.
    const auto find = [this](const std::string& from, const std::string& id) {
        const Found found = search(from, id, &Folder::group);
        return found.folder ? FolderGroup{found.folder->name(), found.folder->group(found.name)} : FolderGroup{};
    };
    const SvgSource composed = composeSvg({folder.name(), &group}, find);
    return documents_[&group] = composed;
}

}  // namespace trm
