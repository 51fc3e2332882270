#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

/// The pause menu. It only tells the play screen what the player chose.
class MenuPop final : public TimelinePopUp {
public:
    static constexpr std::string_view EVENT_RETRY = "EVENT_RETRY";
    static constexpr std::string_view EVENT_SELECT = "EVENT_SELECT";
    static constexpr std::string_view EVENT_SHARE = "EVENT_SHARE";
    static constexpr std::string_view EVENT_LICENSE = "EVENT_LICENSE";
    /// Sent once the menu has closed.
    static constexpr std::string_view EVENT_HINT = "EVENT_HINT";
    /// Sent just before it closes.
    static constexpr std::string_view EVENT_NARABIKAE = "EVENT_NARABIKAE";

    /// `withNarabikae` adds the reorder button.
    MenuPop(const PopUpContext& context, bool withNarabikae);

    void _init() override;
    void _open() override;

private:
    void call_closed() override;

    const bool withNarabikae_;
    bool hintFollows_ = false;
};

}  // namespace trm
