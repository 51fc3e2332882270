/*
 * Registers the three pop-ups and turns their events into the next pop-up and a save. A good
 * answer leads to the review request and the others straight to the thanks, and both steps end in
 * gradeAndSave.
 */
#include "menus/review_flow.h"

#include "data/states_manager.h"
#include "menus/review_pops.h"
#include "services/tamsel_tool.h"
#include "shell/services.h"

namespace trm {

ReviewFlow::ReviewFlow(Services& services, PopUpManager& popUps) : services_(services), popUps_(popUps) {
    popUps.regist<ThanksPop>(0, services);
    auto& review = popUps.regist<ReviewPop>(0, services);
    auto& anke = popUps.regist<AnkePop>(0, services);

    const States& states = services.stm.states();
    // The pop-ups stay registered, but are not followed after a recorded review, after an earlier
    // grading, or below 3 clears.
    if (states.reviewedFlg > 0 || states.reviewYudoStat != 0 || states.situationClearNum < REVIEW_CLEAR_NUM[0]) return;
    listening_ += anke.on(AnkePop::EVENT_GOOD, [this] { answer(ANKE_RESULT_GOOD); });
    listening_ += anke.on(AnkePop::EVENT_NOTBAD, [this] { answer(ANKE_RESULT_NOT_BAD); });
    listening_ += anke.on(AnkePop::EVENT_BAD, [this] { answer(ANKE_RESULT_BAD); });
    listening_ += review.on(ReviewPop::EVENT_OK, [this] { endRequest(true); });
    listening_ += review.on(ReviewPop::EVENT_CANCEL, [this] { endRequest(false); });
}

void ReviewFlow::answer(AnkeResult result) {
    if (result == ANKE_RESULT_GOOD) {
        popUps_.openPopUp<ReviewPop>();
    } else {
        popUps_.openPopUp<ThanksPop>();
    }
    services_.stm.states().ankeResult = result;
    gradeAndSave();
}

void ReviewFlow::endRequest(bool reviewed) {
    if (reviewed) {
        services_.tamselTool.OpenReviewURL();
        services_.tamselTool.OnReviewed();
        services_.stm.states().reviewedFlg = 1;
    }
    // A refusal is thanked too if AnkePop is still active, so this has to be asked before the
    // closes below.
    if (reviewed || popUps_.isActive_Pop<AnkePop>()) popUps_.openPopUp<ThanksPop>();
    popUps_.getPopUp<AnkePop>()->_close();
    popUps_.getPopUp<ReviewPop>()->_close();
    gradeAndSave();
}

void ReviewFlow::gradeAndSave() {
    States& states = services_.stm.states();
    // Counts the thresholds reached: 20 clears pass 3 and 18 and give 2. Any value but 0 keeps the
    // constructor from following the pop-ups next time.
    states.reviewYudoStat =
        int(std::ranges::count_if(REVIEW_CLEAR_NUM, [&](int due) { return states.situationClearNum >= due; }));
    services_.stm.save();
}

}  // namespace trm
