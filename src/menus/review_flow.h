#pragma once

#include <array>

#include "framework/pop_up_manager.h"

namespace trm {

struct Services;

/// Leads from the questionnaire through the review request to the thanks, and records the answers so that the player
/// is asked only once. Nothing in this edition opens the questionnaire.
class ReviewFlow {
public:
    enum AnkeResult { ANKE_RESULT_GOOD, ANKE_RESULT_NOT_BAD, ANKE_RESULT_BAD };
    /// The numbers of clears at which a request is due.
    static constexpr std::array REVIEW_CLEAR_NUM{3, 18, 31};

    /// Registers the three pop-ups, and follows them if a request is due.
    ReviewFlow(Services& services, PopUpManager& popUps);

private:
    void answer(AnkeResult result);
    void endRequest(bool reviewed);
    void gradeAndSave();

    Services& services_;
    PopUpManager& popUps_;
    Connections listening_;
};

}  // namespace trm
