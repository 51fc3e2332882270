/*
 * Shows one seal of a list, slides to its neighbours and opens a share preview. turn() starts a
 * leaving and an arriving card while _reload() hides the centre card; step() counts moveCnt_ down
 * and brings the centre card back. Until then the same count refuses another turn.
 */
#include "popups/collection_pop.h"

#include <utility>

#include "data/pro.h"
#include "data/states_manager.h"
#include "popups/share_pop.h"
#include "services/ads/tamsel_ad_manager.h"

namespace trm {
namespace {

/// The ticks after a change during which the centre card hides.
constexpr int MOVE_CNT_MAX = 4;

}  // namespace

CollectionPop::CollectionPop(const Services& services)
    : PopUp(services, "ui/card/collection_pop", 0.3, 0.3),
      services_(services),
      card_(services, clip("card_mc")),
      toNext_{{services, clip("rightToCenter_mc._in")}, {services, clip("centerToLeft_mc._in")}},
      toPrev_{{services, clip("leftToCenter_mc._in")}, {services, clip("centerToRight_mc._in")}},
      sharePop_(std::make_unique<SharePop>(services)) {
    addInnerPopUp(*sharePop_);
}

// Defined here, where SharePop is a complete type, because deleting the owned pop-up needs that.
CollectionPop::~CollectionPop() = default;

void CollectionPop::_init() {
    PopUp::_init();
    addButton("haikei", [this] { _close(); }, {.trigger = PointerType::press, .scale = 1, .sound = std::nullopt});
    // Only notes the press. step() opens the preview, once however many of these buttons were
    // pressed since the last step.
    const auto share = [this] { shareBtnFlg_ = true; };
    for (const char* button : {"share_btn", "line_btn", "tw_btn"}) addButton(button, share);
    addButton("card_mc", share, {.scale = 0.97});
    // The steps also act during the fades.
    buttonManager().regist(
        node("next_btn"), [this] { turn(1, toNext_); }, PointerType::click, 0.9);
    buttonManager().regist(
        node("prev_btn"), [this] { turn(-1, toPrev_); }, PointerType::click, 0.9);
}

void CollectionPop::_open() {
    PopUp::_open();
    _reload();
    services_.tamselAdManager.hideNative();
}

// Gives -1 beyond either end of the list. With seals 3, 7 and 9 and 7 on show, 1 gives 9 and -1
// gives 3. A shown seal that is not in the list counts as standing just before it, so 1 gives the
// first seal.
int CollectionPop::neighbour(int places) const {
    const std::vector<int>& seals = collectionNoReleased_;
    const auto shown = std::ranges::find(seals, collectionNo_);
    const auto index = (shown == seals.end() ? -1 : shown - seals.begin()) + places;
    return index >= 0 && index < std::ssize(seals) ? seals[std::size_t(index)] : -1;
}

void CollectionPop::turn(int places, Slide& slide) {
    const int seal = neighbour(places);
    if (moveCnt_ > 0 || seal < 0) return;
    playSE(SOUND_ID::SYSTEM_BUTTON);
    collectionNo_ = seal;
    // The centre card still holds the old seal here, so this must come before _reload(), which
    // overwrites it.
    slide.leaving._set(card_.getNumber());
    slide.arriving._set(seal);
    for (const CollectionCard* card : {&slide.leaving, &slide.arriving}) {
        static_cast<Clip*>(card->clip().parent())->start();
    }
    _reload();
}

void CollectionPop::_reload() {
    card_._set(collectionNo_);
    card_.clip().hide();
    // One more than the hidden ticks, because step() counts down before it tests: from 5, the card
    // returns on the fifth step.
    moveCnt_ = MOVE_CNT_MAX + 1;
    node("next_btn").setVisible(services_.stm.isCollectionRelesed(neighbour(1)));
    node("prev_btn").setVisible(services_.stm.isCollectionRelesed(neighbour(-1)));
    // Sent last, so that a listener finds the new seal and the buttons already in place.
    dispatch(EVENT_RELOAD);
}

void CollectionPop::step() {
    if (moveCnt_ > 0 && --moveCnt_ == 0) card_.clip().show();
    if (std::exchange(shareBtnFlg_, false)) openSharePreview();
}

void CollectionPop::openSharePreview() {
    const Clip& card = card_.clip();
    // The preview gets a picture of its own, drawn from the centre card on white, so later turns
    // do not alter it.
    auto picture = std::make_shared<Picture>(card.localBounds(), runtime().pixelsPerUnit(), Color::rgb(0xffffff));
    runtime().drawInto(*picture, card);
    sharePop_->shareBd = std::move(picture);
    sharePop_->type = SharePop::TYPE_COLLECTION;
    sharePop_->shareText = "シール" + sealNumberText(collectionNo_) + " " +
                           services_.pro.getCollectionTitle(collectionNo_) + services_.shareTextBase;
    sharePop_->_open();
}

}  // namespace trm
