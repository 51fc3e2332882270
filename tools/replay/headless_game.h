#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/settings.h"
#include "platform/headless.h"
#include "shell/scene_id.h"
#include "shell/services.h"

class QTemporaryDir;

namespace trm {

class Main;

struct GameOptions {
    /// The folder of the save. Empty for a new one that goes away with the game.
    std::filesystem::path data;
    Size screen{640, 1120};
    std::uint32_t seed = 1;
    bool cached = true;
    Settings settings;
};

/// The real game with a real save, on a virtual clock and with no window. It is made at the moment of its launch.
class HeadlessGame {
public:
    explicit HeadlessGame(GameOptions options = {});
    ~HeadlessGame();

    const GameOptions& options() const { return options_; }
    /// What these three answer is replaced by restart().
    Headless& host() const { return *host_; }
    Runtime& runtime() const { return host_->runtime; }
    Services& services() const;

    void frames(int count = 1);
    /// The game's random numbers start again from this seed.
    void reseed(std::uint32_t seed) { host_->random.seed(seed); }
    /// Lets frames pass until the condition holds. False when it still does not after 2,000.
    bool waitFor(const std::function<bool()>& condition);
    /// The same, but it throws std::runtime_error, naming `what`.
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    /// Since the launch, or since the stage was entered.
    int frameCount() const { return frameCount_; }
    Signal<> frameBegins;
    Signal<> frameEnded;

    // Short cuts past the menus. At launch they also skip the title.

    /// Until the scene has started. The cover is then still opening.
    void enterScene(SceneId id);
    /// As if the stage were picked on stage select after the opening play; until just after its first stage frame.
    void enterStage(int stageNo);
    /// Shows one clip in the place of the title.
    void enterClip(const std::string& name);
    /// Loads the progress now, where the first scene change has not yet done so: for setting a save up.
    void loadProgress();

    void suspend();
    void resume(int secondsLater);
    /// Ends the process without notice, and launches the game again on the same save.
    void restart();

private:
    void launch();

    GameOptions options_;
    std::unique_ptr<QTemporaryDir> ownData_;
    std::unique_ptr<Headless> host_;
    std::unique_ptr<Main> main_;
    int frameCount_ = 0;
};

}  // namespace trm
