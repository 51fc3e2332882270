/*
 * Tests the script language and what carries it out: the parser, the failure messages, the seal
 * checks, the player's scrolling and the monkey's random play. Apart from the parser test, they
 * build a TestGame, enter a stage and hand it scripts as text. A command that fails throws a
 * runtime_error, and the tests match on its message.
 */
#include <gmock/gmock.h>

#include "data/states_manager.h"
#include "play/game_scene.h"
#include "support/test_game.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Script, IsSplitAtLinesAndSemicolonsButNotInsideQuotesOrComments) {
    EXPECT_THAT(Command::parse("wait 1;; ok# a; \"b\r\n\n\tshot \"a #1; b.png\""),
                ElementsAre(FieldsAre(1, ElementsAre("wait", "1")), FieldsAre(1, ElementsAre("ok")),
                            FieldsAre(3, ElementsAre("shot", "a #1; b.png"))));
}

// A walkthrough is worth something only if what is not so makes it fail.
TEST(Script, FailsAtWhatIsNotSoAndSaysWhy) {
    // The first case spells out the whole message, with script, line, command, reason and frame.
    // The others give just the part that tells their failure from another.
    const std::pair<std::string, const char*> cases[] = {
        {"wait 1\n\njump", "script:3: jump: there is no such command (frame 1)"},
        {"wait", "takes FRAMES"},
        {"wait 1 2", "takes FRAMES"},
        {"wait -1", "below 0"},
        {"tap 1 x", "not a number"},
        {"expect clear", "it is 'playing'"},
        {"expect gameover", "it is 'playing'"},
        {"expect not playing", "it is 'playing'"},
        {"expect seals 0", "has none"},
        {"expect items CHALK", "it is ''"},
        {"expect scene SelectScene", "it is GameScene"},
        {"expect hidden tap_mc1", "shows"},
        {"expect visible eraser_mc2", "is hidden"},
        {"expect hidden misspelt", "nothing has that name"},
        {"expect sound EFFECT_CHALK", "0 times"},
        {"expect not sound MISSPELT", "no sound is called"},
        {"until screen 1", "it is '0' (frame 2000)"},
        {"tap eraser_mc2", "is hidden"},
        {"tap tap_mc2", "goes to"},
        {"drop MISSPELT tap_mc1", "no item"},
        {"drop CHALK tap_mc1", "the panel to offer CHALK"},
        {"scroll 1", "no such screen"},
        {"ok", "the item notice"},
        {"stage 31", "no stage 31"},
        {"shot /no/such/folder.png", "cannot write"},
        {"play /no/such.replay", "cannot read /no/such.replay"},
        {"play \"" + (sourceFolder() / "tests/walkthroughs/stages/01_clear.replay").string() + "\"",
         "a play is under way"},
    };
    TestGame game;
    game.enterStage(1);
    for (const auto& [script, reason] : cases) {
        // A script that let frames pass may have changed the play, so the next case starts on a
        // fresh one.
        if (game.frameCount() > 0) game.enterStage(1);
        const auto run = [&game, text = script] { game.run(text); };
        EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << script;
    }
}

TEST(Script, SealsCountOnlyOnceTheyAreInTheFile) {
    TestGame game;
    game.enterStage(1);
    // A reference into the live states: the assignment changes memory but not the file, so "expect
    // seals" still finds none until save() has run.
    auto& flags = game.services().stm.states().collectionReleaseFlgs[1];
    flags = {1, 0, 1};
    game.run("expect seals");
    game.services().stm.save();
    // The order of the numbers does not matter, but the set must be complete: with seals 0 and 2
    // saved, naming 0 alone does not match.
    game.run("expect seals 2 0; expect not seals 0");
}

TEST(Script, SealsThatTheSaveHadBeforeTheScriptMayBeLeftUnsaid) {
    const TempFolder folder;
    const auto saveSeals = [](TestGame& game, std::vector<int> flags) {
        game.services().stm.states().collectionReleaseFlgs[1] = std::move(flags);
        game.services().stm.save();
    };
    {
        // The block ends this game before the next one starts on the same folder.
        TestGame before({.data = folder.path()});
        before.enterStage(1);
        saveSeals(before, {1, 0, 0});
    }
    TestGame game({.data = folder.path()});
    game.enterStage(1);
    // Seal 0 was in the save before the script, so both ways of putting it hold.
    game.run("expect seals; expect seals 0");
    saveSeals(game, {1, 0, 1});
    // Seal 2 is new and has to be named, while seal 0 may be named or left out. Naming none no
    // longer matches.
    game.run("expect seals 2; expect seals 0 2; expect not seals");
    EXPECT_THAT([&] { game.run("expect seals 1"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("has 0 2, and had 0 before the script")));
}

TEST(Player, ScrollsToWhatItTapsAndToWhereItDrops) {
    TestGame game;
    game.enterStage(0);
    game.run("tap door_tap; expect screen 1; expect sound SYSTEM_BUTTON 1");
    game.run("wait 30; tap hr_kakure_tap; until visible hr_standby_mc; take chalk_tap; expect popup none; scroll 1");
    // Screen 1 is shown by moving the stage 640 to the left. The drop below aims at something on
    // screen 0, so the player has to scroll back with the item before it can let go.
    EXPECT_EQ(game.sight().stage()->x(), -640);
    game.run("drop CHALK itemUse_area1; expect screen 0; expect items");
}

TEST(Monkey, RepeatsFromItsSeed) {
    // Builds a fresh game from the seed and notes the finger's place after each frame. It starts
    // noting once the stage is entered, so the path holds the monkey's 100 frames and nothing
    // else.
    const auto pathOfFinger = [](std::uint32_t seed) {
        TestGame game({.seed = seed});
        game.enterStage(1);
        std::vector<Point> path;
        const Connection noting = game.frameEnded.connect([&] { path.push_back(game.runtime().pointer().position()); });
        game.run("monkey 100");
        return path;
    };
    const auto first = pathOfFinger(1);
    EXPECT_EQ(first.size(), 100U);
    EXPECT_EQ(first, pathOfFinger(1));
    EXPECT_NE(first, pathOfFinger(2));
}

TEST(Monkey, FindsAnEndingAndStaysInItsStageWhenTold) {
    TestGame game;
    game.enterStage(1);
    // "not seals" holds once the file has a seal that the script did not name, which here is the
    // sign that an ending was reached and saved.
    game.run("monkey 900 stay; expect stage 1; expect not seals");
}

}  // namespace
}  // namespace trm
