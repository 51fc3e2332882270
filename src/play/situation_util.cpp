/*
 * Hands a stage's calls on to the play scene, which holds the state and does the work. This class
 * keeps only a reference, so the scene must outlive it. The one thing worked out here is the
 * number of the neighbouring screen.
 */
#include "play/situation_util.h"

#include "play/game_scene.h"

namespace trm {

void SituationUtil::setItemCtrl() {
    scene_.setItemCtrl();
}

void SituationUtil::delItemCtrl() {
    scene_.delCtrl();
}

void SituationUtil::delAllItemCtrl() {
    scene_.delAllItems();
}

bool SituationUtil::registGetItem(int itemNo, bool silent) {
    return scene_.registGetItem(itemNo, silent);
}

bool SituationUtil::isStarted() const {
    return scene_.stageStartFlg();
}

void SituationUtil::addSituationCollectionNo(int index) {
    scene_.addStageCollectionNo(index);
}

void SituationUtil::gameover() {
    scene_.toGameOver();
}

void SituationUtil::clear() {
    scene_.toGameClear();
}

void SituationUtil::openMenu() {
    scene_.openMenu();
}

void SituationUtil::closeHeader() {
    scene_.closeHeader();
}

void SituationUtil::moveStage(int no) {
    scene_.moveStage(no);
}

void SituationUtil::moveStageLeft() {
    // During a move stageMoveNo() already gives the destination, so the step counts from there and
    // not from what is on view: on the way to screen 2, this asks for screen 1.
    moveStage(stageMoveNo() - 1);
}

void SituationUtil::moveStageRight() {
    moveStage(stageMoveNo() + 1);
}

int SituationUtil::stageMoveNo() const {
    return scene_.scroll().no();
}

void SituationUtil::lockStageMove() {
    scene_.lockStageMove();
}

void SituationUtil::unlockStageMove() {
    scene_.unlockStageMove();
}

}  // namespace trm
