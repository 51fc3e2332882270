#pragma once

#include "popups/video_hint_pop.h"

namespace trm {

/// A stage's hints, unlocked in order by one rewarded video each. Every opening asks for a video at once.
class HintPop final : public VideoHintPop {
public:
    explicit HintPop(const Services& services);

    /// The stage number. Set it before _init().
    void setSituationNo(int stage) { situationNo_ = stage; }

    void _init() override;
    void _open() override;
    void _reload() override;

private:
    void unlock() override;

    int situationNo_ = 0;
    int hintNum_ = 0;
    /// The hint that the next reward unlocks.
    int hintNo_ = 0;
};

}  // namespace trm
