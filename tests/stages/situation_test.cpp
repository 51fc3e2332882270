#include <gmock/gmock.h>

#include "data/pro.h"
#include "play/game_scene.h"
#include "stages/situation.h"
#include "support/test_game.h"

namespace trm {
namespace {

// What every stage shares, on a stage of no rules of its own: stage 0's scene, which is two screens wide, with a white
// fade laid over it. The play is entered as stage 10, whose five seals it grants.
class Probe final : public Situation {
public:
    explicit Probe(const StageContext& context)
        : Situation(context), fade_(context.services.runtime, "props/white_fade") {
        fade_.setName("whiteFade_mc");
        add(fade_);
    }

    using Situation::canTap;
    using Situation::ended;
    using Situation::item;
    using Situation::pickUp;
    using Situation::startFade;
    using Situation::toClear;
    using Situation::toGameOver;

    bool give(int itemNo) { return situationUtil.registGetItem(itemNo, true); }

    bool couldTapWhileStarting = true;
    std::vector<Point> drops;

private:
    void setUp() override {
        initItems({"CHALK"});
        onDrop("CHALK", kAnywhere, [this] {
            drops.push_back(dropPoint());
            return Drop::stays;
        });
        useWhiteFade({});
        couldTapWhileStarting = canTap();
    }

    Clip fade_;
};

class StageRules : public testing::Test {
protected:
    StageRules() {
        game.services().sceneController.registScence(SceneId::GameScene, [this] {
            return std::make_unique<GameScene>(game.services(), [](int, Services& services, SituationUtil& util) {
                return std::make_unique<Probe>(StageContext{0, services, util});
            });
        });
        game.enterStage(10);
    }

    Probe& stage() const { return dynamic_cast<Probe&>(game.scene<GameScene>().situation()); }
    /// Counts the frames until the stage has reported its ending.
    int framesToTheEnding() {
        int frames = 0;
        while (!stage().ended() && frames < 1000) {
            game.frames();
            ++frames;
        }
        return frames;
    }
    void dragChalkTo(Point finger) {
        game.player.press(game.scene<GameScene>().itemCtrl().slot(0).globalBounds().center());
        game.player.move(finger);
        game.player.release();
        game.frames();
    }

    TestGame game;
};

TEST_F(StageRules, TheFirstEndingAskedForWinsAndGrantsTheOnlySeals) {
    EXPECT_FALSE(stage().couldTapWhileStarting);
    EXPECT_TRUE(stage().canTap());

    stage().toGameOver(0, 6, {0});
    stage().toClear(0, 0, {4});
    stage().toGameOver(1, 0, {1});
    EXPECT_FALSE(stage().canTap());
    // Six seconds are 144 frames, and the report comes on the frame after them.
    EXPECT_EQ(framesToTheEnding(), 145);
    game.run("expect gameover; finish; expect seals 0");
}

TEST_F(StageRules, AnEndingOutsideTheStagesSlotsIsNoEnding) {
    stage().toGameOver(-1, 0, {1});
    stage().toGameOver(4, 0, {2});
    stage().toClear(-1, 0, {3});
    stage().toClear(1, 0, {3});
    game.frames(40);
    EXPECT_TRUE(stage().canTap());
    game.run("expect playing");

    stage().toClear(0, 0.5, {4});
    EXPECT_EQ(framesToTheEnding(), 13);
    game.run("expect clear; finish; expect seals 4");
}

TEST_F(StageRules, TheWhiteFadeHoldsTapsAndTheEndingsDelay) {
    stage().startFade();
    game.frames(10);
    EXPECT_FALSE(stage().canTap());
    game.run("until hidden whiteFade_mc");
    EXPECT_TRUE(stage().canTap());

    // A second is 24 frames. The fade runs 55 frames from the one that it starts on, and lets the stage go on only in
    // the frame of full white and in its last.
    stage().toGameOver(0, 1);
    stage().startFade();
    EXPECT_EQ(framesToTheEnding(), 25 + 53);
}

TEST_F(StageRules, ADropIsTestedWhereTheStageStandsAndNotWhileAnEndingIsPending) {
    const int chalk = game.services().pro.getItemNo("CHALK");
    ASSERT_TRUE(stage().give(chalk));
    game.run("scroll 1");
    dragChalkTo({100, 575});
    EXPECT_THAT(stage().drops, testing::ElementsAre(Point{740, 500}));
    game.run("expect items CHALK");

    stage().toGameOver(0, 5);
    dragChalkTo({100, 575});
    EXPECT_EQ(stage().drops.size(), 1U);
    game.run("expect items CHALK");
}

TEST_F(StageRules, APickUpIntoAFullPanelLeavesEverythingAsItWas) {
    for (int itemNo = 1; itemNo <= 5; ++itemNo) ASSERT_TRUE(stage().give(itemNo));
    EXPECT_FALSE(stage().pickUp("CHALK", "chalk_tap"));
    EXPECT_FALSE(stage().item("CHALK").taken);
    game.run("expect visible chalk_tap; expect popup none");
}

}  // namespace
}  // namespace trm
