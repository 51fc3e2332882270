/*
 * Drives a pop-up's opening and closing from a frame counter. The base class keeps the state and
 * its durations, derived here from frame counts, and each step shows the counted frame and then
 * advances it according to that state.
 */
#include "framework/timeline_pop_up.h"

#include "framework/frame_counter.h"

namespace trm {

TimelinePopUp::TimelinePopUp(const PopUpContext& context, std::string_view symbol, int closeFrameEnd)
    : PopUp(context, symbol, 1.0 * OPEN_FRAME_NUM / DEFALT_FPS, 1.0 * (closeFrameEnd - CLOSE_FRAME_START) / DEFALT_FPS,
            FADE_TYPE_CANCEL),
      closeFrameEnd_(closeFrameEnd) {
    stop();
}

void TimelinePopUp::_open() {
    PopUp::_open();
    gotoAndStop(frameCnt_ = OPEN_FRAME_START);
}

void TimelinePopUp::_close() {
    PopUp::_close();
    gotoAndStop(frameCnt_ = CLOSE_FRAME_START);
}

void TimelinePopUp::step() {
    gotoAndStop(frameCnt_);
    switch (stat()) {
        // Above the nominal frame rate a transition has more ticks than frames.
        case STAT_OPENING: frameCnt_ = std::min(frameCnt_ + 1, OPEN_FRAME_END); break;
        // Jumps to the resting frame even if too few ticks came to play the whole opening.
        case STAT_OPENED: frameCnt_ = OPEN_FRAME_END; break;
        case STAT_CLOSING: ++frameCnt_; break;
        case STAT_CLOSED: frameCnt_ = closeFrameEnd_; break;
    }
}

}  // namespace trm
