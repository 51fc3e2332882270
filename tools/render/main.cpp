// Renders clips, drawings and library pictures to a PNG, so that content can be looked at without playing.
#include <QCommandLineParser>
#include <QRegularExpression>

#include "common/contact_sheet.h"
#include "common/tool_main.h"
#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "platform/headless.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

struct Request {
    // Kept as text, because "12x" can only be worked out once the length of the clip is known.
    QString frames;
    QStringList started;
    std::optional<Rect> area;
    double scale = 1;
    Color background;
    bool asShown = false;
};

std::vector<double> numbersIn(const QString& list) {
    std::vector<double> numbers;
    for (const QString& item : list.split(u',')) {
        bool ok = false;
        numbers.push_back(item.toDouble(&ok));
        // Empty items fail as well, as in "1,,2" or an empty list. The result therefore holds at
        // least one number, and callers may read the first without asking.
        if (!ok) throw std::runtime_error("'" + item.toStdString() + "' is not a number");
    }
    return numbers;
}

/// "1,20,45", or "12x" for twelve frames spread over the whole length.
std::vector<int> framesIn(const QString& list, int first, int last) {
    std::vector<int> frames;
    if (list.endsWith(u'x')) {
        // At least one frame, and no more than there are.
        const int count = std::clamp(int(numbersIn(list.chopped(1))[0]), 1, last - first + 1);
        // Both ends are included: "4x" over frames 1 to 10 gives 1, 4, 7 and 10. The max avoids a
        // division by zero for a single frame, which is then the first.
        for (int i = 0; i < count; ++i) frames.push_back(first + (last - first) * i / std::max(1, count - 1));
    } else {
        for (const double frame : numbersIn(list)) frames.push_back(int(frame));
    }
    // playThrough can only move forward, so "30,2" has to become 2, 30.
    std::ranges::sort(frames);
    return frames;
}

/// The full names that a name, which may hold "*", stands for.
std::vector<std::string> namesFor(Library& library, const QString& pattern) {
    // A plain name goes through locate, which also completes one given without its folder.
    if (!pattern.contains(u'*')) return {library.locate(pattern.toStdString())};
    const QRegularExpression wanted(QRegularExpression::wildcardToRegularExpression(pattern));
    std::vector<std::string> names;
    for (const std::string& folder : library.folderNames()) {
        for (const auto& list : {library.folder(folder).entryNames(), library.folder(folder).groupNames()}) {
            for (const std::string& name : list) {
                const std::string fullName = folder + "/" + name;
                // With a slash the pattern is held against folder and name together, without one
                // against the bare name: 'IMG_ITEM_*' finds items in every folder.
                const QString tested = QString::fromStdString(pattern.contains(u'/') ? fullName : name);
                // A name can turn up both as an entry and as a group and is taken once. Names with
                // a space in them are left out.
                const bool isNew = std::ranges::count(names, fullName) == 0 && name.find(' ') == std::string::npos;
                if (isNew && wanted.match(tested).hasMatch()) names.push_back(fullName);
            }
        }
    }
    if (names.empty()) throw std::runtime_error("nothing is called " + pattern.toStdString());
    return names;
}

/// Plays the clip and shows it to `look` at each of the frames asked for, counted on from its first.
void playThrough(Headless& host, const std::string& name, const Request& request,
                 const std::function<void(const Clip&, int frame)>& look) {
    Clip clip(host.runtime, name);
    // The clip whose frames are counted: the last one started, or the whole clip when none was
    // named. It lies inside clip, which must live until the end.
    Clip* lead = &clip;
    for (const QString& path : request.started) {
        lead = &clip.clip(path.toStdString());
        lead->show();
        lead->start();
    }
    // For the plain request "1" the clip is shown as it stands; for any other, one that is not
    // playing is started, so that its frames go by.
    if (request.frames != u"1" && !lead->isPlaying()) lead->start();
    int frame = lead->currentFrame();
    for (const int wanted : framesIn(request.frames, frame, lead->totalFrames())) {
        // The whole host moves on, not just this clip. The frame is counted here and not read
        // back, so the count continues even if the clip stops or jumps. A wanted frame that is
        // already past shows the present one.
        for (; frame < wanted; ++frame) host.frames();
        look(clip, frame);
    }
}

/// The picture laid on an opaque colour, as it shows on a page of the game.
Picture onBackground(const Picture& picture, Color background) {
    // Same area and scale as the picture, so one index means the same pixel in both.
    Picture laid(picture.area(), picture.pixelsPerUnit(), background);
    for (std::size_t i = 0; i < laid.pixels().size(); ++i) {
        const std::uint32_t over = picture.pixels()[i];
        const std::uint32_t under = laid.pixels()[i];
        const std::uint32_t kept = 255 - (over >> 24);
        std::uint32_t mixed = 0xff000000;
        for (const int shift : {0, 8, 16}) {
            // The upper colour is taken as already multiplied by its alpha and is added whole; the
            // lower one is weighed by what the alpha leaves. With alpha 128, a channel of 100 over
            // 250 gives 100 + 250 * 127 / 255 = 224.
            const std::uint32_t channel = ((over >> shift) & 0xff) + ((under >> shift) & 0xff) * kept / 255;
            mixed |= std::min<std::uint32_t>(channel, 255) << shift;
        }
        laid.pixels()[i] = mixed;
    }
    return laid;
}

/// A library picture as the game makes it: an item icon, a stage icon followed by its locked look, a seal as its
/// sticker. False for a name that is none of these.
bool renderAsShown(Headless& host, const std::string& fullName, const Request& request, ContactSheet& sheet) {
    static const QRegularExpression kinds(QStringLiteral("^IMG_(?:ITEM_(\\w+)|SITUATION(\\d+)|SEAL_(\\d+)_(\\d+))$"));
    const std::string name = fullName.substr(fullName.rfind('/') + 1);
    const QRegularExpressionMatch match = kinds.match(QString::fromStdString(name));
    if (!match.hasMatch()) return false;
    // Both are built on the first call and kept for the later ones, so every call has to come with
    // the same host; run has just one.
    static const Pro pro(host.runtime.library());
    static BitmapDataMaster pictures(host.runtime, pro);
    const auto add = [&](const BitmapDataMaster::Shared& picture, const std::string& caption) {
        if (!picture) throw std::runtime_error(name + " has no line in the tables");
        sheet.add(onBackground(*picture, request.background), QString::fromStdString(caption));
    };
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    if (match.hasCaptured(1)) {
        add(pictures.getItemIcon(pro.getItemNo(match.captured(1).toStdString())), name);
    } else if (match.hasCaptured(2)) {
        add(pictures.getSituationIcon(number(2)), name);
        add(pictures.getSituationMonoIcon(number(2)), name + " locked");
    } else {
        add(pictures.getSealImg(number(3), number(4), SealSize::full), name);
    }
    return true;
}

void render(Headless& host, const std::string& name, const Request& request, ContactSheet& sheet) {
    // A name of another kind falls through and is rendered as an ordinary clip.
    if (request.asShown && renderAsShown(host, name, request, sheet)) return;
    Rect area = request.area.value_or(Rect{});
    if (!request.area) {
        // A first run only measures. Uniting the bounds of all frames gives every picture the same
        // area, so a moving figure keeps its true position from one to the next.
        playThrough(host, name, request,
                    [&](const Clip& clip, int) { area = area.united(clip.localBounds().grown(8)); });
    }
    // Plays a new clip from the start again, since the one that was measured has already run to
    // its last frame.
    playThrough(host, name, request, [&](const Clip& clip, int frame) {
        Picture picture(area, request.scale, request.background);
        host.runtime.drawInto(picture, clip);
        const std::string caption = clip.name() + (request.frames == u"1" ? "" : " " + std::to_string(frame));
        sheet.add(picture, QString::fromStdString(caption));
    });
}

void run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders clips, drawings and pictures to one PNG.");
    parser.addHelpOption();
    parser.addPositionalArgument("NAME...", "like stages/00/stage, IMG_SEAL_0_0, 'props/*' or 'IMG_ITEM_*'");
    parser.addOptions({
        {{"o", "out"}, "The file to write.", "FILE", "render.png"},
        {"frames", "Frames to show, like 2,30,60, or 12x for twelve over the whole clip.", "LIST", "1"},
        {"start", "Show and start this instance; frames are then those of the last one started.", "PATH"},
        {"area", "The part to show, instead of the bounds.", "X,Y,W,H"},
        {"scale", "Pixels per unit.", "N", "1"},
        {"columns", "Pictures in a row.", "N", "0"},
        {"background", "The colour behind.", "#RRGGBB", "#fffaf0"},
        {"as-shown", "Library pictures as the game shows them: a seal with its rim, a stage icon and its locked look."},
        {"content", "The content folder.", "DIR", TERUMIKA_SOURCE_CONTENT},
    });
    parser.process(arguments);
    // showHelp ends the program, so from here on there is at least one name.
    if (parser.positionalArguments().isEmpty()) parser.showHelp(1);

    // The values go by position and must keep the order of the members of Request. A background
    // that cannot be parsed becomes transparent and is no error.
    Request request{parser.value("frames"),
                    parser.values("start"),
                    std::nullopt,
                    numbersIn(parser.value("scale"))[0],
                    Color::parse(parser.value("background").toStdString()).value_or(Color::transparent()),
                    parser.isSet("as-shown")};
    if (parser.isSet("area")) {
        const auto edges = numbersIn(parser.value("area"));
        // The four values are read by index below, so any other count is refused first.
        if (edges.size() != 4) throw std::runtime_error("--area takes four numbers");
        request.area = {edges[0], edges[1], edges[2], edges[3]};
    }

    Headless host({.content = parser.value("content").toStdString()});
    ContactSheet sheet;
    for (const QString& pattern : parser.positionalArguments()) {
        // All names go to one sheet, in the order of the arguments.
        for (const std::string& name : namesFor(host.runtime.library(), pattern)) render(host, name, request, sheet);
    }
    // The default of 0 columns, which toInt also gives for text that is no number, leaves the
    // shape to the sheet.
    if (!sheet.save(parser.value("out"), parser.value("columns").toInt())) {
        throw std::runtime_error("cannot write " + parser.value("out").toStdString());
    }
}

}  // namespace
}  // namespace trm

int main(int argc, char** argv) {
    // The list includes the program's own name, which QCommandLineParser expects as the first
    // argument.
    return trm::runTool([&] { trm::run(QStringList(argv, argv + argc)); });
}
