/*
 * Builds one page of icons from the saved progress and keeps their look in step with selection,
 * clears and unlocks. The constructor collects the icons, and _init gives them positions, taps and
 * queued pictures, which are made later through the pictures member. _reload lays the selection
 * over the plain look that _reload_pageChange restores. The two play methods change an icon's look
 * in place when its progress is announced.
 */
#include "menus/select_page.h"

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/button_manager.h"
#include "framework/dynamic_event.h"
#include "runtime/text_field.h"
#include "shell/services.h"

namespace trm {
namespace {

constexpr double kPressScale = 0.9;

}  // namespace

SelectPage::SelectPage(Services& services, int page)
    : Clip(services.runtime, "ui/select/SelectPage" + std::to_string(page)), services_(services) {
    // Icons are numbered from 0 without gaps: the search ends at the first number not found, and
    // each icon needs a logo of the same number.
    for (std::string index = "0"; find("icon" + index); index = std::to_string(icons_.size())) {
        icons_.push_back({clip("icon" + index), clip("situationNo_logo" + index)});
    }
    if (Node* clearPicture = find("clear_mc")) {
        // Read once, and just on a page that has a clear_mc. Elsewhere the flag stays false, so
        // the number logos there remain visible.
        endStageCleared_ = services.stm.isSituationClear(services.pro.SITUATION_NUM() - 1);
        clearPicture->setVisible(endStageCleared_);
    }
}

void SelectPage::_init(int firstPosition) {
    for (int index = 0; index < ICON_NUM(); ++index) {
        // Set before fill, which reads it. With a first position of 5, icon 2 holds position 7.
        const int position = icons_[index].position = firstPosition + index;
        services_.buttonManager.regist(
            icons_[index].button, [this, position] { dispatch(DynamicEvent(EVENT_SELECT).set("selectNo", position)); },
            PointerType::click, kPressScale, Services::BUTTON_DOWN_MEIDO);
        fill(icons_[index]);
    }
    _reload();
    pictures.rehearse(*this);
}

void SelectPage::_remove() {
    services_.buttonManager.removeEventListenerAll(*this);
}

void SelectPage::fill(Icon& icon) {
    const int position = icon.position;
    // Two numberings meet here: progress and episode labels go by the play position, names and
    // pictures by the stage it translates to.
    const int stage = services_.situationCustomPro.transrateSituationCustomNo(position);
    // Positions count from 0 and episodes from 1, so position 4 reads 第5话; the last position gets
    // the finale's label instead.
    const std::string episode =
        position == services_.pro.SITUATION_NUM() - 1 ? "最终话" : "第" + std::to_string(position + 1) + "话";
    icon.numberLogo.text("label").setText(episode);
    icon.button.text("title._in.no_text").setText(episode);
    icon.button.text("title._in.title_text").setText(services_.pro.getSituationName(stage));
    icon.button.node("clear_mark").setVisible(services_.stm.isSituationClear(position));

    // Until its unlock is announced an icon still looks locked: the effect rests on its own copy of that picture.
    const bool released = services_.stm.isSituationRelease(position);
    const bool announced = released && services_.stm.isSituationReleaseAtTitleScene(position);
    const Clip& body = icon.button.clip("_in");
    // Exactly one of the three layers shows: locked before the release, unlock_mc until the
    // announcement, and the inner _in after it.
    body.node("_in").setVisible(announced);
    body.node("locked").setVisible(!released);
    body.node("unlock_mc").setVisible(released && !announced);
    // A released icon not yet announced gets two pictures: the colour one waits in the hidden
    // layer for playSituationReleaseMC, and the mono one serves the effect.
    if (released) pictures.add(body.clip("_in"), [this, position] { return colorPicture(position); });
    if (!announced) {
        pictures.add(body.clip(released ? "unlock_mc._in" : "locked"),
                     [this, stage] { return services_.bitmapDataMaster.getSituationMonoIcon(stage); });
    }
}

std::shared_ptr<const Picture> SelectPage::colorPicture(int position) const {
    BitmapDataMaster& cache = services_.bitmapDataMaster;
    // The last two pictures would give their endings away.
    if (position == 29 && !services_.stm.isSituationClear(position)) return cache.getSituationIconMi29();
    // Goes by the flag and not by the position's own record, so it relies on this icon being on
    // the page with the clear_mc.
    if (position == 30 && !endStageCleared_) return cache.getSituationIconMi30();
    return cache.getSituationIcon(services_.situationCustomPro.transrateSituationCustomNo(position));
}

void SelectPage::_reload_pageChange() {
    for (const Icon& icon : icons_) {
        icon.button.setScale(1);
        icon.button.setInputEnabled(services_.stm.isSituationRelease(icon.position));
        icon.button.node("_in.select").hide();
        icon.button.node("title").hide();
        icon.numberLogo.setVisible(!endStageCleared_);
        add(icon.numberLogo);  // an icon that was selected before has been raised over it
    }
}

void SelectPage::_reload() {
    // Back to the plain look first, or the icon selected before would keep its frame and title.
    _reload_pageChange();
    // A selection on another page gives -1, and this page stays plain.
    const int selected = getSituationBtnIndex(services_.stm.states().situationNo);
    if (selected < 0) return;
    const Icon& icon = icons_[selected];
    for (const char* path : {"_in.select", "title"}) {
        icon.button.clip(path).show();
        icon.button.clip(path).start();
    }
    // Adding a child again raises it, so the title is not covered by neighbouring icons or their
    // logos.
    add(icon.button);
    icon.numberLogo.hide();
}

void SelectPage::playSituationClearMC(int icon) {
    if (hasIcon(icon)) icons_[icon].button.clip("clear_mark").start();
}

void SelectPage::playSituationReleaseMC(int icon) {
    if (!hasIcon(icon)) return;
    const Clip& button = icons_[icon].button;
    button.node("_in.locked").hide();
    // The colour layer has to be visible under the effect, since fill left it hidden.
    button.node("_in._in").show();
    button.clip("_in.unlock_mc").start();
    button.clip("new_mark").start();
}

void SelectPage::startDisplay_anime() {
    for (const char* figure : {"hr", "hr1", "hr2"}) {
        // A page need not have all three figures.
        if (find(figure)) clip(figure).start();
    }
}

int SelectPage::getSituationBtnIndex(int position) const {
    const auto found = std::ranges::find(icons_, position, &Icon::position);
    return found == icons_.end() ? -1 : int(found - icons_.begin());
}

}  // namespace trm
