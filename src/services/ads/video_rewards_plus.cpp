/*
 * Passes the rewarded-video calls of the hint pop-ups on to the publisher's ad manager, which
 * plays the video. create() starts a separate fetch of network ids, and createAdmob() keeps units
 * from such ids, but playback here does not consult them.
 */
#include "services/ads/video_rewards_plus.h"

#include "runtime/trace.h"
#include "services/ads/ad_manager.h"
#include "services/ads/tamsel_ad_manager.h"
#include "services/extension.h"

namespace trm {

bool VideoRewardsPlus::create() {
    videoNG = std::make_unique<VideoRewardID>(*this, context_);
    return false;
}

bool VideoRewardsPlus::isAdAvailable() {
    return !isTestMode && ads_.isVideoReady();
}

bool VideoRewardsPlus::playAd(const std::string& label, std::function<void(bool)> viewed, const Lifetime& owner,
                              std::function<void()> failed) {
    return ads_.PlayVideo(label, std::move(viewed), owner, std::move(failed));
}

bool VideoRewardsPlus::playAd_Inter(const std::string& label, std::function<void(bool)> viewed, const Lifetime& owner,
                                    std::function<void()> failed) {
    return playAd(label, std::move(viewed), owner, std::move(failed));
}

// The flag is set before _videoEnd() runs, so whatever that calls already sees isVideoFinished()
// as true.
void VideoRewardsPlus::onAdFinished() {
    _isVideoFinished = true;
    adManager_._videoEnd();
}

void VideoRewardsPlus::_all_event_cancel() {
    trace("VideoRewardsPlus: no events to cancel");
}

void VideoRewardsPlus::createAdmob(const VideoNetworkIds& ids) {
    // An empty key leaves the unit as it was. A key with per "30" and zone "z" gives {true, 30,
    // "z"}.
    const auto take = [](Unit& unit, const VideoNetworkIds::Set& set) {
        if (!set.key.empty()) unit = {true, toInteger(set.per), set.zone};
    };
    take(admob, ids.rewarded);
    take(admob_inter, ids.inter);
}

}  // namespace trm
