/*
 * Shows a stage's hints as text panels or covers, according to what the states manager has
 * released. The covers and every opening lead to ShowVideo(), and hintNo_ carries the choice of
 * hint from there to unlock().
 */
#include "play/hint_pop.h"

#include "data/pro.h"
#include "data/states_manager.h"
#include "runtime/text_field.h"

namespace trm {
namespace {

std::string panelOf(int hint) {
    return "_in.hint" + std::to_string(hint);
}

std::string coverOf(int hint) {
    return "_in.hint_btn" + std::to_string(hint);
}

}  // namespace

HintPop::HintPop(const Services& services) : VideoHintPop(services, "ui/hints/hint_pop") {}

void HintPop::_init() {
    VideoHintPop::_init();
    const auto* hints = services_.pro.getSituationHintArray(situationNo_);
    // A stage without a hint array gets zero hints, so the loop below adds no buttons.
    hintNum_ = hints ? std::min(int(hints->size()), Pro::HINT_NUM_MAX) : 0;
    for (int i = 0; i < hintNum_; ++i) {
        text(panelOf(i) + ".title_text").setText(Pro::HINT_NAME[i]);
        text(panelOf(i) + ".hint_text").setText((*hints)[i]);
        const auto watch = [this, i] {
            hintNo_ = i;
            ShowVideo();
        };
        addButton(coverOf(i), watch, {.scale = 0.95});
    }
}

void HintPop::_open() {
    VideoHintPop::_open();
    ShowVideo();
}

void HintPop::_reload() {
    hintNo_ = 0;
    bool reached = true;
    for (int i = 0; i < Pro::HINT_NUM_MAX; ++i) {
        const bool exists = i < hintNum_;
        const bool unlocked = exists && services_.stm.isSituationHintReleased(situationNo_, i);
        node(panelOf(i)).setVisible(reached && unlocked);
        node(coverOf(i)).setVisible(reached && exists && !unlocked);
        // With three hints and only the first released, hintNo_ ends at 1 and cover 1 shows; with
        // all released it stays at 2, a valid index.
        if (unlocked && hintNo_ < hintNum_ - 1) ++hintNo_;
        reached = unlocked;
    }
}

void HintPop::unlock() {
    // Tested before the release below, or the panel's clip would never start.
    if (!services_.stm.isSituationHintReleased(situationNo_, hintNo_)) clip(panelOf(hintNo_)).start();
    services_.stm.releaseSituationHint(situationNo_, hintNo_);
}

}  // namespace trm
