/*
 * Cuts the YAML and SVG files of a folder into named pieces of text and hands them out on request.
 * The constructor cuts the YAML at once, which takes only a scan of the lines, but puts SVG files
 * aside until groups() is first called. entry() parses the text of one key and keeps the result
 * beside it, while a group stays text. Both maps only grow, so the pointers handed out hold for as
 * long as the Folder does.
 */
#include "runtime/content/folder.h"

#include <QSet>
#include <QXmlStreamReader>
#include <fstream>
#include <sstream>
#include <utility>

namespace trm {
namespace {

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& pair : map) keys.push_back(pair.first);
    return keys;
}

/// SVG Tiny has no clipping, masks or filters, and the renderer would skip them without a word.
bool drawable(QStringView element) {
    static const QSet<QStringView> known{u"g",    u"path", u"rect",  u"circle",         u"ellipse",       u"line",
                                         u"use",  u"text", u"tspan", u"polygon",        u"polyline",      u"defs",
                                         u"stop", u"desc", u"title", u"linearGradient", u"radialGradient"};
    return known.contains(element);
}

/// Why the renderer would get this element wrong without a word, or "".
QString faultOf(const QXmlStreamReader& xml) {
    if (!drawable(xml.name())) return QStringLiteral("<%1> cannot be drawn").arg(xml.name());
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (name == u"clip-path" || name == u"mask" || name == u"filter") {
            return QStringLiteral("'%1' cannot be drawn").arg(name);
        }
        const bool color = name == u"fill" || name == u"stroke" || name == u"stop-color";
        // The length is checked apart from Color::parse, so '#ffd35c80', at nine characters, is
        // refused whatever parse makes of it. Values without a '#', such as none or var(--skin),
        // pass.
        if (color && value.startsWith(u'#') && (value.size() > 7 || !Color::parse(value.toString().toStdString()))) {
            return QStringLiteral("'%1' is not a colour like #ffd35c").arg(value);
        }
    }
    return {};
}

std::set<std::string> presentationAttributes(const QXmlStreamAttributes& attributes) {
    std::set<std::string> texts;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        if (name.startsWith(u"stroke") || name.startsWith(u"fill") || name.startsWith(u"font") ||
            name == u"text-anchor") {
            // The reader has already decoded entities, so the value is escaped again before it
            // goes back between quotes.
            const QString value = attribute.value().toString().toHtmlEscaped();
            texts.insert(QStringLiteral(" %1=\"%2\"").arg(name, value).toStdString());
        }
    }
    return texts;
}

}  // namespace

std::string readContentFile(const std::filesystem::path& file, const std::string& shownAs) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(shownAs, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Folder::Folder(const std::filesystem::path& root, std::string name) : name_(std::move(name)) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;  // a folder that is not there defines nothing
    for (const auto& file : std::filesystem::directory_iterator(root / name_, missing)) files.push_back(file.path());
    // The system lists files in no fixed order. Sorting makes a name that is defined twice give
    // the same error each time.
    std::ranges::sort(files);
    for (const auto& file : files) {
        if (file.extension() == ".yaml") cutYaml(file);
        if (file.extension() == ".svg") uncutSvgFiles_.push_back(file);
    }
}

std::vector<std::string> Folder::entryNames() const {
    return keysOf(entries_);
}

std::vector<std::string> Folder::groupNames() {
    return keysOf(groups());
}

const Yaml* Folder::entry(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // The text begins with the key's own line, so it parses to a map in which that key is then
    // looked up. Parsing only once also keeps the address steady, and Library::once() uses that
    // address as its key.
    if (!entry.parsed) entry.parsed = Yaml::parse(entry.text, entry.file, entry.line);
    return &(*entry.parsed)[key];
}

const Folder::Group* Folder::group(const std::string& id) {
    const auto found = groups().find(id);
    return found == groups_.end() ? nullptr : &found->second;
}

std::map<std::string, Folder::Group>& Folder::groups() {
    // A file leaves the list only after cutSvg() returns, so one that throws stays and throws
    // again on the next call.
    for (; !uncutSvgFiles_.empty(); uncutSvgFiles_.pop_back()) cutSvg(uncutSvgFiles_.back());
    return groups_;
}

std::string Folder::shown(const std::filesystem::path& file) const {
    return ("content" / std::filesystem::path(name_) / file.filename()).generic_string();
}

// Content at the margin opens an entry, and the lines after it belong to that entry until the next
// such line. The first colon ends the key: 'motion walk: {a: 1}' is kept under 'motion walk'.
void Folder::cutYaml(const std::filesystem::path& file) {
    const std::string fileName = shown(file);
    std::istringstream lines(readContentFile(file, fileName));
    Entry* current = nullptr;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::size_t indent = line.find_first_not_of(" \r");
        const auto where = [&] { return fileName + ":" + std::to_string(number); };
        if (line.starts_with('\t')) throw ContentError(where(), "a tab cannot indent");
        const bool says = indent != std::string::npos && line[indent] != '#';
        if (says && (indent == 0 || !current)) {
            const std::size_t colon = line.find(':');
            // An indented line gets here only when no entry is open yet. A margin line without a
            // colon, such as '---', is refused too.
            if (indent != 0 || colon == std::string::npos)
                throw ContentError(where(), "expected 'name:' at the margin");
            // entries_ spans the whole folder, so a key repeated in another file is caught as well
            // as one repeated in this file.
            const auto [slot, added] = entries_.emplace(line.substr(0, colon), Entry{fileName, number, "", {}});
            if (!added) throw ContentError(where(), "'" + slot->first + "' is already in " + slot->second.file);
            current = &slot->second;
        }
        // Blank and comment lines are kept, so that lines counted from the entry's first one still
        // match the file. Those above the first entry are dropped, and the count survives because
        // each entry stores its own line number.
        if (current) current->text += line + '\n';
    }
}

void Folder::cutSvg(const std::filesystem::path& file) {
    const QString text = QString::fromStdString(readContentFile(file, shown(file)));
    QXmlStreamReader xml(text);
    // With namespaces on, a prefix such as xlink: that no xmlns declares would be an error.
    xml.setNamespaceProcessing(false);
    const auto where = [&] { return shown(file) + ":" + std::to_string(xml.lineNumber()); };

    if (xml.readNextStartElement() && xml.name() != u"svg") throw ContentError(where(), "expected <svg>");
    // The groups share this object through a const pointer, so defs that come after a drawing in
    // the file still reach it.
    const auto shared = std::make_shared<SvgFile>(SvgFile{presentationAttributes(xml.attributes())});
    // Kept aside until the whole file is read, so that a broken one fails alike every time.
    std::map<std::string, Group> cut;
    const auto idOfElement = [&] { return xml.attributes().value("id").toString().toStdString(); };
    while (xml.readNextStartElement()) {
        Group group{where(), "", {}, shared};
        // characterOffset() is just past the start tag, and a raw '<' cannot stand inside an
        // attribute, so the nearest one backwards opens this element.
        const qsizetype begin = text.lastIndexOf(u'<', xml.characterOffset() - 1);
        const bool isDefs = xml.name() == u"defs";
        const std::string id = idOfElement();
        if (!isDefs && id.empty()) throw ContentError(where(), "a top-level element needs an id");
        // Walks to the matching end tag. For a g that holds one path, depth goes 1, 2, 1, 0, and
        // the break leaves the reader just past the end of the g, where the cut below stops.
        for (int depth = 0; !xml.hasError(); xml.readNext()) {
            if (xml.isEndElement() && --depth == 0) break;
            if (!xml.isStartElement()) continue;
            if (const QString fault = faultOf(xml); !fault.isEmpty()) throw ContentError(where(), fault.toStdString());
            // At depth 1 the id is the group's own name, so only deeper ones count as inner.
            if (++depth > 1 && xml.attributes().hasAttribute("id")) group.innerIds.insert(idOfElement());
        }
        group.svg = text.mid(begin, xml.characterOffset() - begin).toStdString();
        if (isDefs) {
            shared->defs += group.svg;
            shared->ids.merge(group.innerIds);
            continue;
        }
        // merge() below leaves out a key that is already present without a word, so repeats are
        // refused here, both against earlier files and within this one.
        for (const auto* known : {&groups_, &cut}) {
            if (known->contains(id))
                throw ContentError(group.where, "'" + id + "' is already at " + known->at(id).where);
        }
        cut.emplace(id, std::move(group));
    }
    // Broken XML also ends the loops above, so it is reported here, before anything reaches
    // groups_.
    if (xml.hasError()) throw ContentError(where(), xml.errorString().toStdString());
    groups_.merge(cut);
}

}  // namespace trm
