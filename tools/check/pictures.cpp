/*
 * Takes the IMG_ entries of every library folder, derives from each name and the tables where the
 * picture may have ink, draws it and compares the two. The checks of one picture run in order and
 * stop at its first fault, which the attempt around that picture records, so the next one is still
 * looked at.
 */
#include <QRegularExpression>

#include "check/checks.h"
#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"

namespace trm {
namespace {

/// The cut-out of a seal, with room for an outline. Its rim and shadow take the rest of the seal's area.
constexpr Rect kSealInk{-184, -184, 368, 368};

/// Where the picture of that name may have ink; nothing when the game never asks for it.
std::optional<Rect> areaOf(const std::string& name, const Pro& pro) {
    // Group 1 is an item id, 2 a stage number, 4 and 5 the two numbers of a seal: IMG_SEAL_3_1
    // gives 3 and 1.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^IMG_(?:ITEM_(.+)|SITUATION(\d+)(_MI)?|SEAL_(\d+)_(\d+))$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(name));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    if (name == "IMG_SEAL_WAKU_NORMAL" || name == "IMG_SEAL_NONE") return BitmapDataMaster::SEAL_AREA.grown(100);
    // For a name of another kind group 1 is empty, and a result below zero passes it on to the
    // cases below.
    if (pro.getItemNo(match.captured(1).toStdString()) >= 0) return BitmapDataMaster::ITEM_AREA;
    if (match.hasCaptured(2) && number(2) < pro.SITUATION_NUM()) return BitmapDataMaster::ICON_AREA;
    if (match.hasCaptured(4) && pro.getCollectionNo(number(4), number(5)) >= 0) return kSealInk;
    return std::nullopt;
}

Rect inkOf(const Clip& clip, const Rect& within) {
    Picture picture(within);
    clip.runtime().drawInto(picture, clip, clip.matrix());
    Rect ink;
    const std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.size().height; ++y) {
        for (int x = 0; x < picture.size().width; ++x, ++pixel) {
            // The top byte is the alpha. Pixels with 32 or less of 255 do not count, so a faint
            // edge cannot push a picture out of its area.
            if (*pixel >> 24 > 32) ink = ink.united({within.x + x, within.y + y, 1, 1});
        }
    }
    return ink;
}

std::string textOf(const Rect& rect) {
    return QStringLiteral("[%1, %2, %3, %4]").arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height).toStdString();
}

void checkPicture(Runtime& runtime, const Pro& pro, const std::string& folder, const std::string& name) {
    Library& library = runtime.library();
    const Yaml& entry = *library.folder(folder).entry(name);
    const std::string first = library.locate(name);
    // Of two entries with the same name, the one that locate does not return is reported.
    if (first != folder + "/" + name) entry.fail("there is already " + first);
    const auto area = areaOf(name, pro);
    if (!area) entry.fail("no line of the tables asks for " + name);

    // Drawn on more than the allowed area, since ink beyond it would otherwise be cut off and go
    // unnoticed. The code relies on fail not returning, as area is read here.
    const Rect ink = inkOf(Clip(runtime, first), area->grown(40));
    if (ink.empty()) entry.fail(name + " shows nothing on its frame 1");
    // The union equals the area only while the ink lies wholly inside it.
    if (area->united(ink) != *area) entry.fail(name + " covers " + textOf(ink) + ", beyond " + textOf(*area));
}

}  // namespace

void checkPictures(Runtime& runtime, const Pro& pro, Problems& problems) {
    Library& library = runtime.library();
    for (const std::string& folder : library.folderNames()) {
        for (const std::string& name : library.folder(folder).entryNames()) {
            if (name.starts_with("IMG_")) problems.attempt([&] { checkPicture(runtime, pro, folder, name); });
        }
    }
}

}  // namespace trm
