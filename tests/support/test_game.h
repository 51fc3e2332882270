#pragma once

#include <stdexcept>

#include "replay/script.h"
#include "shell/scene_controller.h"

namespace trm {

/// The whole game at its launch, and a player for it. What the player cannot do throws, and so fails the test.
///
///     TestGame game;
///     game.enterStage(1);
///     game.run("tap menu_btn; tap select_btn; until scene SelectScene");
///     EXPECT_EQ(game.services().stm.states().situationNo, 1);
///
/// To try a scene or a stage of the test's own, register it with services().sceneController before entering it.
class TestGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// Commands of the replay tool: see docs/replay.md.
    void run(std::string_view script) { runner_.run(script); }

    /// The scene on the display.
    template <class Scene = IFScene>
    Scene& scene() const {
        auto* found = dynamic_cast<Scene*>(sight().scene());
        if (!found) throw std::runtime_error("no scene of that kind is on the display");
        return *found;
    }
    const Sight& sight() const { return player.sight(); }

    Player player{*this};

private:
    ScriptRunner runner_{player};
};

}  // namespace trm
