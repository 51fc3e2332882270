#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

/// The notice that no rewarded video can be shown.
class AdMovieFailPop final : public TimelinePopUp {
public:
    explicit AdMovieFailPop(const PopUpContext& context) : TimelinePopUp(context, "ui/hints/ad_movie_fail_pop") {
        stayActiveWhileClosing();
    }

    void _init() override {
        TimelinePopUp::_init();
        addCloseButton("_in.close_btn", {.trigger = PointerType::press});
    }
};

}  // namespace trm
