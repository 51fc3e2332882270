/*
 * Writes a seal's number, title and picture into a card clip that must outlive this object. The
 * constructor adds one bitmap to the card's icon, and each _set() gives that bitmap a new picture.
 */
#include "popups/collection_card.h"

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "framework/my_util.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace trm {

std::string sealNumberText(int seal) {
    const int number = seal + 1;
    // Seal 41 reads No.042; from seal 999, which reads No.1000, the number needs no padding.
    return "No." + (number < 1000 ? MyUtil::formatZero(number, 3) : std::to_string(number));
}

CollectionCard::CollectionCard(const Services& services, Clip& card)
    : services_(services), card_(card), picture_(card.clip("icon").emplace<Bitmap>()) {}

void CollectionCard::_set(int seal) {
    const Pro& pro = services_.pro;
    myNumber_ = seal;
    card_.text("no_text").setText(sealNumberText(seal));
    card_.text("title_text").setText(pro.getCollectionTitle(seal));
    picture_.setPicture(services_.bitmapDataMaster.getSealImg(pro.getCollectionSituationNo(seal),
                                                              pro.getCollectionSituationIndex(seal), SealSize::full));
}

}  // namespace trm
