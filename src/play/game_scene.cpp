/*
 * Runs one play of a stage, from building the screen around its situation to showing the result.
 * _start() subscribes play_loop(), which steps the parts in a fixed order and stops short while
 * something holds a pause. Some input is only noted by its handler, in cameraBtnFlg_ or
 * draggedItem_, for the loop to act on. Endings arrive through toGameClear() and toGameOver(), and
 * open their result after a counted delay. _remove() takes back the loop and the listeners.
 */
#include "play/game_scene.h"

#include <utility>

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/frame_counter.h"
#include "framework/sound/sound_master_capsule.h"
#include "play/capture_pop.h"
#include "play/clear_pop.h"
#include "play/gameover_pop.h"
#include "play/hint_pop.h"
#include "play/item_get_pop.h"
#include "play/menu_pop.h"
#include "play/title_pop.h"
#include "popups/collection_pop.h"
#include "popups/license_pop.h"
#include "popups/line_at_pop.h"
#include "popups/share_pop.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "services/ads/tamsel_ad_manager.h"
#include "services/ads/video_rewards_plus.h"
#include "shell/scene_controller.h"

namespace trm {
namespace {

// The stages for which the play screen itself is different.
constexpr int kCameraItemStage = 16;
// Here the header's menu button shows its second frame, and the menu is built with `true`.
constexpr int kReorderStage = 17;
constexpr int kOwnHeaderStage = 27;
// Here the camera stands near the middle of the bottom edge, and what it takes is also given to
// the stage.
constexpr int kPhotoStage = 29;
constexpr int kFinalStage = 30;

/// The frames of `camera_btn`.
constexpr int kCameraShoots = 1;
// In this state a press on the camera gives it as an item, and takes no picture.
constexpr int kCameraOnOffer = 2;

/// Unpaused frames from an ending to its result.
constexpr int kResultDelay = DEFALT_FPS * 3 / 2;
constexpr Rect kCaptureArea{0, 0, 640, 920};
// The capture leaves out the top 100 units of the scene, and so covers 100 to 1020.
constexpr double kCaptureTop = 100;
constexpr double ITEM_SELECTED_BITMAP_HEIGHT = 124;

}  // namespace

// situationNo_ is the position in the order of play, and stageNo_ the stage that stands there. The
// two can differ, so each call must be given the right one.
GameScene::GameScene(Services& services, const SituationFactory& makeSituation)
    : IFScene(services, "ui/play/scene"),
      situationNo_(services.stm.states().situationNo),
      stageNo_(services.situationCustomPro.transrateSituationCustomNo(situationNo_)),
      mode_(services.stm.states().op == 0 ? MODE_OP : MODE_DEFAULT),
      record_(services, situationNo_, stageNo_),
      gameHeader_(services, clip("header_mc"), situationNo_),
      itemCtrl_(services, [this](int itemNo) { drugItem(itemNo); }),
      quickhint_(services, stageNo_),
      tapEffects_(runtime()),
      situation_(placed(makeSituation(stageNo_, services, situationUtil_))),
      scroll_(*situation_, situation_->getDisplayArea(*this), node("left_btn"), node("right_btn")) {
    arrangeParts();
    registerPopUps();
}

std::unique_ptr<IFSituation> GameScene::placed(std::unique_ptr<IFSituation> situation) {
    // Goes directly after "stage_dummy" among the children, so that the parts placed after that
    // one stay after the stage too.
    insert(*situation, std::size_t(indexOf(node("stage_dummy"))) + 1);
    return situation;
}

/// Stacks the parts, and moves those at an edge out to the edges of this screen.
void GameScene::arrangeParts() {
    const double stdX = services.stdX;
    const double stdY = services.stdY;
    node("left_btn").moveBy({stdX, 0});
    node("right_btn").moveBy({-stdX, 0});
    node("select_btn").moveBy({0, -stdY / 2});
    Node& camera = node("camera_btn");
    camera.setVisible(mode_ == MODE_DEFAULT && (stageNo_ == kCameraItemStage || stageNo_ == kPhotoStage));
    if (stageNo_ == kPhotoStage)
        camera.setPosition({Services::stageWidth / 2.0, Services::stageHeight - 180 - stdY / 2});

    add(tapEffects_);

    // The header is a child already; it is added again for its place in the stack, after the tap
    // effects.
    Clip& header = clip("header_mc");
    add(header);
    header.setVisible(stageNo_ != kOwnHeaderStage);
    if (stageNo_ == kReorderStage) header.clip("menu_btn").gotoAndStop(2);

    add(itemCtrl_);
    itemCtrl_.setPosition(node("ctrl_dummy").position() - Point{0, stdY});
    itemCtrl_._init();

    add(quickhint_);
    quickhint_.moveBy({-stdX, -stdY});
    // The first and the last position never offer the quick hint, however often they were lost.
    const bool hinted = situationNo_ != 0 && situationNo_ != services.pro.SITUATION_NUM() - 1;
    if (hinted && services.stm.getSituationGameOverCnt(situationNo_) >= Pro::QUICKHINT_PLAY_NUM) {
        quickhint_._set(int(quickhint_.x()));
    }

    add(dragIcon_);
    dragIcon_.setName("dragIcon");
    // The icon lies under the pointer all through a drag, and must not take the touches meant for
    // what is below.
    dragIcon_.setTouchable(false);
    // Scales a picture as high as ITEM_AREA to 124 units.
    dragIcon_.setScale(ITEM_SELECTED_BITMAP_HEIGHT / BitmapDataMaster::ITEM_AREA.height);

    // The lessons exist in this mode only. Code that runs in both modes must test them first, as
    // unlockStageMove() does.
    if (mode_ == MODE_OP) {
        add(howToPlay1_.emplace(runtime(), 1, services.stdY));
        add(howToPlay2_.emplace(runtime(), 2, services.stdY));
    }
}

// The group decides whether the stage stops: holdsPause() asks for POP_GROUP_PAUSE alone, so the
// stage runs on behind TitlePop.
void GameScene::registerPopUps() {
    popupManager_.regist<MenuPop>(POP_GROUP_PAUSE, services, stageNo_ == kReorderStage);
    popupManager_.regist<SharePop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<CapturePop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<ItemGetPop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<ClearPop>(POP_GROUP_PAUSE, services).setCollectionNoReleased(record_.newSeals());
    popupManager_.regist<GameoverPop>(POP_GROUP_PAUSE, services).setCollectionNoReleased(record_.newSeals());
    popupManager_.regist<CollectionPop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<LicensePop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<LineAtPop>(POP_GROUP_PAUSE, services);
    popupManager_.regist<HintPop>(POP_GROUP_PAUSE, services).setSituationNo(stageNo_);
    if (mode_ == MODE_OP) popupManager_.regist<TitlePop>(POP_GROUP_ENSHUTSU, services);
    popupManager_._init();
}

void GameScene::_start() {
    const auto before = services.sceneController.getBeforeClass();
    services.bitmapDataMaster.initScene(before == SceneId::CollectionScene);
    // In MODE_OP the header stays parked, and neither the footer nor the main music starts here.
    if (mode_ == MODE_DEFAULT) {
        startFooter();
        services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
        gameHeader_.slideIn();
    }
    loop.subscribe();
    listenToButtons();
    listenToPopUps();
    if (mode_ == MODE_OP) listenToLessons();

    // The listeners come first, so that nothing the situation reports while starting is missed.
    situation_->_start();
    if (mode_ == MODE_OP) situation_->setOpMode();
    // A retry need not show the opening again. It must be the same position, as one can also come
    // from another play.
    if (before == SceneId::GameScene && services.stm.prevSituationNo == situationNo_) situation_->skipOpening();
    if (stageNo_ == kCameraItemStage) clip("camera_btn").gotoAndStop(kCameraOnOffer);
    stageStartFlg_ = true;
}

void GameScene::listenToButtons() {
    ButtonManager& buttons = services.buttonManager;
    // Makes the handler for one arrow, -1 for left and 1 for right. While the stage is locked a
    // click neither moves nor sounds.
    const auto arrow = [this](int direction) {
        return [this, direction] {
            if (scroll_.locked()) return;
            scroll_.moveTo(scroll_.no() + direction);
            services.soundMaster_capsule.playSE(SOUND_ID::SYSTEM_BUTTON);
        };
    };
    const auto toSelect = [this] { services.sceneController.toScene(SceneId::SelectScene); };
    // Only notes the press: play_loop() takes the picture at the start of its next frame.
    const auto shoot = [this] { cameraBtnFlg_ = true; };
    buttons.regist(node("left_btn"), arrow(-1), PointerType::click, 0.93);
    buttons.regist(node("right_btn"), arrow(1), PointerType::click, 0.93);
    buttons.regist(node("select_btn"), toSelect, PointerType::click, 0.93);
    buttons.regist(node("camera_btn"), shoot, PointerType::press);
    buttons.regist(node("header_mc.hint_btn"), opener<HintPop>(), PointerType::press);
    listening_ += gameHeader_.on(GameHeader::EVENT_MENU, [this] { openMenu(); });

    // Leaving the scene ends a drag as a release does, or the item would stay on the pointer.
    // Without an item, dropItem() does nothing.
    for (const PointerType end : {PointerType::release, PointerType::rollOut}) {
        listening_ += onPointer(end, [this](const PointerEvent& event) { dropItem(event.position); });
    }
    for (Node* ground : {&node("stage_dummy"), static_cast<Node*>(situation_.get())}) {
        listening_ += ground->onPointer(PointerType::press, [this](const PointerEvent& event) {
            tapEffects_.rippleAt(globalToLocal(event.position));
            quickhint_._close();
        });
    }
}

void GameScene::listenToPopUps() {
    // A retry goes to this same scene again, which _start() recognises by getBeforeClass().
    const auto retry = [this] { services.sceneController.toScene(SceneId::GameScene); };
    const auto toSelect = [this] { services.sceneController.toScene(SceneId::SelectScene); };

    MenuPop& menu = popUp<MenuPop>();
    listening_ += menu.on(MenuPop::EVENT_RETRY, retry);
    listening_ += menu.on(MenuPop::EVENT_SELECT, toSelect);
    listening_ += menu.on(MenuPop::EVENT_SHARE, [this] { openShare(); });
    listening_ += menu.on(MenuPop::EVENT_NARABIKAE, [this] { situation_->openNarabikaePop(); });
    listening_ += menu.on(MenuPop::EVENT_LICENSE, opener<LicensePop>());
    listening_ += menu.on(MenuPop::EVENT_HINT, opener<HintPop>());

    ClearPop& clear = popUp<ClearPop>();
    GameoverPop& gameover = popUp<GameoverPop>();
    // The two results share these events through ResultPop; what only one of them sends is
    // connected below.
    for (ResultPop* result : std::initializer_list<ResultPop*>{&clear, &gameover}) {
        listening_ += result->on(ResultPop::EVENT_RETRY, retry);
        listening_ += result->on(ResultPop::EVENT_SELECT, toSelect);
        listening_ += result->on(ResultPop::EVENT_COLLECTION, [this] { showNewSeals(); });
    }
    listening_ += clear.on(ClearPop::EVENT_SHARE, [this] { openShare(); });
    listening_ += clear.on(ClearPop::EVENT_LINEAT, opener<LineAtPop>());
    listening_ += gameover.on(GameoverPop::EVENT_HINT, opener<HintPop>());

    if (mode_ == MODE_OP) {
        listening_ += popUp<TitlePop>().on(TitlePop::EVENT_SELECT, toSelect);
        // The stage runs on, but drawing it as well would double the cost of a frame.
        listening_ += popUp<TitlePop>().on(TitlePop::EVENT_COVERED, [this] { situation_->hide(); });
    }
}

// The first lesson runs from unlockStageMove() to the first tap, the second from the closing of
// the item's pop-up to the first use of an item.
void GameScene::listenToLessons() {
    for (HowToPlay* lesson : {&*howToPlay1_, &*howToPlay2_}) {
        const auto raise = [lesson] { lesson->_up(); };
        services.buttonManager.regist(*lesson, raise, PointerType::press);
    }
    listening_ += situation_->on(IFSituation::EVENT_FIRST_TAP, [this] { howToPlay1_->_end(); });
    listening_ += popUp<ItemGetPop>().on(PopUp::EVENT_CLOSING, [this] { howToPlay2_->_start(); });
    listening_ += situation_->on(IFSituation::EVENT_FIRST_USE_ITEM, [this] { howToPlay2_->_end(); });
}

void GameScene::play_loop() {
    if (services.adManager._is_disp_interAdMC()) return;
    // The exchange uses up the press, so one press acts once. An offer ends the frame here, before
    // anything else moves.
    if (std::exchange(cameraBtnFlg_, false)) {
        if (clip("camera_btn").currentFrame() == kCameraOnOffer) return offerCamera();
        takePicture();
    }
    // These three go on during a pause. The pop-ups have to, since a pause lasts as long as one of
    // its group is active.
    gameHeader_.stepOut();
    quickhint_.play_loop();
    popupManager_.play_loop();
    if (holdsPause()) return;

    // Kept from before the step, so that the tap effects can follow the scrolling: if the stage
    // goes from -640 to -600, they are given 40.
    const double stageX = situation_->x();
    scroll_.play_loop();
    situation_->play_loop();
    itemCtrl_.play_loop();
    // Comes after the stage's step, so that an ending reached there is counted in the same frame.
    // Coming after the pause check, it does not count the frames of a pause.
    countToResult();
    followPointer();
    tapEffects_.play_loop(situation_->x() - stageX);
    gameHeader_.stepIn();
    if (mode_ == MODE_OP) {
        howToPlay1_->play_loop();
        howToPlay2_->play_loop();
    }
}

/// Stops the stage's clips when a pause begins, and plays them on when it ends.
bool GameScene::holdsPause() {
    // Clips run by themselves, so leaving out play_loop() would not stop them. They are paused
    // once, in the first frame of the pause, and resumed when neither a pop-up nor an
    // advertisement holds it.
    const bool pause = popupManager_.isActive_Group(POP_GROUP_PAUSE) || services.tamselAdManager.isInterPlaying;
    if (!pause) {
        stagePause_.resume();
    } else if (!stagePause_.paused()) {
        stagePause_.pause(*situation_);
    }
    return pause;
}

void GameScene::_remove() {
    // The loop goes first, so that no frame steps parts that are already taken down.
    loop.unsubscribe();
    listening_.clear();
    popupManager_._remove();
    gameHeader_._remove();
    itemCtrl_._remove();
    services.buttonManager.removeEventListenerAll(*this);
    situation_->_remove();
    // While the cover closes, no clip may carry the abandoned play to an ending.
    stagePause_.pause(*situation_);
    services.adManager._adStopAll();
}

void GameScene::_delete() {
    services.soundMaster_capsule.stopSEAll();
}

void GameScene::_taiki() {
    IFScene::_taiki();
    services.adManager._adStopAll();
    services.soundMaster_capsule.stopSEAll();
}

void GameScene::_fukki() {
    IFScene::_fukki();
    startFooter();
}

void GameScene::_chudan() {
    services.ad_footer._stop();
}

void GameScene::_active() {
    startFooter();
}

// The conditions stand here because _fukki() and _active() also come by, and must not bring the
// footer back in MODE_OP or after an ending.
void GameScene::startFooter() {
    if (mode_ == MODE_DEFAULT && !record_.ended()) services.ad_footer._start();
}

void GameScene::unlockStageMove() {
    scroll_.setLocked(false);
    if (howToPlay1_) howToPlay1_->_start();
}

void GameScene::openMenu() {
    popupManager_.openPopUp<MenuPop>();
    services.soundMaster_capsule.playSE(SOUND_ID::SYSTEM_BUTTON);
}

// When a video is already playing or none is available, `viewed` is not called at all, so a caller
// must not wait for an answer.
void GameScene::playVideoReward(std::function<void(bool)> viewed) {
    VideoRewardsPlus& video = services.videoRewards;
    if (!video.inPlayingVideo() && video.isAdAvailable()) video.playAd("", std::move(viewed), lifetime());
}

// Items.

void GameScene::setItemCtrl() {
    // From here on delCtrl() has something to close; before, it does nothing. A control that is
    // already active is left as it is.
    activeCtrl_ = &itemCtrl_;
    if (activeCtrl_->_isActive()) return;
    activeCtrl_->_close();
    activeCtrl_->_open();
}

void GameScene::delCtrl() {
    if (activeCtrl_) activeCtrl_->_close();
}

// False means that the item was not taken in: "itemMax_mc" plays instead, and the caller must keep
// what it was about to give.
bool GameScene::registGetItem(int itemNo, bool silent) {
    if (!itemCtrl_._add(itemNo)) {
        clip("itemMax_mc").start();
        return false;
    }
    if (!silent) {
        // Set before the opening, so that the pop-up opens with this item's number.
        popUp<ItemGetPop>().itemNo = itemNo;
        popupManager_.openPopUp<ItemGetPop>();
        services.soundMaster_capsule.playSE(SOUND_ID::SYSTEM_ITEMGET);
    }
    return true;
}

void GameScene::drugItem(int itemNo) {
    draggedItem_ = itemNo;
    dragIcon_.setPicture(services.bitmapDataMaster.getItemIcon(itemNo));
    // Places the icon at once, rather than leave it where the last drag ended until the next
    // frame.
    followPointer();
    if (howToPlay2_) howToPlay2_->_up();
}

void GameScene::followPointer() {
    // dropItem() adds the same ITEM_Y_ZURE, so an item is used where its icon is seen, not where
    // the finger is. Change both together.
    if (draggedItem_) dragIcon_.setPosition(globalToLocal(runtime().pointer().position()) + Point{0, ITEM_Y_ZURE});
}

void GameScene::dropItem(Point pointer) {
    // Taking the item out first means that a roll-out after the release finds nothing and drops
    // nothing twice.
    const auto itemNo = std::exchange(draggedItem_, std::nullopt);
    if (!itemNo) return;
    const Point at = globalToLocal(pointer);
    // The item is used up only if the stage accepts it. Either way the icon goes and the control
    // is unlocked, ready for the next drag.
    if (situation_->useItem(*itemNo, int(at.x), int(at.y + ITEM_Y_ZURE))) itemCtrl_._del(*itemNo);
    dragIcon_.setPicture(nullptr);
    itemCtrl_._unlock();
}

// Endings.

void GameScene::toGameClear() {
    // The record decides whether this ending counts; if it answers false, the play is not ended
    // here.
    if (record_.recordClear()) endPlay();
}

void GameScene::toGameOver() {
    if (record_.recordGameOver()) endPlay();
}

// Closes everything that could still act on the stage. The result itself comes later, from
// countToResult().
void GameScene::endPlay() {
    services.ad_rectan_600._reload_sec_over();
    delCtrl();
    closeHeader();
    lockStageMove();
}

void GameScene::countToResult() {
    // Halfway, the result's new seal is drawn, in a frame of the ending's, not in the busy one that opens the result.
    if (record_.cleared() && clearDispCnt_ == kResultDelay / 2) popUp<ClearPop>().prepare();
    if (record_.gameOver() && gameoverDispCnt_ == kResultDelay / 2) popUp<GameoverPop>().prepare();
    // True exactly once. With a delay of 45, a count from 0 is false for 45 calls; the next finds
    // 45, answers true and leaves 46, after which the first test fails and the count stands still.
    const auto due = [](int& count) { return count <= kResultDelay && count++ == kResultDelay; };
    if (record_.cleared() && due(clearDispCnt_)) showClear();
    if (record_.gameOver() && due(gameoverDispCnt_)) showGameOver();
}

// A clear ends in one of three ways: the opening goes to the title, the last position only shows
// the button back to the selection, and the others open the result.
void GameScene::showClear() {
    resultShown_ = true;
    if (mode_ == MODE_OP) {
        popupManager_.openPopUp<TitlePop>();
        services.soundMaster_capsule.playFadeBGM(SOUND_ID::BGM_MAIN);
        situation_->playTitleLettering();
    } else if (situationNo_ == services.pro.SITUATION_NUM() - 1) {
        node("select_btn").show();
    } else {
        popupManager_.openPopUp<ClearPop>();
        services.ad_footer._stop();
    }
}

void GameScene::showGameOver() {
    resultShown_ = true;
    popupManager_.openPopUp<GameoverPop>();
    services.ad_footer._stop();
}

void GameScene::showNewSeals() {
    // Without a new seal there is no front() to show.
    if (record_.newSeals().empty()) return;
    popUp<CollectionPop>().setCollectionNo(record_.newSeals().front());
    popUp<CollectionPop>().setCollectionNoReleased(record_.newSeals());
    popupManager_.openPopUp<CollectionPop>();
}

// The camera, and sharing.

void GameScene::offerCamera() {
    // If there is no room for the item, the button stays on offer and can be pressed again.
    if (registGetItem(services.pro.getItemNo("CAMERA"))) clip("camera_btn").gotoAndStop(kCameraShoots);
}

void GameScene::takePicture() {
    // The pop-up and the photo stage share this one picture, so it lives on in the stage if the
    // pop-up lets go of it.
    const auto picture = getCaptureBd();
    popUp<CapturePop>().captureBd = picture;
    popUp<CapturePop>().shareText = shareText();
    popupManager_.openPopUp<CapturePop>();
    services.soundMaster_capsule.playSE(SOUND_ID::SYSTEM_CAMERA);
    if (stageNo_ == kPhotoStage) {
        situation_->setPhoto(picture);
        // One picture is all this stage takes.
        node("camera_btn").hide();
    }
}

std::shared_ptr<const Picture> GameScene::getCaptureBd() const {
    auto picture = std::make_shared<Picture>(kCaptureArea, 1, Color::rgb(0xffffff));
    // Only the situation is drawn, without header, buttons or items, on white where it leaves
    // gaps. Its own position is part of the shift, so the picture shows the stage as far as it is
    // scrolled.
    runtime().drawInto(*picture, *situation_, Matrix::translation(situation_->position() - Point{0, kCaptureTop}));
    return picture;
}

void GameScene::openShare() {
    // The icons of the last two stages give their endings away.
    BitmapDataMaster& pictures = services.bitmapDataMaster;
    // Whether the stage was ever cleared decides, so after a clear the real icon is shared.
    const bool secret = !services.stm.isSituationClear(stageNo_);
    SharePop& share = popUp<SharePop>();
    if (secret && stageNo_ == kPhotoStage) {
        share.shareBd = pictures.getSituationIconMi29();
    } else if (secret && stageNo_ == kFinalStage) {
        share.shareBd = pictures.getSituationIconMi30();
    } else {
        share.shareBd = pictures.getSituationIcon(stageNo_);
    }
    share.shareText = shareText();
    popupManager_.openPopUp<SharePop>();
}

// The label counts by position and the name goes by stage, as in the header: for position 0 it
// begins with "第１话 - ".
std::string GameScene::shareText() const {
    return episodeLabel(services.pro, situationNo_) + " - " + services.pro.getSituationName(stageNo_) +
           services.shareTextBase;
}

}  // namespace trm
