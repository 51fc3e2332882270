#pragma once

#include "runtime/clip.h"

namespace trm {

struct Services;

/// The stage's goal in a sentence, on a note that a tap pulls in from the right edge. It is hidden until _set().
class QuickhintPanel final : public Clip {
public:
    enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
    /// How far right of its open place the closed panel rests.
    static constexpr int DEFX_CLOSED = 520;

    QuickhintPanel(Services& services, int stageNo);

    /// Shows it closed.
    void _set(int openedX);
    /// Neither interrupts a slide.
    void _open();
    void _close();
    void play_loop();
    Stat stat() const { return stat_; }

private:
    void enter(Stat stat);

    Stat stat_ = STAT_CLOSED;
    int openedX_ = 0;
};

}  // namespace trm
