#pragma once

#include <gmock/gmock.h>

#include "framework/pop_up.h"
#include "play/game_scene.h"
#include "replay/player.h"

namespace trm {

/// A stage with no rules: a backdrop, a red mark and the white fade. It notes what the play screen does to it.
class TestStage final : public IFSituation {
public:
    static constexpr Rect kMark{700, 300, 100, 100};
    struct Drop {
        int itemNo;
        int x;
        int y;
        bool operator==(const Drop&) const = default;
    };

    TestStage(Services& services, SituationUtil& util, const Rect& displayArea);

    void _start() override;
    void play_loop() override { ++frames; }
    void _remove() override {}
    bool useItem(int itemNo, int x, int y) override;
    void setOpMode() override { log.emplace_back("setOpMode"); }
    void playTitleLettering() override { log.emplace_back("playTitleLettering"); }
    void skipOpening() override { log.emplace_back("skipOpening"); }
    void openNarabikaePop() override { log.emplace_back("openNarabikaePop"); }
    void setPhoto(const std::shared_ptr<const Picture>& picture) override { photo = picture; }

    SituationUtil& util;
    Clip fade;
    /// The hooks, and the fade's calls.
    std::vector<std::string> log;
    int frames = 0;
    int taps = 0;
    bool startedDuringStart = true;
    bool usesItems = true;
    std::vector<Drop> drops;
    std::shared_ptr<const Picture> photo;
};

/// The real game, with a TestStage for every stage number.
class PlayTest : public testing::Test {
protected:
    static constexpr Point kOnStage{320, 880};

    explicit PlayTest(const GameOptions& options = {});

    /// Launches the game again on the same save.
    void restart();
    void enterOpeningPlay();
    Services& services() const { return game.services(); }
    GameScene& scene() const { return dynamic_cast<GameScene&>(*player.sight().scene()); }
    TestStage& stage() const { return dynamic_cast<TestStage&>(scene().situation()); }
    SituationUtil& util() const { return stage().util; }
    Node& part(std::string_view path) const { return player.sight().get(path); }
    /// The name of the front-most pop-up that is not closed, or "".
    std::string frontPopUp() const;
    int timesPlayed(std::string_view sound) const { return game.host().audio.timesPlayed(sound); }

    /// Hands the items out silently, and waits for the panel.
    void give(const std::vector<int>& items);
    /// Presses a slot and moves the finger, without letting go.
    void drag(int slot, Point finger);
    void closePopUp();
    void waitForScene(SceneId id);

    /// Of the next stage. One screen, unless a test widens it.
    Rect displayArea{-120, -75, 880, 1270};
    HeadlessGame game;
    Player player{game};

private:
    void useTestStages();
};

}  // namespace trm
