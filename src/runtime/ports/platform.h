#pragma once

namespace trm {

class Audio;
class Device;
class Extensions;
class Http;
class PushService;
class Runtime;
class SmallFiles;
class WebViews;

/// All that the game is given of the machine. Drawing, the clock and randomness come with the runtime.
///
/// What it refers to outlives the game.
struct Platform {
    Runtime& runtime;
    Audio& audio;
    Device& device;
    Http& http;
    WebViews& webViews;
    SmallFiles& smallFiles;
    Extensions& extensions;
    PushService& push;
};

}  // namespace trm
