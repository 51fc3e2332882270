#pragma once

#include <memory>
#include <optional>

#include "framework/pop_up_manager.h"
#include "play/game_header.h"
#include "play/how_to_play.h"
#include "play/if_situation.h"
#include "play/item_ctrl.h"
#include "play/play_record.h"
#include "play/quickhint_panel.h"
#include "play/situation_util.h"
#include "play/stage_scroll.h"
#include "play/tap_effect.h"
#include "shell/scene.h"

namespace trm {

/// The play screen: one play of the stage at the selected play position. A retry makes a new one.
class GameScene final : public IFScene {
public:
    /// The opening play is the first ever: it has lessons and no header, and ends in the title card.
    enum Mode { MODE_OP, MODE_DEFAULT };
    /// Only the first group pauses the stage. Enshutsu: a show.
    enum PopGroup : unsigned { POP_GROUP_PAUSE, POP_GROUP_ENSHUTSU };
    /// A dragged item, and the point where it is dropped, lie this far from the finger.
    static constexpr int ITEM_Y_ZURE = -75;

    GameScene(Services& services, const SituationFactory& makeSituation);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;

    // Behind the stage's handle, which explains them.
    void setItemCtrl();
    void delCtrl();
    void delAllItems() { itemCtrl_.delAll(); }
    bool registGetItem(int itemNo, bool silent = false);
    bool stageStartFlg() const { return stageStartFlg_; }
    void addStageCollectionNo(int index) { record_.addSeal(index); }
    void toGameOver();
    void toGameClear();
    void openMenu();
    void closeHeader() { gameHeader_.slideOut(); }
    void moveStage(int no) { scroll_.moveTo(no); }
    void lockStageMove() { scroll_.setLocked(true); }
    void unlockStageMove();

    /// What the stage alone shows now, from (0, 100) to (640, 1020).
    std::shared_ptr<const Picture> getCaptureBd() const;
    /// Does nothing unless a video is ready.
    void playVideoReward(std::function<void(bool rewarded)> viewed);

    // For looking at a play from outside.
    int situationNo() const { return situationNo_; }
    int stageNo() const { return stageNo_; }
    Mode mode() const { return mode_; }
    IFSituation& situation() const { return *situation_; }
    const ItemCtrl& itemCtrl() const { return itemCtrl_; }
    const StageScroll& scroll() const { return scroll_; }
    const PlayRecord& record() const { return record_; }
    const PopUpManager& popupManager() const { return popupManager_; }
    bool paused() const { return stagePause_.paused(); }
    /// The result pop-up, the title card or the last stage's way back has come up.
    bool resultShown() const { return resultShown_; }

private:
    std::unique_ptr<IFSituation> placed(std::unique_ptr<IFSituation> situation);
    void arrangeParts();
    void registerPopUps();
    void listenToButtons();
    void listenToPopUps();
    void listenToLessons();
    void startFooter();
    bool holdsPause();

    void drugItem(int itemNo);
    void followPointer();
    void dropItem(Point pointer);

    void endPlay();
    void countToResult();
    void showClear();
    void showGameOver();
    void showNewSeals();

    void offerCamera();
    void takePicture();
    void openShare();
    std::string shareText() const;

    template <class T>
    T& popUp() const {
        return *popupManager_.getPopUp<T>();
    }
    /// A handler that opens that pop-up.
    template <class T>
    auto opener() {
        return [this] { popupManager_.openPopUp<T>(); };
    }

    /// The play position, and the stage that stands there.
    const int situationNo_;
    const int stageNo_;
    const Mode mode_;
    PlayRecord record_;

    GameHeader gameHeader_;
    ItemCtrl itemCtrl_;
    IFCtrl* activeCtrl_ = nullptr;
    QuickhintPanel quickhint_;
    TapEffects tapEffects_;
    std::optional<int> draggedItem_;
    Bitmap dragIcon_;
    /// Only in the opening play.
    std::optional<HowToPlay> howToPlay1_;
    std::optional<HowToPlay> howToPlay2_;
    PopUpManager popupManager_{*this};

    SituationUtil situationUtil_{*this};
    const std::unique_ptr<IFSituation> situation_;
    StageScroll scroll_;
    ClipPause stagePause_;

    int clearDispCnt_ = 0;
    int gameoverDispCnt_ = 0;
    bool resultShown_ = false;
    bool stageStartFlg_ = false;
    bool cameraBtnFlg_ = false;
    Connections listening_;
};

}  // namespace trm
