#pragma once

#include <vector>

namespace trm {

struct Services;

/// What one play has achieved. Nothing is saved before an ending, and everything from then on.
class PlayRecord {
public:
    PlayRecord(Services& services, int position, int stageNo)
        : services_(services), position_(position), stageNo_(stageNo) {}

    /// Ignores an ending index without a seal, and a seal that the player has.
    void addSeal(int endingIndex);
    /// Each answers false, and does nothing, the second time.
    bool recordClear();
    bool recordGameOver();

    bool cleared() const { return clearFlg_; }
    bool gameOver() const { return gameoverFlg_; }
    bool ended() const { return clearFlg_ || gameoverFlg_; }
    /// The seal numbers that are new to the player, in the order granted.
    const std::vector<int>& newSeals() const { return collectionGetNoVector_; }

private:
    void saveSeals();

    Services& services_;
    const int position_;
    const int stageNo_;
    std::vector<int> collectionGetNoVector_;
    bool clearFlg_ = false;
    bool gameoverFlg_ = false;
};

}  // namespace trm
