/*
 * Builds one SVG document from a drawing and whatever it reaches through <use>, across files.
 * Composer.textOf and Composer.used call each other by way of relinked: rewriting a text finds
 * references to other drawings, and each of those is composed in turn and put into the shared
 * defs. Ids that belong to a file get a suffix of that file, so equal ids from two files stay
 * apart.
 */
#include "runtime/content/svg_composer.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace trm {
namespace {

/// Gives whatever comes from elsewhere a new id, since two files may well use the same one.
class Composer {
public:
    Composer(const Folder::Group& top, const FindGroup& find) : top_(top), find_(find) {}

    std::string textOf(const FolderGroup& drawing) {
        const Folder::Group& group = *drawing.group;
        // open_ holds the drawings being composed at this moment, so finding this one there means
        // a cycle that would recurse without end.
        if (std::ranges::count(open_, &group) > 0) throw ContentError(group.where, "this drawing uses itself");
        // The emplace succeeds just once per file, so a file's defs are added a single time. It
        // has to come before relinked, which looks the suffix up. The first file gets "-0", the
        // next "-1".
        if (suffixes_.emplace(group.file.get(), "-" + std::to_string(suffixes_.size())).second) {
            // The <defs> may use the very drawing that brought them in.
            const auto outer = std::exchange(open_, {});
            const std::string own = relinked(group.file->defs, drawing);
            defs += own;
            open_ = outer;
        }
        open_.push_back(&group);
        std::string text = relinked(group.svg, drawing);
        open_.pop_back();
        return text;
    }

    std::string defs;

private:
    std::string relinked(const std::string& svg, const FolderGroup& user) {
        // The first capture tells what kind of mention it is, the second is the bare id. The space
        // before id keeps attributes that merely end in those letters from matching.
        static const QRegularExpression mention(QStringLiteral(R"((\sid=["']|href=["']#|url\(#)([^"')]*))"));
        const Folder::Group& group = *user.group;
        const QString text = QString::fromStdString(svg);
        QString result;
        qsizetype copied = 0;
        for (const QRegularExpressionMatch& match : mention.globalMatch(text)) {
            std::string id = match.captured(2).toStdString();
            // With the suffix "-0", url(#glow) becomes url(#glow-0). An href to an id that is
            // neither the file's nor inside this drawing means another drawing; other ids stay as
            // they are.
            if (group.file->ids.contains(id)) {
                id += suffixes_[group.file.get()];
            } else if (match.captured(1).startsWith(u"href") && !group.innerIds.contains(id)) {
                id = used(id, user);
            }
            result += text.mid(copied, match.capturedStart(2) - copied) + QString::fromStdString(id);
            copied = match.capturedEnd(2);
        }
        return (result + text.mid(copied)).toStdString();
    }

    /// Adds another drawing to the defs, and answers its id there.
    std::string used(const std::string& id, const FolderGroup& user) {
        const FolderGroup drawing = find_(user.folder, id);
        if (!drawing.group) throw ContentError(user.group->where, "no drawing '" + id + "' for <use>");
        // A drawing used twice is added once. Its id is stored only after textOf returns, so a
        // cycle meets the check there instead of this shortcut.
        if (const auto added = ids_.find(drawing.group); added != ids_.end()) return added->second;

        const std::string text = textOf(drawing);
        // What the two files' roots agree on is inherited, so that a <use> can still restyle it.
        std::string style;
        for (const std::string& attribute : drawing.group->file->rootAttributes) {
            if (!top_.file->rootAttributes.contains(attribute)) style += attribute;
        }
        // Numbered after the nested drawings are done: if A uses B and B uses C, C becomes used-1
        // and B used-2.
        const std::string newId = "used-" + std::to_string(++usedCount_);
        defs += "<g id=\"" + newId + "\"" + style + ">" + text + "</g>";
        return ids_[drawing.group] = newId;
    }

    const Folder::Group& top_;
    const FindGroup& find_;
    std::vector<const Folder::Group*> open_;
    std::map<const Folder::SvgFile*, std::string> suffixes_;
    std::map<const Folder::Group*, std::string> ids_;
    int usedCount_ = 0;
};

}  // namespace

SvgSource composeSvg(const FolderGroup& drawing, const FindGroup& find) {
    Composer composer(*drawing.group, find);
    std::string body = "<g";
    // The attributes are joined without a separator, so each string must bring its own leading
    // space.
    for (const std::string& attribute : drawing.group->file->rootAttributes) body += attribute;
    body += ">" + composer.textOf(drawing) + "</g>";
    return {body, composer.defs};
}

}  // namespace trm
