/*
 * Opens the questionnaire over the selection scene and follows its answers through the review
 * request and the thanks to what is stored. ask prepares the counters in states before the scene
 * opens, since they decide whether an answer leads anywhere. The remaining tests check that an
 * open pop-up keeps input from the book beneath, and that app icons open links built from the
 * configured domain.
 */
#include <gmock/gmock.h>

#include "menu_test.h"
#include "menus/review_pops.h"
#include "menus/select_scene.h"

namespace trm {
namespace {

/// Play never opens these pop-ups, so the tests do.
class SelectPops : public MenuTest {
protected:
    SelectPops() : MenuTest({.settings = {.maker = {.domain = "localhost:1", .otherApps = {"a", "b", "c", "d"}}}}) {}

    void ask(int clears, int grade = 0) {
        states().situationClearNum = clears;
        states().reviewYudoStat = grade;
        // One game serves several cases in a row, so the outcome of the case before has to be
        // wiped.
        states().reviewedFlg = states().ankeResult = 0;
        open(SceneId::SelectScene);
        scene<SelectScene>().popUpManager.openPopUp<AnkePop>();
    }
};

TEST_F(SelectPops, EveryWayThroughTheQuestionnaireEndsInThanksAndIsRecorded) {
    // result is the number of the tapped button, and grade follows the clears: 17 still gives 1,
    // 18 gives 2 and 31 gives 3. The first button alone leads to the review request, and reviewed
    // becomes 1 only when review_btn is tapped there.
    const struct {
        int clears;
        const char* answers;
        int result, grade, reviewed;
        bool reviewRequested;
    } cases[] = {
        {3, "tap btn0; until popup ReviewPop; expect visible AnkePop; tap close_btn", 0, 1, 0, true},
        {17, "tap btn1", 1, 1, 0, false},
        {18, "tap btn2", 2, 2, 0, false},
        {31, "tap btn0; tap review_btn", 0, 3, 1, true},
    };
    // What an answer leaves behind closes only once the thanks have, the request before the questionnaire.
    const char* behind =
        "wait 12; expect visible AnkePop; expect visible ReviewPop; tap close_btn; until hidden ThanksPop; "
        "expect visible ReviewPop; until hidden ReviewPop; expect visible AnkePop; until hidden AnkePop";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answers);
        ask(each.clears);
        run(each.answers);
        run("until popup ThanksPop; forget");
        run(each.reviewRequested ? behind : "tap close_btn");
        // The sounds were forgotten when the thanks opened, so the one counted here is its close
        // button.
        run("until popup none; expect sound SYSTEM_BUTTON 1");
        stm()._init();  // back from the save
        EXPECT_EQ(std::tie(states().ankeResult, states().reviewYudoStat, states().reviewedFlg),
                  std::tie(each.result, each.grade, each.reviewed));
    }
}

TEST_F(SelectPops, AnAnswerLeadsNowhereUnlessARequestIsDue) {
    // Two clears with nothing recorded, and twenty clears with grade 1 recorded, both leave no
    // request due: the questionnaire just closes and stores no answer.
    for (const auto& [clears, grade] : {std::pair{2, 0}, {20, 1}}) {
        ask(clears, grade);
        run("tap btn2; wait 10; expect popup none");
        EXPECT_EQ(states().ankeResult, 0);
    }
}

TEST_F(SelectPops, APopUpShieldsTheBookAndIgnoresTapsWhileItOpens) {
    ask(3);
    // The first poke comes eight frames into the opening. The later ones, and the swipe, go to the
    // book under the open pop-up.
    run("forget; wait 8; poke btn0; until popup AnkePop; poke collection_btn; poke right_btn");
    swipe({-200, 0}, {400, 900});
    run("expect sound SYSTEM_BUTTON 0; expect sound SYSTEM_PAGE 0; expect popup AnkePop");
}

TEST_F(SelectPops, AnAppsIconOpensItsPageOnTheMakersServer) {
    open(SceneId::SelectScene);
    ASSERT_FALSE(shows("series_btn"));
    // The button is hidden in this state, so the test shows it by hand to reach the pop-up.
    at("series_btn").show();
    run("tap series_btn; tap icon_app1; tap jisha_btn; tap icon_app4; tap close_btn; wait 1; poke icon_app2");
    // Five taps count: series_btn, icon_app1, jisha_btn, icon_app4 and close_btn. The poke on
    // icon_app2 comes while the pop-up closes and must neither sound nor open a link.
    run("until popup none; expect sound SYSTEM_BUTTON 5");
    // Icons count from one, so icon_app1 opens the first configured app and icon_app4 the fourth;
    // jisha_btn adds no link here.
    EXPECT_THAT(host().device.openedLinks, testing::ElementsAre("http://localhost:1/kv-a", "http://localhost:1/kv-d"));
}

}  // namespace
}  // namespace trm
