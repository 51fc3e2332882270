/*
 * Counts idle frames and opens or closes the overlay, with dispFlg telling whether it is up.
 * Opening suspends the web-view ads and puts the publisher's native ad over a dummy in the frame;
 * the close button undoes both. Settings and counters live in AdManager, so they are shared with
 * its other users.
 */
#include "services/ads/inter_ad_mc.h"

#include "framework/my_click_manager.h"
#include "framework/sound/sound_master.h"
#include "services/ads/ad.h"
#include "services/ads/ad_manager.h"
#include "services/ads/tamsel_ad_manager.h"

namespace trm {

InterAdMC::InterAdMC(const ServiceContext& context, AdManager& manager, TamselAdManager& publisher)
    : Clip(context.runtime, "ui/ads/house_interstitial"),
      context_(context),
      adManager(manager),
      publisher_(publisher),
      frame_(context.runtime, [this] { play_loop(); }) {
    setName("interAdMC");
    hide();
    context.runtime.root().add(*this);
    frame_.subscribe();
}

InterAdMC::~InterAdMC() = default;

void InterAdMC::setHouchiOn(bool on) {
    adManager.houchiOn = on;
    // Only a request: play_loop() acts on it in its next unsuspended frame and restarts the idle
    // count.
    change_flg = on ? Change::listen : Change::off;
    if (!on) adManager.houchiFPSCntNow = 0;
}

bool InterAdMC::getHouchiOn() const {
    return adManager.houchiOn;
}

void InterAdMC::setChudanFukkiOn(bool on) {
    adManager.chudanFukkiOn = on;
}

bool InterAdMC::getChudanFukkiOn() const {
    return adManager.chudanFukkiOn;
}

bool InterAdMC::getSceneChangeOn() const {
    return adManager.sceneChangeOn;
}

void InterAdMC::setHouchiDispSec(int seconds) {
    // Seconds become frames: 60 s at 30 frames a second are 1800. With 0 the idle variant never
    // starts.
    adManager.houchiFPSCntMax = seconds * context_.fps;
}

void InterAdMC::clear() {
    adManager.markInterstitial();
}

void InterAdMC::play_loop() {
    if (context_.chudanFlg) return;
    int& idleFrames = adManager.houchiFPSCntNow;
    if (change_flg == Change::listen) listenForTouches();
    if (std::exchange(change_flg, Change::none) != Change::none) idleFrames = 0;

    if (dispFlg || adManager.houchiFPSCntMax == 0 || !adManager.houchiOn) return;
    if (++idleFrames >= adManager.houchiFPSCntMax && _start_houchi())
        adManager.warapCallInterFunctionStart(false, AdManager::INTER_HOUCHI);
}

void InterAdMC::listenForTouches() {
    MyClickManager& touches = context_.myClickManager;
    // The guard ties the handler to this clip's lifetime, so a touch after its destruction does
    // not reach it.
    const auto restart = lifetime().guard([this] { adManager.houchiFPSCntNow = 0; });
    // The root's own only: everything else on the display keeps its touches.
    touches.removeEventListener(runtime().root());
    touches.addEventListenerDown(runtime().root(), restart);
    touches.addEventListenerMove(runtime().root(), restart);
}

bool InterAdMC::_start() {
    houtiDisp = false;
    return open(false);
}

bool InterAdMC::_start_houchi() {
    // Reset before trying, so that a refused start waits a whole idle period instead of trying
    // again every frame.
    adManager.houchiFPSCntNow = 0;
    return open(true);
}

bool InterAdMC::open(bool idle) {
    // Called while open, it needs no page: it only switches the frame and the idle mark, and
    // returns at the exchange below.
    if (!dispFlg && !ad) return false;
    if (!dispFlg) ad->_reload_sec_over();
    // A web view would lie over the overlay.
    adManager._adChudanAll();
    houtiDisp = idle;
    gotoAndStop(idle ? 2 : 1);
    clip("hr").start();
    clip("haikei").start();
    if (std::exchange(dispFlg, true)) return true;

    show();
    runtime().root().add(*this);
    // The native ad is not part of the clip, so the dummy's bounds are converted from design to
    // screen units for it.
    const Rect area = runtime().designToScreen().map(node("ad_dummy").globalBounds());
    publisher_.showNative(area.x, area.y, area.width, area.height);
    // Removed first, so that repeated openings do not stack handlers and one tap closes once.
    context_.myClickManager.removeEventListener(node("close_btn"));
    context_.myClickManager.addEventListener(node("close_btn"), [this] { _tap(); });
    if (idle) context_.soundMaster.chudanBGM();
    return true;
}

// Leaves the native ad up and the other ads suspended; _stop_and_ad_active() deals with those. The
// flags are cleared before the end callback, which thus finds the overlay closed.
void InterAdMC::_stop() {
    if (!dispFlg) return;
    hide();
    if (ad) ad->_stop();
    dispFlg = houtiDisp = false;
    adManager.houchiFPSCntNow = 0;
    adManager.wrapCallInterFunctionEnd();
}

void InterAdMC::_stop_and_ad_active() {
    _stop();
    publisher_.hideNative();
    adManager._adActiveAll();
}

void InterAdMC::_tap() {
    // Only the idle variant paused the music. The test must come first, as _stop() clears
    // houtiDisp.
    if (houtiDisp) context_.soundMaster.rePlayBGM();
    _stop_and_ad_active();
}

bool InterAdMC::is_ad_conmplete() const {
    return ad && ad->is_conmplete();
}

}  // namespace trm
