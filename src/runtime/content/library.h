#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/clip_def.h"
#include "runtime/content/folder.h"
#include "runtime/ports/graphics.h"

namespace trm {

/// The colours that a drawing's var(--name) stand for.
using Palette = std::map<std::string, Color>;

/// Finds, loads and keeps the content: clips and drawings by name. Everything here throws ContentError.
///
/// A full name is a folder and a name: "stages/03/stage". Inside the content a bare name is looked for in the folder
/// that uses it, then in the folders above that, then in the shared folders.
class Library {
public:
    /// A YAML entry, and the folder from which the names in it are looked up.
    struct Source {
        const Yaml* yaml = nullptr;
        std::string folder;
    };

    Library(Graphics& graphics, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    Graphics& graphics() const { return graphics_; }
    /// A file's text, by its path below the root.
    std::string readFile(const std::string& path) const;

    /// A clip or a drawing as it would be placed, by its full name.
    const Placement& symbol(std::string_view fullName);
    /// The same as a clip: a drawing or another leaf gets a clip of one frame round it.
    std::shared_ptr<const ClipDef> clip(std::string_view fullName);
    /// True once symbol() or clip() has read that full name.
    bool hasRead(std::string_view fullName) const { return symbols_.contains(fullName); }
    /// The full name for a name that only one folder defines. A full name is answered as it is.
    std::string locate(std::string_view name);
    /// The same, but "" when no folder defines it.
    std::string tryLocate(std::string_view name);

    /// The entry that `name` means in `folder`, if any. `kind` is the word before the name, as in "motion walk".
    Source source(const std::string& folder, const std::string& name, const std::string& kind = "");
    /// The drawing that `name` means in `folder`, or null.
    std::shared_ptr<const Drawing> drawing(const std::string& folder, const std::string& name,
                                           const Palette& palette = {});
    /// True when the nearest thing that `name` means in `folder` is a drawing and not a YAML entry.
    bool meansDrawing(const std::string& folder, const std::string& name);

    /// Keeps what `read` makes of an entry, so that each is read once.
    template <class T, class Read>
    std::shared_ptr<const T> once(const Yaml& entry, Read read) {
        if (const auto kept = read_.find(&entry); kept != read_.end()) {
            return std::static_pointer_cast<const T>(kept->second);
        }
        const Reading reading(*this, entry);
        auto made = std::make_shared<const T>(read());
        read_[&entry] = made;
        return made;
    }

    /// Every folder below the root, for tools that load everything.
    const std::vector<std::string>& folderNames();
    Folder& folder(const std::string& name);

    /// Marks an entry as being read, so that one which holds itself is an error and not a stack overflow.
    class Reading {
    public:
        Reading(Library& library, const Yaml& entry);
        Reading(const Reading&) = delete;
        ~Reading() { library_.reading_.erase(&entry_); }

    private:
        Library& library_;
        const Yaml& entry_;
    };

private:
    struct Found {
        Folder* folder = nullptr;
        std::string name;
    };

    Found search(const std::string& from, const std::string& name,
                 const std::function<bool(Folder&, const std::string&)>& has);
    const SvgSource& svgOf(Folder& folder, const Folder::Group& group);

    Graphics& graphics_;
    std::filesystem::path root_;
    std::vector<std::string> folderNames_;
    std::map<std::string, Folder> folders_;
    std::map<std::string, Placement, std::less<>> symbols_;
    std::map<const Folder::Group*, SvgSource> documents_;
    /// By the hash of their text. Held weakly: whoever shows a drawing keeps it.
    std::map<std::uint64_t, std::weak_ptr<const Drawing>> drawings_;
    std::map<const Yaml*, std::shared_ptr<const void>> read_;
    std::set<const Yaml*> reading_;
};

}  // namespace trm
