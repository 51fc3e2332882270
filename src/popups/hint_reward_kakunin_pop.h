#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

/// Asks (kakunin: confirmation) whether to watch a video for a hint. After an OK its owner closes it.
class HintRewardKakuninPop final : public TimelinePopUp {
public:
    /// Sent at most once for each opening.
    static constexpr std::string_view EVENT_OK = "EVENT_OK";

    explicit HintRewardKakuninPop(const PopUpContext& context);

    void _init() override;
    void _open() override;

private:
    void answer(bool ok);

    bool okFlg_ = false;
};

}  // namespace trm
