#pragma once

#include "framework/pop_up.h"

namespace trm {

/// A pop-up that opens and closes by its own timeline instead of a fade. It steps the timeline itself, so the
/// animation stands still while another pop-up is in front: frames 2 to 14 open it, it rests on 15, and it closes from
/// 16 on. The clip needs no scripts; its last two frames are never seen.
class TimelinePopUp : public PopUp {
public:
    static constexpr int OPEN_FRAME_START = 2;
    static constexpr int OPEN_FRAME_END = 15;
    static constexpr int OPEN_FRAME_NUM = OPEN_FRAME_END - OPEN_FRAME_START;
    static constexpr int CLOSE_FRAME_START = 16;
    static constexpr int CLOSE_FRAME_END = 22;

    TimelinePopUp(const PopUpContext& context, std::string_view symbol, int closeFrameEnd = CLOSE_FRAME_END);

    void _open() override;
    void _close() override;

protected:
    void step() override;

private:
    int closeFrameEnd_;
    /// The frame that the next tick shows.
    int frameCnt_ = 1;
};

}  // namespace trm
