/*
 * Runs the seal album: pages of seals that slide sideways, controls that ease in, and pop-ups for
 * a tapped seal. The constructor lays everything out and parks the controls off their places;
 * _start connects the input; play_loop then advances pop-ups, swipes, the slide and the entrance.
 * One counter, moveCnt_, tells whether a slide is running, about to settle or over, and taps are
 * refused until the entrance and any slide are done. When the card viewer moves to another seal,
 * the pages follow it one slide at a time.
 */
#include "menus/collection_scene.h"

#include "data/pro.h"
#include "data/states_manager.h"
#include "framework/sound/sound_master_capsule.h"
#include "popups/collection_hint_pop.h"
#include "popups/collection_pop.h"
#include "popups/share_pop.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "services/ads/video_rewards_plus.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

constexpr int kDotSpacing = 50;
/// How far from their places the controls wait.
constexpr double kEntryOffset = 200;
/// The share of the remaining way that an entrant covers in a frame, and the distance at which it snaps to its place.
constexpr double kEntryEase = 0.3;
constexpr double kEntrySnap = 5;

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

CollectionScene::CollectionScene(Services& services) : MenuScene(services, "ui/collection/scene") {
    // Must come before addEntrant, which takes the current position as the part's final place.
    for (const char* path : {"next_btn", "prev_btn", "pageCtrl"}) lowerOnTallScreen(path);
    addEntrant(node("pageCtrl"), {0, kEntryOffset});
    addEntrant(node("next_btn"), {kEntryOffset, 0});
    addEntrant(node("prev_btn"), {-kEntryOffset, 0});
    addEntrant(node("back_btn"), {-kEntryOffset, 0});

    const int seals = services.pro.COLLECTION_NUM();
    // There is a first page even without seals. With 40 seals the loop makes pages 0, 1 and 2, as
    // 32 < 40 but 48 is not.
    for (int page = 0; page == 0 || page * DataPanel::PANEL_ICON_NUM < seals; ++page) {
        DataPanel& panel = *panelArr_.emplace_back(std::make_unique<DataPanel>(services, page));
        panel.setPosition(panelStd_ + Point{1.0 * page * services.displayWidth, 0});
        panel.hide();
        add(panel);
    }
    // Added last on purpose: play_loop and acceptsTaps find the page as entrants_.back().
    addEntrant(*panelArr_.front(), {1.0 * services.displayWidth, 0});
    pictureLoader.subscribe();

    std::vector<int> collected;
    for (int seal = 0; seal < seals; ++seal) {
        if (services.stm.isCollectionRelesed(seal)) collected.push_back(seal);
    }
    popUpManager.regist<CollectionPop>(0, services).setCollectionNoReleased(std::move(collected));
    popUpManager.regist<SharePop>(0, services);
    popUpManager.regist<CollectionHintPop>(0, services);
    popUpManager._init();
}

void CollectionScene::addEntrant(Node& part, Point offset) {
    // The place is stored before the part is moved away, or it would ease towards its starting
    // point.
    entrants_.push_back({part, truncated(part.position())});
    part.moveBy(offset);
}

void CollectionScene::_start() {
    begin();
    services.stm.dataSceneInitFlg = true;
    services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);

    listenToSwipes([this](int step) { event_turn(step); });
    addButton("back_btn", [this] { event_back_btn(); });
    addButton(
        "next_btn", [this] { event_turn(MUKI_NEXT); }, PointerType::press);
    addButton(
        "prev_btn", [this] { event_turn(MUKI_PREV); }, PointerType::press);
    // Each panel is connected here, including those still hidden, so no listeners change as pages
    // turn.
    for (const auto& panel : panelArr_) panel->listen([this](int seal) { event_icon(seal); });
    CollectionPop& viewer = *popUpManager.getPopUp<CollectionPop>();
    listening += viewer.on(CollectionPop::EVENT_RELOAD, [this, &viewer] { chackChangePage(viewer.collectionNo()); });

    services.ad_footer._start();
    pageCtrl_._init(int(panelArr_.size()), kDotSpacing);
    _reload();
}

void CollectionScene::play_loop() {
    popUpManager.play_loop();
    tickSwipes();
    // Counts 0 to 9 move the slide, 10 settles it, and 11 means rest.
    if (moveCnt_ < MOVE_CNT_MAX) {
        stepSlide();
    } else if (moveCnt_ == MOVE_CNT_MAX) {
        settle();
    }
    if (dispStartCnt_ < DISP_START_CNT) {
        ++dispStartCnt_;
        return;
    }
    // The constructor hid the page; it appears only now that the wait is over.
    if (!entrants_.back().arrived) entrants_.back().node.show();
    for (Entrant& entrant : entrants_) entrant.step();
}

void CollectionScene::Entrant::step() {
    if (arrived) return;
    const Point way = truncated(place - node.position());
    // Tested before moving, so the last step lands exactly on the place. From 200 away the part
    // first moves 60, then 42 of the remaining 140.
    arrived = way.length() < kEntrySnap;
    node.setPosition(arrived ? place : node.position() + way * kEntryEase);
}

void CollectionScene::_remove() {
    MenuScene::_remove();
    services.adManager._adStopAll();
}

void CollectionScene::_taiki() {
    MenuScene::_taiki();
    services.adManager._adStopAll();
}

bool CollectionScene::acceptsTaps() const {
    // Tests whether a target is set, not its number, so following the viewer to page 0 blocks taps
    // too.
    return !autoPageChangeNo_ && entrants_.back().arrived && moveCnt_ >= MOVE_CNT_MAX;
}

void CollectionScene::event_icon(int seal) {
    if (!acceptsTaps()) return;
    playSE(SOUND_ID::SYSTEM_BUTTON);
    if (services.stm.isCollectionRelesed(seal)) {
        popUpManager.getPopUp<CollectionPop>()->setCollectionNo(seal);
        popUpManager.openPopUp<CollectionPop>();
    } else {
        popUpManager.getPopUp<CollectionHintPop>()->setCollectionNo(seal);
        popUpManager.openPopUp<CollectionHintPop>();
    }
}

void CollectionScene::event_back_btn() {
    if (!acceptsTaps()) return;
    playSE(SOUND_ID::SYSTEM_BUTTON);
    if (services.sceneController.getTaikiScene()) services.sceneController.toTaikiFukki();
}

void CollectionScene::event_turn(int step) {
    const int page = selectPageIndex_ + step;
    // Swipes arrive here as well, even where the arrow is hidden or a pop-up is open, hence the
    // checks for both.
    if (!acceptsTaps() || popUpManager.isActive_Group(0) || page < 0 || page > nowPageMax()) return;
    playSE(SOUND_ID::SYSTEM_BUTTON);
    startSlide(Muki(step));
}

void CollectionScene::chackChangePage(int seal) {
    // Seal 35 lies on page 35 / 16 = 2. The clamp keeps an out-of-range seal on an existing page.
    autoPageChangeNo_ = std::clamp(seal / DataPanel::PANEL_ICON_NUM, 0, nowPageMax());
    turnTowardsTarget();
}

void CollectionScene::turnTowardsTarget() {
    // Called at the start and again after each slide settles. Going from page 0 to 2, it slides to
    // 1, then to 2, and then clears the target.
    if (autoPageChangeNo_ == selectPageIndex_) autoPageChangeNo_.reset();
    if (autoPageChangeNo_) startSlide(*autoPageChangeNo_ > selectPageIndex_ ? MUKI_NEXT : MUKI_PREV);
}

void CollectionScene::startSlide(Muki muki) {
    // The index changes before anything moves, so arrows, dots and picture loading already refer
    // to the incoming page during the slide.
    selectPageIndex_ += muki;
    moveMukiFlg_ = muki;
    moveCnt_ = 0;
    _reload();
}

void CollectionScene::stepSlide() {
    if (moveCnt_++ == 0) {
        // The incoming page is put one screen away on the side it comes from, and takes its first
        // step in this same frame.
        panelArr_[selectPageIndex_]->setX(panelStd_.x + moveMukiFlg_ * services.displayWidth);
        panelArr_[selectPageIndex_]->show();
    }
    // Whole pixels only: a width of 646 gives 64 a step and 640 in all. settle() makes up the
    // missing 6.
    const int speed = services.displayWidth / MOVE_CNT_MAX;
    for (const auto& panel : panelArr_) panel->setX(panel->x() - moveMukiFlg_ * speed);
}

void CollectionScene::settle() {
    // Must precede turnTowardsTarget, which may start another slide by setting the counter to 0.
    // Raised afterwards it would be 1, and stepSlide would never place or show the next page.
    ++moveCnt_;
    for (int page = 0; page <= nowPageMax(); ++page) {
        panelArr_[page]->setX(panelStd_.x + (page - selectPageIndex_) * services.displayWidth);
        panelArr_[page]->setVisible(page == selectPageIndex_);
    }
    turnTowardsTarget();
}

void CollectionScene::_reload() {
    node("next_btn").setVisible(selectPageIndex_ < nowPageMax());
    node("prev_btn").setVisible(selectPageIndex_ > 0);
    pageCtrl_.update(selectPageIndex_);
}

void CollectionScene::playVideoReward(std::function<void(bool)> viewed) {
    VideoRewardsPlus& videos = services.videoRewards;
    // If a video is playing or none is available, nothing happens and `viewed` is not called.
    if (!videos.inPlayingVideo() && videos.isAdAvailable()) videos.playAd("", std::move(viewed), lifetime());
}

}  // namespace trm
