#pragma once

#include <array>
#include <functional>
#include <vector>

#include "play/if_ctrl.h"
#include "runtime/clip.h"
#include "runtime/leaves.h"

namespace trm {

struct Services;

/// The five slots that show what the player holds. It slides in with the first item and away with the last.
class ItemCtrl final : public Clip, public IFCtrl {
public:
    enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
    static constexpr int ITEM_NUM_MAX = 5;

    /// `drugItem` gets the item of a pressed slot. That slot then looks empty, and all are deaf, until _unlock().
    ItemCtrl(Services& services, std::function<void(int itemNo)> drugItem);

    void _init() override;
    void _remove() override;
    void play_loop() override;
    /// An empty panel stays closed.
    void _open() override;
    void _close() override;
    bool _isActive() const override { return stat_ == STAT_OPENED; }

    /// False when the panel is full.
    bool _add(int itemNo);
    /// Removes the first item of that number. False when none is held.
    bool _del(int itemNo);
    void delAll();
    void _unlock();

    Stat stat() const { return stat_; }
    /// Oldest first.
    const std::vector<int>& items() const { return itemVector_; }
    bool isExistItem(int itemNo) const { return getItemNum(itemNo) > 0; }
    /// How many of that item are held; of all items for a negative number.
    int getItemNum(int itemNo = -1) const;
    Clip& slot(int index) const { return clip("_in.icon" + std::to_string(index)); }

private:
    void pickUp(int index);
    void redraw();
    void enter(Stat stat);
    void pose();

    Services& services_;
    std::function<void(int)> drugItem_;
    std::vector<int> itemVector_;
    std::array<Bitmap, ITEM_NUM_MAX> icons_;
    Stat stat_ = STAT_CLOSED;
    int moveCnt_ = 0;
    bool itemSelectedFlg_ = false;
};

}  // namespace trm
