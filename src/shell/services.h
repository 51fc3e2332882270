#pragma once

#include <string>
#include <string_view>

#include "framework/pop_up_context.h"

namespace trm {

class Ad;
class AdManager;
class BitmapDataMaster;
class ButtonManager;
class Device;
class MyClickManager;
class MySqlLite;
class Pro;
class Runtime;
class SceneController;
class SituationCustomPro;
class SoundMaster;
class SoundMaster_capsule;
class StatesManager;
class TamselAdManager;
class TamselAnalytics;
class TamselTool;
class VideoRewardsPlus;
struct Settings;

/// The root's handles, passed down to every scene. The root owns what they refer to, and it outlives all scenes.
/// Include the header of each service that you call.
struct Services {
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    /// The lightness of a pressed object: it keeps its look.
    static constexpr double BUTTON_DOWN_MEIDO = 0;
    static constexpr std::string_view appPrefix = "trm";
    static constexpr std::string_view appName = "テルミカ";

    Runtime& runtime;
    Device& device;
    const Settings& settings;

    /// The settings store.
    MySqlLite& so;
    Pro& pro;
    SituationCustomPro& situationCustomPro;
    StatesManager& stm;
    BitmapDataMaster& bitmapDataMaster;

    SceneController& sceneController;
    MyClickManager& myClickManager;
    ButtonManager& buttonManager;
    SoundMaster& soundMaster;
    SoundMaster_capsule& soundMaster_capsule;

    AdManager& adManager;
    Ad& ad_footer;
    Ad& ad_rectan_600;
    VideoRewardsPlus& videoRewards;
    TamselAdManager& tamselAdManager;
    TamselAnalytics& tamselAnalytics;
    TamselTool& tamselTool;

    /// True while the application is suspended.
    bool& chudanFlg;
    /// The frame rate while the game runs.
    int fps = 24;
    /// The visible area, in design units.
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;
    /// Its top left corner: 0 or less. What is anchored to an edge of the screen moves by these.
    int stdX = 0;
    int stdY = 0;
    /// The application's version number.
    std::string vNo;
    /// Appended to every share text.
    std::string shareTextBase;

    operator PopUpContext() const { return {runtime, buttonManager, soundMaster_capsule, fps}; }
};

}  // namespace trm
