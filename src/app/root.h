#pragma once

#include <optional>

#include "app/preloader.h"
#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "data/save/save_stores.h"
#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/button_manager.h"
#include "framework/my_click_manager.h"
#include "framework/settings.h"
#include "framework/sound/sound_master.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/ports/platform.h"
#include "services/ads/ad_manager.h"
#include "services/ads/video_rewards_plus.h"
#include "services/device/my_db.h"
#include "services/tamsel_manager.h"
#include "shell/kv_splash.h"
#include "shell/main_shori.h"
#include "shell/scene_controller.h"

namespace trm {

/// The application's root, and the owner of every service. Constructing it is the whole start-up: it leaves the splash
/// on the display, and from then on the platform only has to run frames.
class Main {
public:
    /// What the platform refers to outlives the root. Throws ContentError.
    Main(const Platform& platform, Settings settings);
    Main(const Main&) = delete;

    Services& services() { return services_; }
    MainShori& lifeCycle() { return shori_; }

    /// Completes the master data, loads the progress and starts the buttons: once, under the first loading cover.
    void _start();

    // What a house full-screen ad or wall would tell the root. When one goes away, the web-view ads come back.
    void call_zengamen_ok() {}
    void call_zengamen_ng() { adManager_._adActiveAll(); }
    void call_zengamen_stop(int /*code*/) { adManager_._adActiveAll(); }
    void call_appJisha_stop(int /*code*/) { adManager_._adActiveAll(); }
    void _ad_disp_ok(const Event&) {}
    void _ad_disp_ng(const Event&) {}

private:
    void startHouseAds();
    void startSceneController();
    void storeFirstRunDefaults();
    void applySoundSetting();
    void callSceneChange(std::optional<SceneId> previous, SceneId next);

    // Each service comes after all that it uses, so the scenes are the first to go.
    const Platform platform_;
    const Settings settings_;
    bool chudanFlg_ = false;
    bool started_ = false;

    SaveStores stores_;
    MySqlLite& so_;
    const DisplaySetUp display_;

    MyClickManager myClickManager_;
    ButtonManager buttonManager_;
    SoundMaster soundMaster_;
    SoundMaster_capsule soundMaster_capsule_;

    Pro pro_;
    SituationCustomPro situationCustomPro_;
    StatesManager stm_;
    BitmapDataMaster bitmapDataMaster_;

    const ServiceContext context_;
    TamselManager tamsel_;
    AdManager adManager_;
    VideoRewardsPlus videoRewards_;
    MyDB myDB_;

    Services services_;
    SceneController sceneController_;
    MainShori shori_;
    kv_splash splash_;
    Preloader preloader_;
};

}  // namespace trm
