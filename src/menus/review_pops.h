#pragma once

#include "framework/timeline_pop_up.h"

namespace trm {

// The three close only from the front: what the player's answers leave behind stays in sight, closing, until the
// pop-ups in front of it have gone.

/// Asks how the player likes the game. Any answer closes it, once it is in front again.
class AnkePop final : public TimelinePopUp {
public:
    static constexpr std::string_view EVENT_GOOD = "EVENT_GOOD";
    static constexpr std::string_view EVENT_NOTBAD = "EVENT_NOTBAD";
    static constexpr std::string_view EVENT_BAD = "EVENT_BAD";

    explicit AnkePop(const PopUpContext& context) : TimelinePopUp(context, "ui/select/AnkePop") {
        stayActiveWhileClosing();
    }
    void _init() override;
};

/// Asks for a review. It stays open after EVENT_OK, until its owner closes it.
class ReviewPop final : public TimelinePopUp {
public:
    static constexpr std::string_view EVENT_OK = "EVENT_OK";
    static constexpr std::string_view EVENT_CANCEL = "EVENT_CANCEL";

    explicit ReviewPop(const PopUpContext& context) : TimelinePopUp(context, "ui/select/ReviewPop") {
        stayActiveWhileClosing();
    }
    void _init() override;
};

class ThanksPop final : public TimelinePopUp {
public:
    explicit ThanksPop(const PopUpContext& context) : TimelinePopUp(context, "ui/select/ThanksPop") {
        stayActiveWhileClosing();
    }
    void _init() override;
    void _close() override;
};

}  // namespace trm
