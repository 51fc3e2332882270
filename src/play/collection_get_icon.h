#pragma once

#include <vector>

#include "runtime/lifetime.h"
#include "shell/services.h"

namespace trm {

class Bitmap;
class Clip;

/// Drives a result's icon of the seals that the play has newly earned: the first one's picture, and their number.
class CollectionGetIcon {
public:
    CollectionGetIcon(const Services& services, Clip& icon);

    /// Without a new seal the icon stays hidden.
    void start(const std::vector<int>& newSeals);

private:
    void call_complete();

    const Services& services_;
    Clip& icon_;
    Bitmap& bitmap_;
    int collectionNum_ = 0;
    Lifetime lifetime_;
};

}  // namespace trm
