#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "support/test_game.h"

namespace trm {

/// A whole game whose four scenes only note what they are told, as "Title._start".
class ShellGame : public TestGame {
public:
    explicit ShellGame(GameOptions options = {}) : TestGame(std::move(options)) {
        for (const SceneId id :
             {SceneId::TitleScene, SceneId::GameScene, SceneId::SelectScene, SceneId::CollectionScene}) {
            controller().registScence(id, [this, id] { return std::make_unique<NotingScene>(*this, id); });
        }
    }

    SceneController& controller() const { return services().sceneController; }
    /// Since the last call.
    std::vector<std::string> told() { return std::exchange(*notes_, {}); }
    /// Until the scene that was asked for has started. Answers the frames that took.
    int settle() {
        const int began = frameCount();
        waitUntil([&] { return controller().getStartScene(); }, "a scene");
        return frameCount() - began;
    }
    /// Goes there, until the cover has gone, and forgets what the scenes were told.
    void beIn(SceneId id) {
        enterScene(id);
        frames(6);
        told();
    }

    bool scenesFail = false;

private:
    class NotingScene final : public IFScene {
    public:
        NotingScene(ShellGame& game, SceneId id) : IFScene(game.services()), game_(game), notes_(game.notes_) {
            setName(std::string(nameOf(id).substr(0, nameOf(id).find("Scene"))));
            note("made");
        }
        ~NotingScene() override { note("destroyed"); }

        void _start() override { note("_start"); }
        void play_loop() override {}
        void _remove() override { note("_remove"); }
        void _delete() override { note("_delete"); }
        void _taiki() override { note("_taiki"); }
        void _fukki() override { note("_fukki"); }
        void _chudan() override { noteOrFail("_chudan"); }
        void _active() override { noteOrFail("_active"); }

    private:
        void note(const std::string& what) { notes_->push_back(name() + "." + what); }
        void noteOrFail(const std::string& what) {
            if (game_.scenesFail) throw std::runtime_error(what);
            note(what);
        }

        ShellGame& game_;
        std::shared_ptr<std::vector<std::string>> notes_;
    };

    /// Shared, because the scenes outlive this part of the game.
    std::shared_ptr<std::vector<std::string>> notes_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace trm
