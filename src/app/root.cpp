/*
 * Wires all services together and runs the start-up. The initializers build the services, the
 * constructor's body configures ads, scenes, save defaults and sound, and the splash goes on the
 * display last. The master data and the progress wait for _start(), which the scene controller
 * calls back through firstLoad. Later the controller reports each scene change to
 * callSceneChange(), which decides whether an interstitial may be shown.
 */
#include "app/root.h"

#include <utility>

#include "app/scenes.h"
#include "runtime/ports/device.h"
#include "runtime/trace.h"
#include "services/ads/inter_ad_mc.h"

namespace trm {
namespace {

// Names the local save, and is also handed to the ad manager and to the install record.
const std::string kAppPrefix(Services::appPrefix);

// The callback keeps the bare pointer, so `moment` must outlive it; both callers pass string
// literals.
AdManager::InterCallback tracingInterstitial(const char* moment) {
    return [moment](bool isVideo, int kind) {
        trace(isVideo ? "動画" : "通常の", "インタースティシャル再生", moment, " 区分＝", kind);
    };
}

}  // namespace

// Members are built in the order of their declaration in the class, not of this list. services_
// takes sceneController_ before that is built, so until then it may only be bound, not used.
// Filling services_ also calls adManager_ for the footer and the rectangle, so adManager_ must
// already be complete.
Main::Main(const Platform& platform, Settings settings)
    : platform_(platform),
      settings_(std::move(settings)),
      stores_(platform.runtime, platform.device),
      so_(stores_.getLocal(kAppPrefix)),
      display_(MainShori::_constract(platform)),
      myClickManager_(platform.runtime, Services::BUTTON_DOWN_MEIDO),
      buttonManager_(myClickManager_),
      soundMaster_(
          platform.runtime, platform.audio, [this] { return chudanFlg_; }, [this] { return so_.getInt("soundNg"); }),
      soundMaster_capsule_(soundMaster_),
      pro_(platform.runtime.library()),
      situationCustomPro_(platform.runtime.library()),
      stm_(stores_, pro_),
      bitmapDataMaster_(platform.runtime, pro_),
      context_{.runtime = platform.runtime,
               .platform = platform_,
               .settings = settings_,
               .so = so_,
               .soundMaster = soundMaster_,
               .myClickManager = myClickManager_,
               .chudanFlg = chudanFlg_,
               .fps = display_.fps,
               .displayWidth = display_.displayWidth,
               .displayHeight = display_.displayHeight},
      tamsel_(context_),
      adManager_(context_, tamsel_.adManager, settings_.maker.domain, settings_.maker.appID, kAppPrefix, display_.vNo),
      videoRewards_(context_, tamsel_.adManager, adManager_),
      myDB_(context_),
      services_{.runtime = platform.runtime,
                .device = platform.device,
                .settings = settings_,
                .so = so_,
                .pro = pro_,
                .situationCustomPro = situationCustomPro_,
                .stm = stm_,
                .bitmapDataMaster = bitmapDataMaster_,
                .sceneController = sceneController_,
                .myClickManager = myClickManager_,
                .buttonManager = buttonManager_,
                .soundMaster = soundMaster_,
                .soundMaster_capsule = soundMaster_capsule_,
                .adManager = adManager_,
                .ad_footer = adManager_.addFotter(),
                .ad_rectan_600 = adManager_.addRectangle(600),
                .videoRewards = videoRewards_,
                .tamselAdManager = tamsel_.adManager,
                .tamselAnalytics = tamsel_.analytics,
                .tamselTool = tamsel_.tool,
                .chudanFlg = chudanFlg_,
                .fps = display_.fps,
                .displayWidth = display_.displayWidth,
                .displayHeight = display_.displayHeight,
                .stdX = display_.stdX,
                .stdY = display_.stdY,
                .vNo = display_.vNo},
      sceneController_(services_, context_,
                       {.callChangeFunction = [this](auto previous, auto next) { callSceneChange(previous, next); },
                        .firstLoad = [this] { _start(); }}),
      shori_(services_, platform.audio),
      splash_(services_),
      preloader_(platform.runtime) {
    startHouseAds();
    startSceneController();
    videoRewards_.create();
    storeFirstRunDefaults();
    // Follows the defaults because on a first run they have only just stored soundNg as 0; without
    // that entry the sound would be off.
    applySoundSetting();
    // startHouseAds() tests the same value, so it has to run before _install() is given the save.
    if (so_.getInt("install") == 0) {
        myDB_._install(settings_.maker.domain, kAppPrefix, so_, platform.device.facts().isIos() ? 1 : 2);
    }
    tamsel_.Init();
    tamsel_.analytics.Tamsel_Event("Basic", "pre_start", "pre_start");
    tamsel_.advert.setMain({});

    platform.runtime.root().add(splash_);
    splash_._start();
}

void Main::_start() {
    // The flag is set before the work starts, so a repeated or nested call returns at once.
    if (std::exchange(started_, true)) return;
    // The tables come first: stm_ was built on pro_ and is initialised from here only after them.
    pro_._init(situationCustomPro_);
    stm_._init();
    buttonManager_._init();
}

void Main::startHouseAds() {
    // These callbacks reach shori_, which is built after adManager_. They can therefore be set
    // only here, when every member exists.
    adManager_.lifeCycle = {.setChudanSystemFlg = [this](bool on) { shori_.chudanSystemFlg = on; },
                            .chudan = [this] { shori_._chudan(); },
                            .active = [this] { shori_._active(); }};
    adManager_.useJishaZengamen();
    adManager_.useJishaWall("JishaBackground", "JishaCloseBtn", "JishaTitle");
    adManager_.useInterAdMC(tracingInterstitial("開始"), tracingInterstitial("終了"));
    // Until an install is recorded, useMovieInter is set to 1 and written out; later starts keep
    // whatever the save holds.
    if (so_.getInt("install") == 0) {
        so_.data["useMovieInter"] = 1;
        so_.flush();
    }
    adManager_.interAdMC->setHouchiDispSec(60);
    adManager_.interAdMC->setHouchiOn(true);
    adManager_.interAdMC->setChudanFukkiOn(true);
}

void Main::startSceneController() {
    sceneController_.set_fps_ok_per(80);
    sceneController_.set_fps_ok_sec(1);
    // The player has already waited for the splash.
    sceneController_.onetime_set_fps_ok_per(60);
    sceneController_.onetime_set_fps_ok_sec(0.1);
    // Reaches this same controller through services_, so both must be built by now.
    registerScenes(services_);
}

void Main::storeFirstRunDefaults() {
    // "ini" marks the defaults as stored. Later starts return here, so the player's own soundNg is
    // not reset to 0.
    if (so_.getInt("ini") != 0) return;
    so_.data["ini"] = 1;
    for (const char* key : {"op", "ed", "review", "soundNg", "ad_start"}) so_.data[key] = 0;
    so_.flush();
}

void Main::applySoundSetting() {
    // A setting that has been lost is not a stored 0: the game then starts in silence.
    const auto stored = so_.data.find("soundNg");
    // The entry is looked up directly because getInt() gives 0 for a missing key too, which the
    // first-run tests rely on. Any stored value but 0 also turns both volumes off.
    if (stored != so_.data.end() && stored->second.toNumber() == 0) {
        soundMaster_.volOnBGM();
        soundMaster_.volOnSE();
    } else {
        soundMaster_.volOffBGM();
        soundMaster_.volOffSE();
    }
}

void Main::callSceneChange(std::optional<SceneId> previous, SceneId next) {
    trace("since the last interstitial: ", adManager_.getLastInterSec(), " s, ", adManager_.getLastInterChangeCnt(),
          " scene changes");
    // An empty `previous` equals no scene, and the next line returns for it anyway.
    const auto involves = [&](SceneId id) { return previous == id || next == id; };
    if (!previous || involves(SceneId::TitleScene) || involves(SceneId::CollectionScene)) return;
    // Entering a stage from the selection stays free of interstitials, while the way back, from
    // game to selection, goes on to the call below.
    if (previous == SceneId::SelectScene && next == SceneId::GameScene) return;
    sceneController_.showInterSceneChange();
}

}  // namespace trm
