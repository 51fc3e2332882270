/*
 * Shows either the button that asks for a video or the hint itself, depending on whether the
 * seal's hint is saved as released. _reload() makes that choice from the saved state; unlock()
 * saves the release and starts the hint's animation, but does not itself switch the two.
 */
#include "popups/collection_hint_pop.h"

#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "popups/collection_card.h"
#include "runtime/text_field.h"

namespace trm {

CollectionHintPop::CollectionHintPop(const Services& services)
    : VideoHintPop(services, "ui/hints/collection_hint_pop") {}

void CollectionHintPop::_init() {
    VideoHintPop::_init();
    addButton("_in.hint_btn", [this] { askForVideo(); }, {.scale = 0.95});
}

void CollectionHintPop::_reload() {
    text("_in.no_text").setText(sealNumberText(collectionNo_));
    const bool unlocked = services_.stm.isCollectionHintReleased(collectionNo_);
    node("_in.hint_btn").setVisible(!unlocked);
    node("_in.hint").setVisible(unlocked);
    if (!unlocked) return;
    const int stage = services_.pro.getCollectionSituationNo(collectionNo_);
    // The text names the play position, not the stage number that the seal is filed under.
    // Positions count from 0, so position 4 reads as stage 5.
    const int position = services_.situationCustomPro.transrateCustomToSituationNo(stage);
    text("_in.hint.situationNo_text").setText("＜ ステージ" + std::to_string(position + 1) + " ＞");
    text("_in.hint.hint_text").setText(services_.pro.getCollectionHint(collectionNo_));
}

void CollectionHintPop::unlock() {
    services_.stm.saveCollectionHint(collectionNo_);
    clip("_in.hint").start();
}

}  // namespace trm
