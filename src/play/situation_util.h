#pragma once

namespace trm {

class GameScene;

/// A stage's only handle on the play screen. For use from the stage's _start() on.
class SituationUtil {
public:
    explicit SituationUtil(GameScene& scene) : scene_(scene) {}

    /// Makes the item panel the active control, and opens it if it holds anything.
    void setItemCtrl();
    /// Closes the panel. Its items stay.
    void delItemCtrl();
    /// Empties and closes the panel.
    void delAllItemCtrl();
    /// False when the panel is full. Unless `silent`, a notice shows the item and pauses the play until it is closed.
    bool registGetItem(int itemNo, bool silent = false);

    /// True from the stage's first play_loop() on.
    bool isStarted() const;
    /// Grants the seal of an ending index. It is saved with the ending, and lost if the play is left before one.
    void addSituationCollectionNo(int index);
    /// Each counts once in a play. The result follows 36 unpaused frames later.
    void gameover();
    void clear();

    void openMenu();
    void closeHeader();

    /// Screen n shows the stage from x = 640 n. A screen that the display area does not reach is refused.
    void moveStage(int no);
    void moveStageLeft();
    void moveStageRight();
    int stageMoveNo() const;
    /// The lock takes the arrows from the player; the stage itself can still move.
    void lockStageMove();
    void unlockStageMove();

private:
    GameScene& scene_;
};

}  // namespace trm
