/*
 * Gives the menu tests a common fixture built on TestGame. A test changes states or stm first,
 * then calls open, which enters a scene and waits until its cover has opened. After that it finds
 * nodes by path, sends input and measures time in frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/pro.h"
#include "data/states_manager.h"
#include "runtime/text_field.h"
#include "support/test_game.h"

namespace trm {

/// A launched game whose progress can be set up, and whose play screen is blank, so that any stage can be asked for.
class MenuTest : public testing::Test, protected TestGame {
protected:
    explicit MenuTest(GameOptions options = {}) : TestGame(std::move(options)) {
        loadProgress();
        // Replaces the play screen's factory with one that counts its calls in plays, so a test
        // can tell how often play was reached.
        services().sceneController.registScence(SceneId::GameScene, [this] {
            ++plays;
            return std::make_unique<Blank>(services());
        });
    }

    StatesManager& stm() const { return services().stm; }
    States& states() const { return stm().states(); }
    bool covered() const { return services().sceneController.loading().onDisplay(); }
    void uncover() {
        waitUntil([this] { return !covered(); }, "the cover to open");
    }
    // A test that must look at a scene while it is still covered calls enterScene itself and
    // uncover later.
    void open(SceneId id) {
        enterScene(id);
        uncover();
    }

    Node& at(const std::string& path) const { return sight().get(path); }
    bool shows(const std::string& path) const { return at(path).showing(); }
    int heard(std::string_view sound) const { return host().audio.timesPlayed(sound); }
    int framesUntil(const std::function<bool()>& condition) {
        const int before = frameCount();
        waitUntil(condition, "a condition");
        return frameCount() - before;
    }
    // Presses, moves once by the given offset and releases, with no frame asked for in between. A
    // negative x drags to the left, which turns to the next page.
    void swipe(Point by, Point from = {340, 420}) {
        player.press(from);
        player.move(from + by);
        player.release();
    }

    int plays = 0;

private:
    struct Blank final : IFScene {
        explicit Blank(Services& services) : IFScene(services) {}
        void _start() override {}
        void play_loop() override {}
        void _remove() override {}
    };
};

}  // namespace trm
