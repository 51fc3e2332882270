#include "play/result_pop.h"

#include "data/situation_custom_pro.h"
#include "data/states_manager.h"
#include "framework/frame_counter.h"
#include "services/ads/ad.h"
#include "services/ads/tamsel_ad_manager.h"

namespace trm {
namespace {

constexpr int kLeaveButtonsAfter = 2 * DEFALT_FPS;
constexpr int kDispCntMax = 3 * DEFALT_FPS;

}  // namespace

ResultPop::ResultPop(const Services& services, std::string_view symbol, Color dip)
    : PopUp(services, symbol, 0.5, 0), services_(services), icon_(services, clip("collectionGet_icon")), dip_(dip) {}

void ResultPop::_init() {
    PopUp::_init();
    gotoAndStop("FRAME_NO_AD");  // the usual layout is the one to rehearse behind the cover
    addLeaveButton("retry_btn", EVENT_RETRY);
    addLeaveButton("select_btn", EVENT_SELECT);
    addEventButton("collectionGet_icon", EVENT_COLLECTION, {.scale = 0.95});
}

void ResultPop::addLeaveButton(std::string_view path, std::string_view event) {
    addButton(path, [this, event] {
        dispatch(event);
        services_.tamselAdManager.showBanner();
    });
    revealAfter(kLeaveButtonsAfter, path);
}

void ResultPop::_open() {
    PopUp::_open();
    parent()->setScreenFiller(this);
    services_.tamselAdManager.hideBanner();
    adDispFlg_ = services_.tamselAdManager.isNativeReady();
    gotoAndStop(adDispFlg_ ? "FRAME_AD" : "FRAME_NO_AD");
    if (adDispFlg_) services_.ad_rectan_600._set_position(node("ad_rectan"));
    for (const Reveal& reveal : reveals_) reveal.button.hide();
    dispCnt_ = 0;
}

void ResultPop::call_opened() {
    PopUp::call_opened();
    showNativeAd();
    if (collectionNoReleased_) icon_.start(*collectionNoReleased_);
}

// It fades in by way of its own light (or gloom): the play goes into that colour, and the card comes out of it.
// Cross-faded, the card's figures would show through the play's, two heroes at once. The play is a still of the last
// frame, where the screen still holds it: the play as it was a moment ago, without drawing it all again.
void ResultPop::paintContent(Canvas& canvas, const Paint& paint) const {
    const double opacity = paint.color.alphaMultiplier;
    if (opacity >= 1) {
        behind_.reset();
        return PopUp::paintContent(canvas, {paint.matrix, {}});
    }
    const Matrix sceneToPixels = paint.matrix * matrix().inverted().value_or(Matrix{});
    if (opacity < 0.5) {
        if (!behind_) {
            // Closing, the last frame shows this.
            if (const Picture* shown = stat() == STAT_OPENING ? canvas.lastFrame() : nullptr) {
                behind_.emplace(*shown);  // shares the pixels: the screen's next painting copies them
            } else {
                drawWhatIsBehind(sceneToPixels);
            }
        }
        canvas.draw(*behind_, {});
    } else {
        behind_.reset();
        PopUp::paintContent(canvas, {paint.matrix, {}});
    }
    const double dip = opacity < 0.5 ? 2 * opacity : 2 - 2 * opacity;
    canvas.fill(runtime().screenArea(), dip_, {sceneToPixels, {.alphaMultiplier = dip}});
}

void ResultPop::drawWhatIsBehind(const Matrix& sceneToPixels) const {
    const Rect screen = sceneToPixels.map(runtime().screenArea());
    behind_.emplace(
        Rect{std::floor(screen.x), std::floor(screen.y), std::ceil(screen.width), std::ceil(screen.height)});
    const auto canvas = runtime().graphics().canvasOn(*behind_, false);
    for (const Node* sibling : parent()->children()) {
        if (sibling == this) break;
        sibling->paint(*canvas, {behind_->unitsToPixels() * sceneToPixels, {}});
    }
}

void ResultPop::toSaizenmen() {
    if (isOpen()) showNativeAd();
}

void ResultPop::showNativeAd() {
    if (!adDispFlg_) return;
    const Rect pixels = runtime().designToScreen().map(node("ad_rectan").globalBounds());
    services_.tamselAdManager.showNative(pixels.x, pixels.y, pixels.width, pixels.height);
}

void ResultPop::step() {
    if (!isOpen() || dispCnt_ == kDispCntMax) return;
    ++dispCnt_;
    for (const Reveal& reveal : reveals_) {
        if (reveal.dispCnt != dispCnt_) continue;
        reveal.button.show();
        reveal.button.start();
    }
}

int ResultPop::stage() const {
    return services_.situationCustomPro.transrateSituationCustomNo(services_.stm.states().situationNo);
}

}  // namespace trm
