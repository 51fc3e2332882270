#pragma once

#include <vector>

#include "data/bitmap_data_master.h"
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
    /// Draws the first seal's picture ahead, so that the frame in which the icon starts need not.
    void prepare(const std::vector<int>& newSeals) const;

private:
    BitmapDataMaster::Shared pictureOf(int seal) const;
    void call_complete();

    const Services& services_;
    Clip& icon_;
    Bitmap& bitmap_;
    int collectionNum_ = 0;
    Lifetime lifetime_;
};

}  // namespace trm
