/*
 * Builds one page of the seal album. Each place gets its number and mount at once, while the
 * picture of a collected seal is only queued, so that the scene can spread that work over frames.
 * Taps are passed on as seal numbers, and the panel itself decides nothing about them.
 */
#include "menus/data_panel.h"

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "data/states_manager.h"
#include "framework/button_manager.h"
#include "popups/collection_card.h"
#include "runtime/leaves.h"
#include "runtime/text_field.h"
#include "shell/services.h"

namespace trm {
namespace {

constexpr double kPressScale = 0.95;

}  // namespace

DataPanel::DataPanel(Services& services, int page)
    : Clip(services.runtime, "ui/collection/DataPanel"), services_(services), firstSeal_(page * PANEL_ICON_NUM) {
    setName("panel" + std::to_string(page));
    for (int place = 0; place < PANEL_ICON_NUM; ++place) fill(icon(place), firstSeal_ + place);
    pictures.rehearse(*this);
}

void DataPanel::fill(Clip& icon, int seal) {
    // Hides the places left over on the last page: with 40 seals, page 2 starts at seal 32 and
    // uses its first 8 places.
    if (seal >= services_.pro.COLLECTION_NUM()) return icon.hide();
    icon.text("iconNo_text").setText(sealNumberText(seal));
    BitmapDataMaster& cache = services_.bitmapDataMaster;
    const bool collected = services_.stm.isCollectionRelesed(seal);
    icon.clip("mount").emplace<Bitmap>(collected ? cache.getSealWaku() : cache.getSealNone());
    if (!collected) return;
    // The maker runs later, so it copies the seal number but refers to the cache and the seal
    // data, which must still exist then.
    pictures.add(icon.clip("seal"), [&cache, &pro = services_.pro, seal] {
        return cache.getSealImg(pro.getCollectionSituationNo(seal), pro.getCollectionSituationIndex(seal));
    });
}

void DataPanel::listen(const std::function<void(int)>& tapped) {
    // Uncollected places are registered too, since a tap on one opens its hint.
    for (int place = 0; place < PANEL_ICON_NUM; ++place) {
        services_.buttonManager.regist(
            icon(place), [tapped, seal = firstSeal_ + place] { tapped(seal); }, PointerType::click, kPressScale);
    }
}

}  // namespace trm
