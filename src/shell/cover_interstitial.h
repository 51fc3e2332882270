#pragma once

#include "runtime/runtime.h"
#include "shell/services.h"

namespace trm {

class Loading;

/// The interstitial that may come while the loading cover is closed.
class CoverInterstitial {
public:
    CoverInterstitial(Services& services, Loading& cover);

    /// For the scene change under way, if the publisher's ad is loaded.
    void plan();
    void cancel();
    bool planned() const { return planned_; }
    /// Asked once a frame, when the cover is otherwise ready to open. It lets the notice be read, makes its one attempt
    /// to show the ad, and answers true for as long as the cover has to stay closed.
    bool holdsCover();

    /// Closes the cover, shows an interstitial and opens the cover again, with no change of scene.
    void showNow();

private:
    void arm(int framesOfNotice);
    bool show();
    void stepAlone();

    Services& services_;
    Loading& cover_;
    bool planned_ = false;
    bool attempted_ = false;
    int framesOfNotice_ = 0;
    FrameListener alone_;
    Lifetime lifetime_;
};

}  // namespace trm
