/*
 * Shows the first of the new seals in a result's icon. start() sets the picture and runs the icon,
 * whose call_complete then brings in the badge and the mark.
 */
#include "play/collection_get_icon.h"

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace trm {

CollectionGetIcon::CollectionGetIcon(const Services& services, Clip& icon)
    : services_(services), icon_(icon), bitmap_(icon.clip("_in._in").emplace<Bitmap>()) {
    icon.onCall("call_complete", lifetime_.guard([this] { call_complete(); }));
}

void CollectionGetIcon::start(const std::vector<int>& newSeals) {
    collectionNum_ = int(newSeals.size());
    if (newSeals.empty()) return;
    bitmap_.setPicture(pictureOf(newSeals.front()));
    // Badge and mark are held at their first frames, as call_complete() starts them only after the
    // icon.
    icon_.clip("num_badge").gotoAndStop(1);
    icon_.clip("new_mark").gotoAndStop(1);
    icon_.start();
}

void CollectionGetIcon::prepare(const std::vector<int>& newSeals) const {
    // The picture itself is dropped: the call is made for the work it does ahead, and start() asks
    // for the same one again.
    if (!newSeals.empty()) pictureOf(newSeals.front());
}

BitmapDataMaster::Shared CollectionGetIcon::pictureOf(int seal) const {
    const Pro& pro = services_.pro;
    return services_.bitmapDataMaster.getSealImg(pro.getCollectionSituationNo(seal),
                                                 pro.getCollectionSituationIndex(seal));
}

void CollectionGetIcon::call_complete() {
    icon_.setInputEnabled(true);
    // One seal gets the mark alone; three get the mark and a badge with "3".
    if (collectionNum_ >= 2) {
        icon_.text("num_badge._in.no_text").setText(std::to_string(collectionNum_));
        icon_.clip("num_badge").start();
    }
    icon_.clip("new_mark").start();
}

}  // namespace trm
