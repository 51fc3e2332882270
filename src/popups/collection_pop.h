#pragma once

#include <memory>
#include <vector>

#include "framework/pop_up.h"
#include "popups/collection_card.h"

namespace trm {

class SharePop;

/// The seal card viewer: shows one seal of a list as a card, steps through the list, and offers a share preview.
class CollectionPop final : public PopUp {
public:
    /// Sent after every change of card, the opening's included.
    static constexpr std::string_view EVENT_RELOAD = "EVENT_RELOAD";

    explicit CollectionPop(const Services& services);
    ~CollectionPop() override;

    /// The seal on show.
    int collectionNo() const { return collectionNo_; }
    /// Set both before an opening: the first seal to show, and the seals to step through.
    void setCollectionNo(int seal) { collectionNo_ = seal; }
    void setCollectionNoReleased(std::vector<int> seals) { collectionNoReleased_ = std::move(seals); }

    void _init() override;
    void _open() override;

private:
    /// The two cards that slide during a step, while the centre card hides.
    struct Slide {
        CollectionCard arriving;
        CollectionCard leaving;
    };

    void step() override;
    /// The seal that many places from the one on show, or -1.
    int neighbour(int places) const;
    void turn(int places, Slide& slide);
    void _reload();
    void openSharePreview();

    const Services& services_;
    CollectionCard card_;
    Slide toNext_;
    Slide toPrev_;
    std::unique_ptr<SharePop> sharePop_;
    int collectionNo_ = 0;
    std::vector<int> collectionNoReleased_;
    /// Ticks until the centre card shows again.
    int moveCnt_ = 0;
    bool shareBtnFlg_ = false;
};

}  // namespace trm
