/*
 * Keeps the loading cover closed around an interstitial. plan() and showNow() arm a single
 * attempt, and holdsCover() counts down the notice and then makes it. showNow() has no scene
 * change to drive it, so it subscribes a frame listener that runs stepAlone() until the cover may
 * open.
 */
#include "shell/cover_interstitial.h"

#include "services/ads/ad_manager.h"
#include "services/ads/tamsel_ad_manager.h"
#include "services/ads/video_rewards_plus.h"
#include "shell/loading.h"

namespace trm {

CoverInterstitial::CoverInterstitial(Services& services, Loading& cover)
    : services_(services), cover_(cover), alone_(services.runtime, [this] { stepAlone(); }) {}

void CoverInterstitial::plan() {
    // At 24 frames per second, 24 / 2.5 is 9.6, rounded up to 10, which makes 11 frames of notice.
    if (services_.tamselAdManager.isIntersitialReadyL1()) arm(1 + int(std::ceil(services_.fps / 2.5)));
}

void CoverInterstitial::cancel() {
    planned_ = false;
    alone_.unsubscribe();
}

void CoverInterstitial::arm(int framesOfNotice) {
    planned_ = true;
    attempted_ = false;
    framesOfNotice_ = framesOfNotice;
}

bool CoverInterstitial::holdsCover() {
    if (services_.adManager._is_disp_interAdMC() || services_.videoRewards.isVideoPlaying()) return true;
    if (!planned_ || attempted_) return false;
    // With a notice of 11, eleven calls answer true here and the twelfth makes the attempt.
    if (framesOfNotice_-- > 0) return true;
    // Set before the attempt, so a failed one is not repeated in the next frame and the cover can
    // open.
    attempted_ = true;
    return show();
}

bool CoverInterstitial::show() {
    AdManager& ads = services_.adManager;
    const bool publishers = services_.tamselAdManager.showIntersitial(lifetime_.guard([this, &ads] {
        planned_ = false;
        ads.markInterstitial();
        ads.wrapCallInterFunctionEnd();
    }));
    // The ad manager's own interstitial is started only when the publisher's was not shown.
    if (!publishers && !ads._start_interAdMC()) return false;
    ads.markInterstitial();
    ads.warapCallInterFunctionStart(
        publishers, cover_.onDisplay() ? AdManager::INTER_SCENE_COVERED : AdManager::INTER_SCENE_UNCOVERED);
    return true;
}

void CoverInterstitial::showNow() {
    const AdManager& ads = services_.adManager;
    if (cover_.onDisplay() || ads._is_disp_interAdMC()) return;
    if (!services_.videoRewards.isAdAvailable_Inter() && !ads.sinsaCheck()) return;
    // At 24 frames per second this is 20 - 1 = 19 frames.
    arm(int(std::ceil(services_.fps / 1.2)) - 1);
    cover_.close(true);
    alone_.subscribe();
}

void CoverInterstitial::stepAlone() {
    // Leaving here also pauses the countdown, so no notice is used up during a suspension or
    // before the cover has closed.
    if (services_.chudanFlg || !cover_.hasClosed()) return;
    if (cover_.isPlaying()) cover_.hold();
    if (holdsCover()) return;
    cover_.open();
    cancel();
}

}  // namespace trm
