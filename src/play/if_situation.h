#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/clip.h"

namespace trm {

class SituationUtil;
struct Services;

/// A stage, as the play screen sees it. It lies at y = 0, and its x is the scroll offset.
class IFSituation : public Clip {
public:
    /// The tutorial stage dispatches these; each ends one how-to-play overlay of the opening play.
    static constexpr std::string_view EVENT_FIRST_TAP = "EVENT_FIRST_TAP";
    static constexpr std::string_view EVENT_FIRST_USE_ITEM = "EVENT_FIRST_USE_ITEM";

    /// The cover starts to open. SituationUtil::isStarted() is still false.
    virtual void _start() = 0;
    /// Once in every frame in which the play is not paused, after the scroll step.
    virtual void play_loop() = 0;
    /// The play screen is being left, perhaps without ever having started. The stage stays in sight under the cover.
    virtual void _remove() = 0;
    /// The whole scrollable picture, with 120 units of margin on each side. Asked once, before any scrolling.
    virtual Rect getDisplayArea(const Node& target) const { return node("display_area").bounds(target); }
    /// An item was dropped at a point of the play screen, possibly during a pause. True when the item is used up.
    virtual bool useItem(int itemNo, int x, int y) = 0;

    /// Key control, which no screen offers.
    virtual void ctrl_right() {}
    virtual void ctrl_left() {}
    virtual void ctrl_up() {}
    virtual void ctrl_down() {}
    virtual void ctrl_ok() {}
    virtual void ctrl_cancel() {}

    // Each of these means something to a single stage.

    /// Right after _start(): this is the opening play.
    virtual void setOpMode() {}
    /// The opening play's title card comes up: the tutorial stage plays `moji_trm_mc._in` from frame 2.
    virtual void playTitleLettering() {}
    /// Right after _start(): this is a retry.
    virtual void skipOpening() {}
    /// The menu's reorder button was pressed.
    virtual void openNarabikaePop() {}
    /// The camera took this picture: the play screen's points (0, 100) to (640, 1020), over the area (0, 0, 640, 920).
    virtual void setPhoto(const std::shared_ptr<const Picture>& /*picture*/) {}

protected:
    using Clip::Clip;
};

/// Makes the stage of a stage number. The services and the handle outlive it.
using SituationFactory = std::function<std::unique_ptr<IFSituation>(int stageNo, Services&, SituationUtil&)>;

}  // namespace trm
