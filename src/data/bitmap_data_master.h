#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/picture.h"

namespace trm {

class Pro;
class Runtime;

/// A seal is drawn at two sharpnesses, so that a whole collection stays small in memory. Both cover the same area.
enum class SealSize {
    /// For a Bitmap scaled to about a third: the collection's pages, the new-seal icon.
    thumbnail,
    /// For a Bitmap at about its own size: the card viewer. Only the last few are kept.
    full,
};

/// The library pictures, made on the first request and then shared. Each lies round the origin: show it in a Bitmap.
/// A number outside its table answers null, and a picture that nobody has drawn a "not drawn" one.
class BitmapDataMaster {
public:
    using Shared = std::shared_ptr<const Picture>;

    /// What every item picture, every stage icon and every seal with its rim covers.
    static constexpr Rect ITEM_AREA{-52, -52, 104, 104};
    static constexpr Rect ICON_AREA{-120, -120, 240, 240};
    static constexpr Rect SEAL_AREA{-204, -204, 408, 408};

    BitmapDataMaster(Runtime& runtime, const Pro& pro) : runtime_(runtime), pro_(pro) {}

    /// Sharp up to twice its size.
    Shared getItemIcon(int item);
    Shared getSituationIcon(int stage);
    /// The locked look.
    Shared getSituationMonoIcon(int stage);
    /// The looks of stages 29 and 30 until they are cleared.
    Shared getSituationIconMi29();
    Shared getSituationIconMi30();
    /// The ending's sticker, with its white rim and its shadow.
    Shared getSealImg(int stage, int endingIndex, SealSize size = SealSize::thumbnail);
    /// The frame under a collected seal, and the place of one that is not collected. Both are thumbnails.
    Shared getSealWaku();
    Shared getSealNone();

    /// A scene calls this from its _start(). `afterCollection`: it is not the collection scene, and the scene before it
    /// was; then the seal pictures are freed.
    void initScene(bool afterCollection);

private:
    /// The library picture over `area`, or the one called `standIn` when the library has none.
    Picture draw(const std::string& name, const char* standIn, const Rect& area, double magnification) const;
    Shared icon(const std::string& name);
    Shared whole(const std::string& name);

    Runtime& runtime_;
    const Pro& pro_;
    std::map<std::string, Shared> pictures_;
    std::map<std::string, Shared> seals_;
    /// The latest first.
    std::vector<std::pair<std::string, Shared>> fullSeals_;
};

}  // namespace trm
