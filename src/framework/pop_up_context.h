#pragma once

namespace trm {

class ButtonManager;
class Runtime;
class SoundMaster_capsule;

/// What every pop-up needs of the root. The root's Services convert to it.
struct PopUpContext {
    Runtime& runtime;
    ButtonManager& buttonManager;
    SoundMaster_capsule& sound;
    /// Turns the seconds of a transition into frames.
    int fps = 24;
};

}  // namespace trm
