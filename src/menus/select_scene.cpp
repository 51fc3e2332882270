/*
 * Runs stage select on two sets of pages, one for rest and one for the flip. Arrows and swipes
 * meet in turn, which locks input, hides the resting pages and saves the new index. PageChange
 * then reports twice: half-way the lock is lifted, and at the end updatePage shows the resting
 * page and starts marks not yet announced. Those marks take the lock again until play_loop has
 * counted them down. Taps on icons go to event_select.
 */
#include "menus/select_scene.h"

#include <utility>

#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/dynamic_event.h"
#include "framework/my_funcs.h"
#include "framework/sound/sound_master_capsule.h"
#include "menus/series_pop.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

constexpr int kReturnFadeInMs = 1000;
/// The final stage brings its own music.
constexpr int kFinalStageFadeOutMs = 2000;

}  // namespace

SelectScene::SelectScene(Services& services)
    : MenuScene(services, "ui/select/scene"),
      selectPageIndex_(std::clamp(services.stm.states().selectPageIndex, PAGE_MIN, PAGE_MAX)) {
    // Done before the pages are built, because their icons read the release state while they are
    // filled.
    services.stm.checkSituationNewRelease();
    Clip& book = clip("page_mc");
    for (int index = PAGE_MIN; index <= PAGE_MAX; ++index) {
        // Both sets get the same positions. Pages are built in ascending order, since
        // getSituationNo counts the icons of the earlier ones in pageArr_.
        for (auto* pages : {&pageArr_changeAnime_, &pageArr_}) {
            pages->push_back(std::make_unique<SelectPage>(services, index));
            pages->back()->_init(getSituationNo(index, 0));
        }
        SelectPage& page = *pageArr_.back();
        page.hide();
        book.insert(page, 0);
        listening += page.on(SelectPage::EVENT_SELECT, [this](const Event& event) {
            event_select(DynamicEvent::from(event).get<int>("selectNo"));
        });
    }
    pictureLoader.subscribe();
    // Added after the pages, so that the flip lies over them.
    book.add(pageChange_);
    raiseOnTallScreen("header");
    lowerOnTallScreen("footer");
}

void SelectScene::_start() {
    begin();
    if (services.adManager.zengamenCnt == 0) services.adManager._start_jishaZengamen();
    // ReviewFlow registers its pop-ups in its constructor, so it belongs before
    // popUpManager._init, as does SeriesPop.
    reviewFlow_.emplace(services, popUpManager);
    popUpManager.regist<SeriesPop>(0, services);
    popUpManager._init();
    services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);

    addButtons();
    // A press on a pop-up's backing reaches the scene too.
    listenToSwipes([this](int step) {
        if (!lockCtrlFlg_ && !popUpManager.isActive_Group(0)) turn(step);
    });
    // From here on a further step may replace the turn that is still running.
    listening += pageChange_.on(PageChange::EVENT_CHANGED, [this] { unlockCtrl(); });
    listening += pageChange_.on(PageChange::EVENT_COMPLETE, [this] { updatePage(); });

    pageCtrl_._init(int(pageArr_.size()));
    pageCtrl_.update(selectPageIndex_);
    updatePage();
    clip("haikei").start();
    services.ad_footer._start();
}

void SelectScene::addButtons() {
    addButton("header.collection_btn", [this] {
        services.sceneController.addScene(SceneId::CollectionScene);
        playSE(SOUND_ID::SYSTEM_BUTTON);
    });
    // This edition's content hides it.
    addButton("header.series_btn", [this] {
        popUpManager.openPopUp<SeriesPop>();
        playSE(SOUND_ID::SYSTEM_BUTTON);
    });
    soundBtn_.regist();
    addButton(
        "footer.left_btn", [this] { event_arrow(-1); }, PointerType::press);
    addButton(
        "footer.right_btn", [this] { event_arrow(1); }, PointerType::press);
}

void SelectScene::play_loop() {
    // Pop-ups, flip, swipes and the countdown of the lock all stand still together while this
    // holds.
    if (services.adManager._is_disp_interAdMC()) return;
    popUpManager.play_loop();
    pageChange_.play_loop();
    tickSwipes();
    // Compared before it is lowered: a count of 40 unlocks on the 41st pass.
    if (animeFramesLeft_ && (*animeFramesLeft_)-- == 0) {
        animeFramesLeft_.reset();
        unlockCtrl();
    }
}

void SelectScene::_remove() {
    MenuScene::_remove();
    reviewFlow_.reset();
    // Most of the copies are not inside the scene.
    for (const auto& copy : pageArr_changeAnime_) copy->_remove();
    clip("haikei").stop();
    services.ad_footer._stop();
}

void SelectScene::_taiki() {
    _chudan();
    clip("haikei").stop();
}

void SelectScene::_fukki() {
    _active();
    services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN, kReturnFadeInMs);
    clip("haikei").start();
}

// The lighter pause, which leaves music and background alone; _taiki adds the stop of the
// background to it.
void SelectScene::_chudan() {
    loop.unsubscribe();
    services.ad_footer._stop();
}

void SelectScene::_active() {
    loop.subscribe();
    services.ad_footer._start();
}

void SelectScene::event_select(int position) {
    if (lockCtrlFlg_) return;
    StatesManager& stm = services.stm;
    // The old selection also decides what the tap means. With 4 selected, a tap on 7 moves the
    // selection; the next tap on 7 finds 7 in both and starts the play.
    stm.prevSituationNo = std::exchange(stm.states().situationNo, position);
    stm.save();
    if (stm.prevSituationNo != position) {
        playSE(SOUND_ID::SYSTEM_BUTTON);
        // The icon selected before may be on another page, so all of them are refreshed.
        for (const auto& page : pageArr_) page->_reload();
        return;
    }
    // Asks for the stage behind the position, as the play order can be a custom one.
    if (services.situationCustomPro.transrateSituationCustomNo(position) == services.pro.SITUATION_NUM() - 1) {
        services.soundMaster_capsule.stopFadeBGM(kFinalStageFadeOutMs);
    }
    services.sceneController.toScene(SceneId::GameScene);
    playSE(SOUND_ID::EFFECT_DECISITON);
}

void SelectScene::event_arrow(int step) {
    if (lockCtrlFlg_) return;
    playSE(SOUND_ID::SYSTEM_BUTTON);
    turn(step);
}

void SelectScene::turn(int step) {
    // Comes before any change: a step below page 0 or beyond page 6 is refused, and index, lock
    // and save stay as they were.
    if (!pageChange_._start(selectPageIndex_, selectPageIndex_ + step)) return;
    selectPageIndex_ += step;
    lockCtrlFlg_ = true;
    // The flip's copies take over from here, and updatePage brings back the current page.
    for (const auto& page : pageArr_) {
        page->hide();
        MyFuncs::childStop(*page);
    }
    // Saved as the turn starts, so that leaving in the middle of it still returns to the new page.
    services.stm.states().selectPageIndex = selectPageIndex_;
    services.stm.save();
    pageCtrl_.update(selectPageIndex_);
    playSE(SOUND_ID::SYSTEM_PAGE);
}

void SelectScene::loadPicture() {
    // The frames of a flip have enough to draw.
    if (!pageChange_.visible()) loadOnePictureNear(pageArr_, selectPageIndex_);
}

void SelectScene::updatePage() {
    SelectPage& page = *pageArr_[selectPageIndex_];
    // Makes at once what loadPicture has not reached yet, so that the page does not appear with
    // gaps.
    page.pictures.loadAll();
    page._reload();
    page.show();
    page.startDisplay_anime();
    announceMarks();
    // Read after announceMarks, which sets the count when it starts a mark. Without a mark, input
    // is free straight away.
    lockCtrlFlg_ = animeFramesLeft_.has_value();
    showArrows(!lockCtrlFlg_);
}

void SelectScene::announceMarks() {
    // A mark is recorded as it starts, so that leaving in the middle of it does not play it again.
    const auto play = [this](void (SelectPage::*mark)(int), int icon, int frames) {
        // The copies play the mark too, or the next flip would show the icon in its old look.
        for (const auto* pages : {&pageArr_, &pageArr_changeAnime_})
            std::invoke(mark, (*pages)[selectPageIndex_], icon);
        // The longest mark decides: a clear of 22 frames and an unlock of 40 hold the lock for 40,
        // not 62.
        animeFramesLeft_ = std::max(animeFramesLeft_.value_or(0), frames);
    };
    StatesManager& stm = services.stm;
    // Looks at the current page alone, so marks on other pages wait until those are opened.
    for (int icon = 0; icon < pageArr_[selectPageIndex_]->ICON_NUM(); ++icon) {
        const int position = getSituationNo(selectPageIndex_, icon);
        if (stm.isSituationClear(position) && !stm.isSituationClearAtTitleScene(position)) {
            stm.saveStageClearAtTitleScene(position);
            play(&SelectPage::playSituationClearMC, icon, ANIME_LENGTH_CLEAR);
        }
        if (stm.isSituationRelease(position) && !stm.isSituationReleaseAtTitleScene(position)) {
            stm.saveSituationReleaseAtTitleScene(position);
            play(&SelectPage::playSituationReleaseMC, icon, ANIME_LENGTH_UNLOCK);
        }
    }
}

void SelectScene::unlockCtrl() {
    lockCtrlFlg_ = false;
    showArrows(true);
}

void SelectScene::showArrows(bool allowed) {
    // Even when allowed, the left arrow stays hidden on page 0 and the right one on page 6.
    node("footer.left_btn").setVisible(allowed && selectPageIndex_ > PAGE_MIN);
    node("footer.right_btn").setVisible(allowed && selectPageIndex_ < PAGE_MAX);
}

int SelectScene::getSituationNo(int page, int icon) const {
    // Adds up the icons of the pages before: after pages of 5 and 4 icons, icon 2 of page 2 is
    // position 11.
    for (int before = PAGE_MIN; before < page; ++before) icon += pageArr_[before]->ICON_NUM();
    return icon;
}

}  // namespace trm
