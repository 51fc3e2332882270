#pragma once

namespace trm {

class MyClickManager;
class MySqlLite;
class Runtime;
class SoundMaster;
struct Platform;
struct Settings;

/// What the services need of the application. They keep a reference to it, so the root holds it for the whole run.
struct ServiceContext {
    Runtime& runtime;
    const Platform& platform;
    const Settings& settings;
    /// The settings store.
    MySqlLite& so;
    SoundMaster& soundMaster;
    MyClickManager& myClickManager;
    /// True while the application is suspended.
    const bool& chudanFlg;
    /// The frame rate while the game runs.
    int fps = 24;
    /// The visible area, in design units.
    int displayWidth = 640;
    int displayHeight = 1120;
};

}  // namespace trm
