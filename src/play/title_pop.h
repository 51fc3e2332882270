#pragma once

#include "framework/pop_up.h"

namespace trm {

/// The title card that ends the opening play. Its start button wakes when the animation is over.
class TitlePop final : public PopUp {
public:
    static constexpr std::string_view EVENT_SELECT = "EVENT_SELECT";
    /// From now on nothing behind the card can be seen.
    static constexpr std::string_view EVENT_COVERED = "EVENT_COVERED";

    explicit TitlePop(const PopUpContext& context);

    void _init() override;
    void _open() override;
};

}  // namespace trm
