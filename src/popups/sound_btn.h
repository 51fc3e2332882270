#pragma once

#include "runtime/clip.h"

namespace trm {

struct Services;

/// The sound switch: a placed clip, such as the kit's `sound_button`, that shows and flips the stored setting.
class SoundBtn {
public:
    /// Shows the setting on the clip, which has the labels "FRAME_ON" and "FRAME_OFF".
    SoundBtn(Services& services, Clip& clip);

    /// Makes the clip a button that calls toggle().
    void regist();
    /// Clicks, switches music and effects, stores the setting and shows it.
    void toggle();
    /// Only changes the look.
    void update(bool on);
    bool soundOn() const;

private:
    Services& services_;
    Clip& clip_;
    Lifetime lifetime_;
};

}  // namespace trm
