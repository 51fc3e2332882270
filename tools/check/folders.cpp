/*
 * Loads everything the content folders hold and lists what throws. A first pass over all drawings
 * gathers the colour variables they use, so that the second can load each drawing by itself with
 * none missing. Every folder and entry has its own attempt, so one failure does not hide those
 * after it.
 */
#include <QRegularExpression>

#include "check/checks.h"
#include "framework/sound/sound_id.h"
#include "runtime/content/library.h"
#include "runtime/rig/role_reader.h"

namespace trm {
namespace {

/// A colour for every var() of the content. On its own a drawing lacks those that its wearer or holder gives it, and
/// loading the clips and the cast shows whether they do.
Palette anyColors(Library& library, Problems& problems) {
    static const QRegularExpression variable(QStringLiteral(R"(var\(--(\w+))"));
    Palette palette;
    for (const std::string& name : library.folderNames()) {
        problems.attempt([&] {
            Folder& folder = library.folder(name);
            for (const std::string& id : folder.groupNames()) {
                const Folder::Group& group = *folder.group(id);
                // The shared defs of the file are searched too, as they can use variables of their
                // own. `var(--skin)` yields "skin"; a name met again keeps its first entry.
                for (const auto& match : variable.globalMatch(QString::fromStdString(group.svg + group.file->defs))) {
                    palette.emplace(match.captured(1).toStdString(), Color{});
                }
            }
        });
    }
    return palette;
}

void checkCues(const ClipDef& clip, Problems& problems) {
    clip.forEachAction([&](const Action& action, const std::string&) {
        // Other verbs carry words that are not sound ids. A known id that is not an effect is a
        // problem as well.
        if (action.verb != Verb::sound) return;
        const auto id = soundIdNamed(action.word);
        if (!id || !isEffect(*id)) problems.add(action.where, "no sound effect '" + action.word + "'");
    });
}

}  // namespace

void checkFolders(Library& library, Problems& problems) {
    const Palette palette = anyColors(library, problems);
    for (const std::string& name : library.folderNames()) {
        problems.attempt([&] {
            Folder& folder = library.folder(name);
            for (const std::string& key : folder.entryNames()) {
                problems.attempt([&] {
                    // A space in the key marks an entry of the cast; all other keys are clips,
                    // whose cues can be checked once they load.
                    if (key.find(' ') != std::string::npos) return checkCastEntry(library, name, key);
                    checkCues(*library.clip(name + "/" + key), problems);
                });
            }
            for (const std::string& id : folder.groupNames()) {
                problems.attempt([&] { library.drawing(name, id, palette); });
            }
        });
    }
}

}  // namespace trm
