/*
 * Moves the game between scenes in a change spread over many frames. toScene(), addScene() and
 * returnTo() alter target_, waiting_ and leaving_ at once, then startChange() closes the cover and
 * subscribes check_. On each frame checkChange() takes the next step: it reads content ahead until
 * the cover has closed, calls swapScenes() once, lets settle_ judge the frame rate, and at last
 * calls openCover(). While check_ is subscribed the change counts as under way, and
 * getStartScene() gives null.
 */
#include "shell/scene_controller.h"

#include <stdexcept>
#include <utility>

#include "data/save/my_sql_lite.h"
#include "framework/my_click_manager.h"
#include "framework/settings.h"
#include "framework/sound/sound_master.h"
#include "runtime/leaves.h"
#include "runtime/ports/device.h"
#include "runtime/trace.h"
#include "services/ads/ad_manager.h"
#include "services/ads/inter_ad_mc.h"
#include "services/ads/tamsel_ad_manager.h"
#include "services/device/push_ios.h"
#include "shell/frame_rate_monitor.h"

namespace trm {
namespace {

constexpr std::size_t kMaxWaiting = 2;
/// Of each frame while the cover closes: it still slides on smoothly.
constexpr std::chrono::milliseconds kReadAheadShare{5};

/// The rest of a suspend or a resume has to happen, whatever the scene makes of it.
void tellIgnoringFailure(IFScene& scene, void (IFScene::*operation)()) {
    // A failure passed on from here would leave MainShori::_chudan() before it saves the time and
    // stops the frames.
    try {
        (scene.*operation)();
    } catch (const std::exception& error) {
        trace("SceneController: ", error.what());
    }
}

}  // namespace

SceneController::SceneController(Services& services, const ServiceContext& context, Hooks hooks)
    : services_(services),
      context_(context),
      hooks_(std::move(hooks)),
      loading_(services.runtime),
      interstitial_(services, loading_),
      settle_(services.runtime.clock()),
      check_(services.runtime, [this] { checkChange(); }) {}

SceneController::~SceneController() = default;

void SceneController::toScene(SceneId id) {
    // A target that was not built yet was never seen, so the scene before it stays the one left
    // last.
    if (target_.scene) beforeClass_ = target_.id;
    leave(std::exchange(target_, {id}));
    for (Slot& waiting : std::exchange(waiting_, {})) leave(std::move(waiting));
    startChange();
}

void SceneController::addScene(SceneId id) {
    if (waiting_.size() >= kMaxWaiting) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    beforeClass_ = target_.id;
    if (Slot current = std::exchange(target_, {id}); current.scene) {
        waiting_.insert(waiting_.begin(), std::move(current))->scene->_taiki();
    }
    startChange();
}

void SceneController::returnTo(std::size_t depth) {
    if (!target_.scene || depth >= waiting_.size()) return;
    beforeClass_ = target_.id;
    // With C current and B, A waiting, depth 1 leaves C for B, then B for A, and nothing waits any
    // more. With only B waiting, depth 1 has returned above.
    for (std::size_t i = 0; i <= depth; ++i) {
        leave(std::exchange(target_, std::move(waiting_.front())));
        waiting_.erase(waiting_.begin());
    }
    startChange();
}

void SceneController::leave(Slot slot) {
    // An empty slot is a request that was replaced before its scene was built. A real scene lives
    // on in leaving_, since it stays in sight while the cover closes.
    if (slot.scene) leaving_.emplace_back(std::move(slot.scene))->_remove();
}

const SceneController::Slot& SceneController::waitingAt(std::size_t depth) const {
    static const Slot none;
    return depth < waiting_.size() ? waiting_[depth] : none;
}

IFScene* SceneController::getParentScene(const Node& object) const {
    IFScene* scene = target_.scene.get();
    return scene && object.parent() && object.parent()->isInside(*scene) ? scene : nullptr;
}

void SceneController::startChange() {
    trace("SceneController: to ", nameOf(*target_.id));
    AdManager& ads = services_.adManager;
    services_.tamselAdManager.hideNative();
    interstitial_.cancel();
    if (beforeClass_) ++ads.kirikaeCntNow;
    // The hook may plan an interstitial, so it has to run after cancel() and before planned() is
    // read for the cover.
    hooks_.callChangeFunction(beforeClass_, *target_.id);
    ads._stop_jishaZengamen();
    ads._stop_jishaWall();
    ads._stop_interAdMC();

    settle_.start({onetimeThreshold_.share > 0 ? onetimeThreshold_.share : usualThreshold_.share,
                   onetimeThreshold_.seconds > 0 ? onetimeThreshold_.seconds : usualThreshold_.seconds},
                  services_.fps);
    swapped_ = false;
    check_.subscribe();
    loading_.close(interstitial_.planned());
    services_.soundMaster.sm.no_play_del_all();
    blackObiDisplay();
    readAhead_.reset();
    // A waiting scene that comes back is already built, and needs nothing read.
    if (const ContentOf& contentOf = registry_[*target_.id].contentOf; contentOf && !target_.scene) {
        readAhead_.emplace(services_.runtime.library(), contentOf());
    }
}

void SceneController::checkChange() {
    if (services_.chudanFlg) return;
    settle_.countFrame();
    if (!swapped_) {
        if (!loading_.hasClosed()) {
            if (readAhead_) readAhead_->readFor(kReadAheadShare);
            return;
        }
        swapScenes();
    }
    if (!settle_.settled()) {
        settle_.judge();
    } else if (!interstitial_.holdsCover()) {
        openCover();
    }
}

void SceneController::swapScenes() {
    swapped_ = true;
    for (auto& scene : std::exchange(leaving_, {})) {
        scene->_delete();
        services_.myClickManager.removeEventListenerAll(*scene);
        scene.reset();
    }
    // Only taken off the display: their slots still own them, for a later return.
    for (const Slot& waiting : waiting_) waiting.scene->removeFromParent();

    Container& root = services_.runtime.root();
    if (!target_.scene) target_.scene = build(*target_.id);
    readAhead_.reset();
    root.add(*target_.scene);
    services_.so.backupEXE();

    // What is added later lies in front: the cover over the scene, then the bands, an interstitial
    // on display and the frame rate monitor.
    loading_.holdOver(*target_.scene);
    blackObiDisplay();
    if (services_.adManager._is_disp_interAdMC()) root.add(*services_.adManager.interAdMC);
    if (monitor_) root.add(*monitor_);
}

std::unique_ptr<IFScene> SceneController::build(SceneId id) {
    const Factory& make = registry_[id].make;
    // An id that was never registered gets an empty entry from the map's operator[], and ends
    // here.
    if (!make) {
        throw std::logic_error("★ERROR:" + std::string(nameOf(id)) + "はシーンコントローラーに登録されていません！！");
    }
    // Emptied as it is taken, so that it runs before the first build only.
    if (const auto firstLoad = std::exchange(hooks_.firstLoad, {})) firstLoad();
    trace("SceneController: building ", nameOf(id));
    return make();
}

void SceneController::openCover() {
    loading_.open();
    // Comes before the scene is told, so that in _start() it already counts as the started scene,
    // and a toScene() called from there subscribes anew without being undone here.
    check_.unsubscribe();
    const bool returning = std::exchange(target_.hasStarted, true);
    trace("SceneController: ", nameOf(*target_.id), returning ? " returns" : " starts");
    returning ? target_.scene->_fukki() : target_.scene->_start();
    onetimeThreshold_ = {};
}

void SceneController::_chudan() {
    chudanScene_ = getStartScene();
    if (chudanScene_) tellIgnoringFailure(*chudanScene_, &IFScene::_chudan);
}

void SceneController::_active() {
    // A scene that started after the suspend was not told of it, and is not told of the resume
    // either.
    if (chudanScene_ && chudanScene_.get() == getStartScene()) tellIgnoringFailure(*chudanScene_, &IFScene::_active);
}

void SceneController::push_display() {
    MySqlLite& so = services_.so;
    if (services_.device.facts().isAndroid() || so.getInt("pushFlg") != 0) return;
    push_ = std::make_unique<PushIOS>(context_, "kv-" + std::string(Services::appPrefix), "1",
                                      services_.settings.maker.push_domain);
    push_->_regist();
    so.data["pushFlg"] = 1;
    so.flush();
    // The permission dialog is interruption enough: no house ad follows it, neither full-screen nor at the resume.
    ++services_.adManager.zengamenCnt;
    ++pushCnt;
}

void SceneController::blackObiDisplay() {
    if (!kuroobiFlg) return;
    if (blackBands_.children().empty()) {
        // For a displayHeight of 1270, beyond is 75, and the bands cover -224 to -74 and 1194 to
        // 1344, each reaching one unit into the visible area of -75 to 1195. They are made once;
        // later calls only add them to the root again.
        const int beyond = (services_.displayHeight - Services::stageHeight) / 2;
        for (const double y : {-beyond - 149, Services::stageHeight + beyond - 1}) {
            blackBands_.emplace<Box>(Rect{0, y, Services::stageWidth, 150}, Color::rgb(0x000000));
        }
    }
    services_.runtime.root().add(blackBands_);
}

void SceneController::set_debug_on(Point position) {
    monitor_ = std::make_unique<FrameRateMonitor>(services_.runtime);
    monitor_->setPosition(position);
    services_.runtime.root().add(*monitor_);
}

}  // namespace trm
