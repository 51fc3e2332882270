#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/content/read_ahead.h"
#include "shell/cover_interstitial.h"
#include "shell/loading.h"
#include "shell/scene.h"
#include "shell/settle_check.h"

namespace trm {

class PushIOS;
struct ServiceContext;

/// The only place where scenes are made, started, laid over one another and destroyed, always behind the loading cover.
///
/// A request tells the scenes at once. They are swapped when the cover has closed, and the new one starts when the
/// frame rate has settled. A request during a change begins the change again.
class SceneController {
public:
    using Factory = std::function<std::unique_ptr<IFScene>()>;
    /// The full name of the clip that a scene's build reads most of, or "" for none.
    using ContentOf = std::function<std::string()>;

    /// What the controller asks of the root.
    struct Hooks {
        /// At every request, with the scene that is left and the one to come. It may call showInterSceneChange().
        std::function<void(std::optional<SceneId> previous, SceneId next)> callChangeFunction;
        /// Once, under the first cover, before the first scene is built.
        std::function<void()> firstLoad;
    };

    SceneController(Services& services, const ServiceContext& context, Hooks hooks);
    ~SceneController();

    /// Replaces what was registered under that id. The folder of `contentOf`'s clip is read ahead while the cover
    /// closes.
    void registScence(SceneId id, Factory make, ContentOf contentOf = {}) {
        registry_[id] = {std::move(make), std::move(contentOf)};
    }

    /// The settle check: so many percent of the frames of so many seconds must come in time.
    void set_fps_ok_per(double percent = 80) { usualThreshold_.share = percent / 100; }
    void set_fps_ok_sec(double seconds = 0.5) { usualThreshold_.seconds = seconds; }
    /// The same, until the next change has completed.
    void onetime_set_fps_ok_per(double percent = 80) { onetimeThreshold_.share = percent / 100; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeThreshold_.seconds = seconds; }

    /// Replaces the current scene and all that wait.
    void toScene(SceneId id);
    /// Lays a new scene over the current one, which waits. Throws std::logic_error when two wait already.
    void addScene(SceneId id);
    /// Leaves the current scene for the first waiting one. Without either, nothing happens.
    void toTaikiFukki() { returnTo(0); }
    /// Leaves the current scene and the first waiting one for the second.
    void toTaikiAndTaikiFukki() { returnTo(1); }

    /// Plans an interstitial for the change under way, if one is loaded.
    void showInterSceneChange() { interstitial_.plan(); }
    /// An interstitial behind the cover, outside any change.
    void showInterNow() { interstitial_.showNow(); }

    /// The first waiting scene, or else the scene that was left last.
    std::optional<SceneId> getBeforeClass() const { return waiting_.empty() ? beforeClass_ : getTaikiClass(); }
    IFScene* getTaikiScene() const { return waitingAt(0).scene.get(); }
    std::optional<SceneId> getTaikiClass() const { return waitingAt(0).id; }
    IFScene* getTaikiAndTaikiScene() const { return waitingAt(1).scene.get(); }
    std::optional<SceneId> getTaikiAndTaikiClass() const { return waitingAt(1).id; }
    /// The current scene, once it has started.
    IFScene* getStartScene() const { return changing() ? nullptr : target_.scene.get(); }
    std::optional<SceneId> getStartClass() const { return changing() ? std::nullopt : target_.id; }
    /// The current scene, if the object lies in it.
    IFScene* getParentScene(const Node& object) const;
    const Loading& loading() const { return loading_; }

    /// The application is suspended, and resumed. Only a scene that has started is told.
    void _chudan();
    void _active();

    /// Registers for push notifications, once in the life of the save.
    void push_display();
    /// Permission dialogs shown since the last resume.
    int pushCnt = 0;

    /// Black bands above and below the visible area, for as long as `kuroobiFlg` is on.
    void blackObiDisplay();
    bool kuroobiFlg = false;
    /// Shows the frame rate at that point, in front of all.
    void set_debug_on(Point position);

private:
    /// Between a request and the swap, a scene to come has only its id.
    struct Slot {
        std::optional<SceneId> id;
        std::unique_ptr<IFScene> scene;
        bool hasStarted = false;
    };

    bool changing() const { return check_.subscribed(); }
    const Slot& waitingAt(std::size_t depth) const;
    void leave(Slot slot);
    void returnTo(std::size_t depth);

    void startChange();
    void checkChange();
    void swapScenes();
    std::unique_ptr<IFScene> build(SceneId id);
    void openCover();

    Services& services_;
    const ServiceContext& context_;
    Hooks hooks_;
    struct Registered {
        Factory make;
        ContentOf contentOf;
    };
    std::map<SceneId, Registered> registry_;
    /// For the scene to come, until it is built.
    std::optional<ReadAhead> readAhead_;

    Loading loading_;
    CoverInterstitial interstitial_;
    SettleCheck settle_;
    SettleCheck::Threshold usualThreshold_{0.8, 0.5};
    SettleCheck::Threshold onetimeThreshold_;
    FrameListener check_;
    bool swapped_ = false;

    Slot target_;
    /// The one that was laid under last comes first.
    std::vector<Slot> waiting_;
    /// They have had their _remove(), and are destroyed at the swap.
    std::vector<std::unique_ptr<IFScene>> leaving_;
    std::optional<SceneId> beforeClass_;
    Ref<IFScene> chudanScene_;

    std::unique_ptr<PushIOS> push_;
    Container blackBands_;
    std::unique_ptr<Node> monitor_;
};

}  // namespace trm
