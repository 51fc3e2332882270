/*
 * Leads from the question to the reward: an OK closes the confirmation and plays a video or opens
 * the failure notice, and a rewarded view calls the subclass's unlock and then _reload.
 */
#include "popups/video_hint_pop.h"

#include "services/ads/video_rewards_plus.h"

namespace trm {

VideoHintPop::VideoHintPop(const Services& services, std::string_view symbol)
    : TimelinePopUp(services, symbol), services_(services), kakuninPop_(services), failPop_(services) {
    stayActiveWhileClosing();
    addInnerPopUp(kakuninPop_);
    addInnerPopUp(failPop_);
}

void VideoHintPop::_init() {
    TimelinePopUp::_init();
    addCloseButton("_in.close_btn", {.trigger = PointerType::press});
    confirmed_ = kakuninPop_.on(HintRewardKakuninPop::EVENT_OK, [this] { ShowVideo(); });
}

void VideoHintPop::_open() {
    TimelinePopUp::_open();
    _reload();
}

void VideoHintPop::ShowVideo() {
    // A subclass may call this without asking first, so the confirmation may not be open.
    if (kakuninPop_._isActive()) kakuninPop_._close();
    if (!services_.videoRewards.isAdAvailable()) return failPop_._open();
    services_.videoRewards.playAd("", std::bind_front(&VideoHintPop::onAdViewed, this), lifetime());
}

void VideoHintPop::onAdViewed(bool rewarded) {
    // Without the reward nothing is unlocked or redrawn.
    if (!rewarded) return;
    unlock();
    _reload();
}

}  // namespace trm
