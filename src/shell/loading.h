#pragma once

#include "runtime/clip.h"
#include "shell/rehearsal.h"

namespace trm {

/// The loading cover. It takes every touch while it is on the display, and takes itself off once it has opened.
class Loading final : public Clip {
public:
    explicit Loading(Runtime& runtime);

    /// Comes in front of everything and starts to close, with the notice of an interstitial or else the hero's shadow.
    void close(bool interstitialNotice);
    /// Nothing of the scene shows any more.
    bool hasClosed() const { return currentFrame() >= FRAME_CLOSED; }
    /// Comes to the front again, and stays closed.
    void hold();
    /// The same, and until it opens the new scene behind it is only rehearsed.
    void holdOver(const Container& scene);
    void open();
    bool onDisplay() const { return parent() != nullptr; }

private:
    static constexpr int FRAME_CLOSED = 10;
    static constexpr int FRAME_HELD = 11;

    std::optional<Rehearsal> rehearsal_;
};

}  // namespace trm
