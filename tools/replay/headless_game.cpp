/*
 * Steps the game on a Headless host, one frame at a time, and offers short ways to a scene, a
 * stage or a clip. launch() builds the host and then a Main on top of it; restart() goes through
 * it again with the same folder and wall time. The waits and short cuts let frames pass through
 * frames(), so listeners hear of those too.
 */
#include "replay/headless_game.h"

#include <QTemporaryDir>
#include <stdexcept>

#include "app/launch.h"
#include "app/root.h"
#include "runtime/content/library.h"
#include "services/stand_ins.h"

namespace trm {
namespace {

// Counted in frames and not in real time, so a slow machine does not shorten the wait.
constexpr int kPatience = 2000;

class ClipScene final : public IFScene {
public:
    ClipScene(Services& services, std::string_view name) : IFScene(services, name) {}

    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
};

}  // namespace

HeadlessGame::HeadlessGame(GameOptions options) : options_(std::move(options)) {
    if (options_.data.empty()) {
        ownData_ = std::make_unique<QTemporaryDir>();
        // Written back into the options, so that restart() finds the same save and options().data
        // names the real folder.
        options_.data = ownData_->path().toStdString();
    }
    launch();
}

// Defined here because the header only declares Main and QTemporaryDir, and unique_ptr needs the
// whole types to delete them.
HeadlessGame::~HeadlessGame() = default;

Services& HeadlessGame::services() const {
    return main_->services();
}

void HeadlessGame::launch() {
    const auto wallTime = host_ ? std::optional(host_->clock.wallTime()) : std::nullopt;
    // Main was built on the old host's platform, so it has to go before that host does.
    main_.reset();
    host_ = std::make_unique<Headless>(HeadlessOptions{.screen = options_.screen,
                                                       .seed = options_.seed,
                                                       .cached = options_.cached,
                                                       .storage = options_.data,
                                                       .facts = Launch{.settings = options_.settings}.facts(),
                                                       .standIns = standInSetup(options_.settings)});
    if (wallTime) host_->clock.setWallTime(*wallTime);
    main_ = std::make_unique<Main>(host_->platform, options_.settings);
}

void HeadlessGame::restart() {
    launch();
    frameCount_ = 0;
}

void HeadlessGame::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frameBegins();
        host_->frames();
        // Counted before frameEnded, so its listeners see 1 for the first frame.
        ++frameCount_;
        frameEnded();
    }
}

bool HeadlessGame::waitFor(const std::function<bool()>& condition) {
    for (int waited = 0; !condition(); ++waited) {
        // The condition is tested once more after the 2,000th frame. One that holds at once costs
        // no frame.
        if (waited == kPatience) return false;
        frames();
    }
    return true;
}

void HeadlessGame::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    if (!waitFor(condition)) throw std::runtime_error("waited in vain for " + what);
}

void HeadlessGame::loadProgress() {
    main_->_start();
}

void HeadlessGame::enterScene(SceneId id) {
    SceneController& controller = services().sceneController;
    waitUntil([&] { return controller.getStartScene() || controller.loading().onDisplay(); }, "the end of the splash");
    controller.toScene(id);
    waitUntil([&] { return controller.getStartScene(); }, std::string(nameOf(id)));
}

void HeadlessGame::enterStage(int stageNo) {
    loadProgress();
    const int position = services().situationCustomPro.transrateCustomToSituationNo(stageNo);
    if (position < 0) throw std::runtime_error("there is no stage " + std::to_string(stageNo));
    services().so.data["op"] = 1;
    services().so.flush();
    StatesManager& stm = services().stm;
    stm.checkSituationNewRelease();
    stm.states().op = 1;
    // The tap that starts a play is the second one on its icon.
    stm.prevSituationNo = stm.states().situationNo = position;
    stm.save();
    enterScene(SceneId::GameScene);
    frames();
    // The first stage frame has passed by now, so the next one is number 1.
    frameCount_ = 0;
}

void HeadlessGame::enterClip(const std::string& name) {
    services().sceneController.registScence(SceneId::TitleScene, [this, name] {
        return std::make_unique<ClipScene>(services(), runtime().library().locate(name));
    });
    enterScene(SceneId::TitleScene);
    frameCount_ = 0;
}

void HeadlessGame::suspend() {
    runtime().pointerLeave();
    host_->device.deactivated();
}

void HeadlessGame::resume(int secondsLater) {
    // Multiplied in 64 bits, as 3,000,000 seconds make 3,000,000,000 ms, beyond a 32-bit int. The
    // time passes before the activation, so the game wakes to a later clock.
    host_->sleep(std::int64_t(secondsLater) * 1000);
    host_->device.activated();
}

}  // namespace trm
