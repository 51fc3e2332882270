#pragma once

#include <string>

#include "popups/sound_btn.h"

namespace trm {

class Pro;

/// "第１话" for play position 0, and "最终话" for the last.
std::string episodeLabel(const Pro& pro, int position);

/// Works the bar at the top of the play screen: a placed clip like "ui/play/header". It starts parked above the screen.
class GameHeader : public EventDispatcher {
public:
    static constexpr std::string_view EVENT_MENU = "EVENT_MENU";

    /// Names the episode at that play position, and wires the menu button and the sound switch.
    GameHeader(Services& services, Clip& bar, int position);
    /// Withdraws all of the bar's buttons.
    void _remove();

    void slideIn() { motion_ = Motion::in; }
    void slideOut() { motion_ = Motion::out; }
    /// Each is one frame of its slide, if that is under way. They are two because only the slide in waits in a pause.
    void stepIn();
    void stepOut();

private:
    enum class Motion { none, in, out };

    Services& services_;
    Clip& bar_;
    SoundBtn soundBtn_;
    const double restY_;
    Motion motion_ = Motion::none;
    Lifetime lifetime_;
};

}  // namespace trm
