#pragma once

#include "framework/timeline_pop_up.h"
#include "runtime/leaves.h"

namespace trm {

class BitmapDataMaster;
struct Services;

/// Shows the item that the player has just been given.
class ItemGetPop final : public TimelinePopUp {
public:
    explicit ItemGetPop(Services& services);

    void _init() override;
    bool opensUnasked() const override { return true; }
    void _open() override;
    void _close() override;

    /// For the next opening.
    int itemNo = 0;

private:
    BitmapDataMaster& pictures_;
    Bitmap icon_;
};

}  // namespace trm
