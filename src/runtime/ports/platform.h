#pragma once

namespace trm {

class Audio;
class Device;
class Runtime;

/// All that the game is given of the machine. Drawing, the clock and randomness come with the runtime.
///
/// What it refers to outlives the game.
struct Platform {
    Runtime& runtime;
    Audio& audio;
    Device& device;
};

}  // namespace trm
