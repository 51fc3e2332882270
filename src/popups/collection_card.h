#pragma once

#include <string>

#include "shell/services.h"

namespace trm {

class Bitmap;
class Clip;

/// "No.001" for seal 0.
std::string sealNumberText(int seal);

/// Fills a card of the seal viewer with a seal's number, title and picture.
class CollectionCard {
public:
    CollectionCard(const Services& services, Clip& card);

    void _set(int seal);
    /// -1 before the first seal.
    int getNumber() const { return myNumber_; }
    Clip& clip() const { return card_; }

private:
    const Services& services_;
    Clip& card_;
    Bitmap& picture_;
    int myNumber_ = -1;
};

}  // namespace trm
