/*
 * Tests the long random run and what it relies on: comparing saved progress, bringing plays to an
 * end, and a monkey that keeps off the header. Progress maps the name of a saved value to its
 * number, and losses compares an earlier state with a later one. The first test damages a save on
 * purpose, the second hands the soak a play in the middle of a retry, and the third watches a play
 * frame by frame.
 */
#include <gmock/gmock.h>

#include "data/states_manager.h"
#include "framework/pop_up.h"
#include "play/game_scene.h"
#include "replay/monkey.h"
#include "replay/script.h"
#include "replay/soak.h"
#include "support/test_game.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Soak, TellsWhatTheSaveFileHasLost) {
    TestGame game;
    game.enterStage(1);
    game.run("tap tap_mc1; wait 30; tap tap_mc2; finish; expect clear");
    const Progress cleared = savedProgress(game.options().data);
    EXPECT_EQ(cleared.at("situationClearFlgs[1]"), 1);
    // What memory holds must have reached the file, so going from the one to the other loses
    // nothing.
    EXPECT_THAT(losses(progressOf(game.services().stm.states()), cleared), IsEmpty());

    // A copy, so the damage done below does not change it.
    const std::vector<int> sealsBefore = game.services().stm.states().collectionReleaseFlgs[1];
    const auto sealed = std::ranges::find(sealsBefore, 1) - sealsBefore.begin();
    // Without a released seal the index would be one past the end, and the write below would be
    // out of bounds.
    ASSERT_LT(std::size_t(sealed), sealsBefore.size());
    game.services().stm.states().collectionReleaseFlgs[1][std::size_t(sealed)] = 0;
    game.services().stm.states().situationClearNum = 0;
    // The second progress is read from the file, so the damage has to be saved to be seen.
    game.services().stm.save();
    const std::string seal = "collectionReleaseFlgs[1][" + std::to_string(sealed) + "]";
    EXPECT_THAT(losses(cleared, savedProgress(game.options().data)),
                ElementsAre(seal + " was 1 and is 0", "situationClearNum was 1 and is 0"));
    // An empty progress, which is also what a missing save gives, counts as a loss and not as
    // nothing to compare.
    EXPECT_THAT(losses(cleared, {}), Not(IsEmpty()));
    EXPECT_THAT(savedProgress(game.options().data / "nothing"), IsEmpty());
}

// A bout of random play may end just after it asked for a retry, while the cover closes over the play.
TEST(Soak, EndsThePlayThatARetryLeadsTo) {
    Soak soak({.stages = {19}});
    HeadlessGame& game = soak.game();
    game.enterStage(19);
    Player player(game);
    ScriptRunner(player).run("tap menu_btn; tap retry_btn; wait 2");
    const SceneController& controller = game.services().sceneController;
    // Makes sure that the script stopped in the gap between two scenes. Anywhere else the test
    // would not reach the case it is for.
    ASSERT_EQ(controller.getStartScene(), nullptr);

    soak.bringToEnding(19);
    EXPECT_THAT(soak.report().findings, IsEmpty());
    // at() throws for a stage without an entry, and stage 19 may be in one of the two maps and not
    // in the other.
    const auto endings = [&](const std::map<int, int>& counts) { return counts.contains(19) ? counts.at(19) : 0; };
    EXPECT_EQ(endings(soak.report().clears) + endings(soak.report().gameOvers), 1);
    // The play that was given up by the retry and the one that it led to.
    EXPECT_EQ(soak.report().plays.at(19), 2);
}

// The soak takes a play that such a monkey does not end for one that cannot end.
TEST(Monkey, ThatSparesTheHeaderNeitherPausesNorLeavesThePlay) {
    TestGame game;
    game.enterStage(1);
    const Ref<GameScene> play = game.sight().playScreen();
    bool ended = false;
    bool left = false;
    std::set<std::string> popUps;
    const Connection noting = game.frameEnded.connect([&] {
        if (const PopUp* front = game.sight().popUp()) popUps.insert(front->name());
        // Updated before left, so that a play that goes away after its ending does not count as
        // left.
        ended = ended || (play && play->record().ended());
        left = left || (!play && !ended);
    });
    Monkey monkey(game.player);
    monkey.spareHeader();
    // Gives up after 30 bouts of 100, so a play that cannot end fails the test instead of hanging
    // it.
    for (int i = 0; i < 30 && !ended; ++i) monkey.play(100, true);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(left);
    EXPECT_FALSE(popUps.contains("menu_pop"));
    EXPECT_FALSE(popUps.contains("hint_pop"));
}

}  // namespace
}  // namespace trm
