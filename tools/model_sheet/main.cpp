// Draws the cast's model sheets: every person in every view, every face and mark, and a strip of every motion.
#include <QTemporaryDir>
#include <fstream>
#include <iostream>

#include "common/contact_sheet.h"
#include "common/tool_main.h"
#include "platform/headless.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

/// One picture of a sheet: people side by side, each given by the keys that place it.
struct Strip {
    std::string caption;
    // Each entry is a run of YAML keys, without the braces, that draw puts into a content entry.
    std::vector<std::string> people;
    /// The frame at which each is seen.
    std::vector<int> frames;
};

struct Sheet {
    std::string file;
    int columns;
    /// Round one person's feet.
    Rect cell;
    std::vector<Strip> strips;
};

/// The names of the cast's entries that begin with `prefix`, in the order of their files.
std::vector<std::string> namesOf(Folder& cast, const std::string& prefix) {
    // Pairs of line number and name, so that sorting goes by line and only then by name. The line
    // is what follows the last colon of where: an entry at "x.yaml:42" sorts as 42.
    std::vector<std::pair<int, std::string>> found;
    for (const std::string& key : cast.entryNames()) {
        if (!key.starts_with(prefix)) continue;
        const std::string where = cast.entry(key)->where();
        found.emplace_back(std::stoi(where.substr(where.rfind(':') + 1)), key.substr(prefix.size()));
    }
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (const auto& [line, name] : found) names.push_back(name);
    return names;
}

Sheet peopleSheet(Folder& cast) {
    Sheet sheet{"cast-people.png", 3, {-88, -365, 176, 385}, {}};
    const auto turnRound = [&](const std::string& caption, const std::string& who) {
        // The reference stays valid because no strip is added while this one is being filled.
        Strip& strip = sheet.strips.emplace_back(Strip{caption});
        for (const char* facing : {"front", "right", "side_right", "back"})
            strip.people.push_back(who + ", facing: " + facing);
    };
    for (const std::string& name : namesOf(cast, "person ")) {
        // Persons whose name begins with "any" are left out.
        if (!name.starts_with("any")) turnRound(name, "person: " + name);
    }
    for (const char* outfit : {"sports", "formal", "home"})
        turnRound(outfit, std::string("person: hero, outfit: ") + outfit);
    turnRound("cap, rucksack", "person: hero, wears: [cap, rucksack]");
    return sheet;
}

Sheet facesSheet(Folder& cast) {
    Sheet sheet{"cast-faces.png", 6, {-112, -330, 224, 210}, {}};
    for (const std::string& face : namesOf(cast, "face ")) {
        sheet.strips.push_back({face, {"person: hero, face: " + face, "person: madonna, facing: left, face: " + face}});
    }
    // The prefix is cut off by namesOf, so "mark_x" arrives as x, which is both the value of the
    // key and part of the caption.
    for (const std::string& mark : namesOf(cast, "mark_")) {
        const std::string keys = ", face: plain, mark: " + mark;
        sheet.strips.push_back({"mark " + mark, {"person: iincho" + keys, "person: spocon, facing: right" + keys}});
    }
    return sheet;
}

Sheet motionsSheet(Folder& cast) {
    Sheet sheet{"cast-motions.png", 4, {-105, -350, 210, 370}, {}};
    for (const std::string& motion : namesOf(cast, "motion ")) {
        if (motion == "breathe" || motion == "stand") continue;
        // The motion is keyed on frame 1 for everyone, so the frame numbers of a strip tell how
        // far into the motion each person is.
        const std::string keys = ", face: calm, keys: {1: {motion: " + motion + ", blend: 0}}";
        const std::string hero = "person: hero, facing: right" + keys;
        sheet.strips.push_back(
            {motion,
             {hero, hero, hero, "person: iincho" + keys, "person: sensei, facing: side_right" + keys},
             {4, 8, 13, 13, 13}});
    }
    return sheet;
}

// Turns the sheet into a small content folder, loads that with a host of its own, and draws each
// strip as one picture. The temporary folder is declared before the host, so it is removed only
// after the host is gone.
void draw(const Sheet& sheet, const std::filesystem::path& folder) {
    // The people are placed by content of their own, beside the real cast.
    const QTemporaryDir temporary;
    const std::filesystem::path content = temporary.path().toStdString();
    // A link is enough to let the new entries find the cast by its usual folder name.
    std::filesystem::create_directory_symlink(std::filesystem::path(TERUMIKA_SOURCE_CONTENT) / "cast",
                                              content / "cast");
    std::filesystem::create_directory(content / "sheet");
    std::ofstream yaml(content / "sheet/people.yaml");
    int count = 0;
    for (const Strip& strip : sheet.strips) {
        // The numbering runs on through all strips: after a first strip of four people, p0 to p3,
        // the next begins with p4. The length of 99 frames leaves room for the frames that the
        // strips ask for.
        for (const std::string& person : strip.people) yaml << "p" << count++ << ": {frames: 99, " << person << "}\n";
    }
    // Closing writes out what is still buffered; the host below has to find the complete file.
    yaml.close();

    Headless host({.content = content});
    ContactSheet pictures;
    // Counts again from 0. This loop must visit strips and people in the same order as the one
    // that wrote them, or captions and figures would no longer match.
    count = 0;
    for (const Strip& strip : sheet.strips) {
        Rect area = sheet.cell;
        // One cell per person: five people in cells 210 wide make a picture 1050 wide.
        area.width *= double(strip.people.size());
        Picture picture(area, 1, Color::rgb(0xfffaf0));
        for (std::size_t i = 0; i < strip.people.size(); ++i) {
            Clip clip(host.runtime, "sheet/p" + std::to_string(count++));
            // A strip without frames, or with fewer than it has people, leaves the rest at the
            // frame they start with.
            if (i < strip.frames.size()) clip.gotoAndStop(strip.frames[i]);
            // Moves each person one cell further right, so the feet of the second stand one cell
            // width from those of the first.
            host.runtime.drawInto(picture, clip, Matrix::translation({sheet.cell.width * double(i), 0}));
        }
        pictures.add(picture, QString::fromStdString(strip.caption));
    }
    const std::string file = (folder / sheet.file).string();
    if (!pictures.save(QString::fromStdString(file), sheet.columns)) throw std::runtime_error("cannot write " + file);
}

}  // namespace
}  // namespace trm

int main(int argc, char** argv) {
    // Anything that begins with a dash, such as --help, also leads to the usage text instead of
    // being taken for a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: model_sheet FOLDER\n";
        return 1;
    }
    return trm::runTool([&] {
        trm::Folder cast(TERUMIKA_SOURCE_CONTENT, "cast");
        // The sheets are made and written one by one. An exception ends the run, and those already
        // written remain.
        for (const auto make : {trm::peopleSheet, trm::facesSheet, trm::motionsSheet}) trm::draw(make(cast), argv[1]);
    });
}
