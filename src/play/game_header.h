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
    /// From wherever it stands: it gathers speed as it goes, and is out, past its parked place, in as many frames as
    /// steps of 12 would take it there.
    void slideOut();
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
    /// The slide out: where it began, how far it goes, and in how many frames, of which how many are done.
    double outFrom_ = 0;
    int outFrames_ = 0;
    int outDone_ = 0;
    Lifetime lifetime_;
};

}  // namespace trm
