#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/content/yaml.h"

namespace trm {

/// The names defined by the YAML and SVG files of one content folder.
///
/// Opening a folder only cuts its files into named pieces; a piece is parsed when it is first used. That lets a menu
/// take one icon from each of many folders at little cost.
class Folder {
public:
    /// What the drawings of one file share.
    struct SvgFile {
        /// The root's presentation attributes, each as ` name="value"`.
        std::set<std::string> rootAttributes;
        std::string defs;
        /// Those that the <defs> declare.
        std::set<std::string> ids;
    };

    /// A top-level group of an SVG file, as text.
    struct Group {
        std::string where;
        std::string svg;
        std::set<std::string> innerIds;
        std::shared_ptr<const SvgFile> file;
    };

    Folder(const std::filesystem::path& root, std::string name);

    const std::string& name() const { return name_; }
    std::vector<std::string> entryNames() const;
    std::vector<std::string> groupNames();

    bool hasEntry(const std::string& key) const { return entries_.contains(key); }
    /// The value of a top-level YAML key, or null.
    const Yaml* entry(const std::string& key);
    const Group* group(const std::string& id);

private:
    struct Entry {
        std::string file;
        int line;
        std::string text;
        std::optional<Yaml> parsed;
    };

    void cutYaml(const std::filesystem::path& file);
    void cutSvg(const std::filesystem::path& file);
    std::map<std::string, Group>& groups();
    std::string shown(const std::filesystem::path& file) const;

    std::string name_;
    std::map<std::string, Entry> entries_;
    std::vector<std::filesystem::path> uncutSvgFiles_;
    std::map<std::string, Group> groups_;
};

/// The whole of a file. Throws ContentError, naming it as `shownAs`.
std::string readContentFile(const std::filesystem::path& file, const std::string& shownAs);

}  // namespace trm
