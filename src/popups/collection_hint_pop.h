#pragma once

#include "popups/video_hint_pop.h"

namespace trm {

/// Tells how to earn a seal that is still locked, once a video has unlocked its hint.
class CollectionHintPop final : public VideoHintPop {
public:
    explicit CollectionHintPop(const Services& services);

    /// The seal for the next opening.
    void setCollectionNo(int seal) { collectionNo_ = seal; }

    void _init() override;
    void _reload() override;

private:
    void unlock() override;

    int collectionNo_ = 0;
};

}  // namespace trm
