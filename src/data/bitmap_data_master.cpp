#include "data/bitmap_data_master.h"

#include "data/picture_effects.h"
#include "data/pro.h"
#include "runtime/clip.h"
#include "runtime/content/library.h"
#include "runtime/trace.h"

namespace trm {
namespace {

const std::string ITEM_ICON_NAME = "IMG_ITEM_";
const std::string SITUATION_ICON_NAME = "IMG_SITUATION";
const std::string SITUATION_MONO_ICON_NAME = "IMG_SITUATION_MONO";
const std::string SEAL_ICON_NAME = "IMG_SEAL_";

constexpr double kItemMagnification = 2;
/// Exactly the scale of the collection's places, so that a page of them is copied and not resampled.
constexpr double kThumbnailMagnification = 0.33;
constexpr double kIconCornerRadius = 28;
constexpr std::size_t kFullSealsKept = 4;

// `make` runs only for an empty slot. If it throws, the slot stays empty and the next request
// tries again. The slot is held by reference while `make` runs, so `make` must not move it;
// inserting other names into a std::map does not.
BitmapDataMaster::Shared kept(BitmapDataMaster::Shared& slot, const auto& make) {
    if (!slot) slot = std::make_shared<const Picture>(make());
    return slot;
}

}  // namespace

Picture BitmapDataMaster::draw(const std::string& name, const char* standIn, const Rect& area,
                               double magnification) const {
    std::string fullName = runtime_.library().tryLocate(name);
    if (fullName.empty()) {
        trace("the picture ", name, " is not drawn");
        fullName = std::string("ui/pictures/") + standIn;
    }
    Clip clip(runtime_, fullName);
    // An icon's own round corners would be jagged; roundCorners() cuts them.
    if (clip.clipRect() == area) clip.setClipRect(std::nullopt);
    // An icon fills its area, so it is whole pixels across and no edge is half covered.
    const double pixels = area.width * runtime_.pixelsPerUnit() * magnification;
    // At 1.37 pixels per unit an icon is 240 * 1.37 = 328.8 pixels wide; it becomes 329, a scale
    // of 329 / 240. The 1e-6 keeps a rounding error just above a whole number from adding a pixel.
    Picture picture(area, (area == ICON_AREA ? std::ceil(pixels - 1e-6) : pixels) / area.width);
    runtime_.drawInto(picture, clip, clip.matrix());
    return picture;
}

BitmapDataMaster::Shared BitmapDataMaster::icon(const std::string& name) {
    return kept(pictures_[name], [&] {
        Picture picture = draw(name, "undrawn_icon", ICON_AREA, 1);
        roundCorners(picture, kIconCornerRadius);
        return picture;
    });
}

BitmapDataMaster::Shared BitmapDataMaster::whole(const std::string& name) {
    return kept(pictures_[name], [&] { return runtime_.picture(name, kThumbnailMagnification); });
}

BitmapDataMaster::Shared BitmapDataMaster::getItemIcon(int item) {
    if (item < 0 || item >= pro_.ITEM_NUM()) return nullptr;
    const std::string name = ITEM_ICON_NAME + pro_.getItemName(item);
    return kept(pictures_[name], [&] { return draw(name, "undrawn_item", ITEM_AREA, kItemMagnification); });
}

BitmapDataMaster::Shared BitmapDataMaster::getSituationIcon(int stage) {
    if (stage < 0 || stage >= pro_.SITUATION_NUM()) return nullptr;
    return icon(SITUATION_ICON_NAME + std::to_string(stage));
}

BitmapDataMaster::Shared BitmapDataMaster::getSituationMonoIcon(int stage) {
    // Also does the range check for the locked look.
    const Shared color = getSituationIcon(stage);
    if (!color) return nullptr;
    return kept(pictures_[SITUATION_MONO_ICON_NAME + std::to_string(stage)], [&] {
        // Where a stage keeps its picture a secret until it is cleared, the locked look keeps it too.
        const std::string secret = SITUATION_ICON_NAME + std::to_string(stage) + "_MI";
        // icon() adds to pictures_ while this entry's slot is still held. faded() works on a copy,
        // so the shared colour picture stays as it is.
        return faded(runtime_.library().tryLocate(secret).empty() ? *color : *icon(secret));
    });
}

BitmapDataMaster::Shared BitmapDataMaster::getSituationIconMi29() {
    return icon(SITUATION_ICON_NAME + "29_MI");
}

BitmapDataMaster::Shared BitmapDataMaster::getSituationIconMi30() {
    return icon(SITUATION_ICON_NAME + "30_MI");
}

BitmapDataMaster::Shared BitmapDataMaster::getSealImg(int stage, int endingIndex, SealSize size) {
    if (stage < 0 || stage >= pro_.SITUATION_NUM() || endingIndex < 0) return nullptr;
    const std::string name = SEAL_ICON_NAME + std::to_string(stage) + "_" + std::to_string(endingIndex);
    const auto make = [&] {
        Picture picture = draw(name, "undrawn_seal", SEAL_AREA, size == SealSize::full ? 1 : kThumbnailMagnification);
        makeSticker(picture);
        return picture;
    };
    if (size == SealSize::thumbnail) return kept(seals_[name], make);

    // A hit does not move its entry: the list is ordered by when seals were made, not last used.
    const auto found = std::ranges::find(fullSeals_, name, &std::pair<std::string, Shared>::first);
    if (found != fullSeals_.end()) return kept(found->second, make);
    // A fifth seal pushes out the one made longest ago. Whoever still holds its pointer keeps the
    // picture alive.
    if (fullSeals_.size() == kFullSealsKept) fullSeals_.pop_back();
    // The empty slot goes in first and is then filled; `make` does not touch this list, so the
    // reference holds.
    return kept(fullSeals_.emplace(fullSeals_.begin(), name, nullptr)->second, make);
}

BitmapDataMaster::Shared BitmapDataMaster::getSealWaku() {
    return whole("IMG_SEAL_WAKU_NORMAL");
}

BitmapDataMaster::Shared BitmapDataMaster::getSealNone() {
    return whole("IMG_SEAL_NONE");
}

void BitmapDataMaster::initScene(bool afterCollection) {
    if (!afterCollection) return;
    // Drops only the cache's share; a picture still held elsewhere lives on.
    seals_.clear();
    fullSeals_.clear();
}

}  // namespace trm
