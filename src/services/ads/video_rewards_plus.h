#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/lifetime.h"
#include "services/ads/video_reward_id.h"

namespace trm {

class AdManager;
class TamselAdManager;

/// The rewarded video as the hint pop-ups see it.
class VideoRewardsPlus {
public:
    enum Priority { PriorityVungleNum = 1, PriorityMaioNum, PriorityNendNum, PriorityAdmobNum };
    static constexpr int VIDEO_LENGTH = 4;

    /// What the app server says of one network's unit.
    struct Unit {
        bool use = false;
        int priority_per = -1;
        std::string zone;
    };

    VideoRewardsPlus(const ServiceContext& context, TamselAdManager& ads, AdManager& adManager)
        : context_(context), ads_(ads), adManager_(adManager) {}

    /// Starts the fetch of the video networks' ids. Answers whether a network of our own is set up, and none ever is.
    bool create();

    /// Starts a load when it answers false.
    bool isAdAvailable();
    /// False when no video is ready. Otherwise `viewed` runs when the video closes, or `failed` when it cannot be
    /// shown: once, and only while `owner` lives. A pop-up passes its `lifetime()`.
    bool playAd(const std::string& label, std::function<void(bool rewarded)> viewed, const Lifetime& owner,
                std::function<void()> failed = {});
    bool playAd_Inter(const std::string& label, std::function<void(bool rewarded)> viewed, const Lifetime& owner,
                      std::function<void()> failed = {});
    /// There are no video interstitials.
    bool isAdAvailable_Inter() const { return false; }

    /// These tell of a network of our own. The publisher's video does not count.
    bool inPlayingVideo() const { return false; }
    bool isVideoPlaying() const { return false; }
    bool isVideoFinished() const { return _isVideoFinished; }
    void onAdFinished();
    void _all_event_cancel();

    void createVungle(const VideoNetworkIds&) {}
    void createMaio(const VideoNetworkIds&) {}
    void createNend(const VideoNetworkIds&) {}
    void createAdmob(const VideoNetworkIds& ids);

    /// Null before create().
    std::unique_ptr<VideoRewardID> videoNG;
    /// Makes every video unavailable.
    bool isTestMode = false;
    Unit admob;
    Unit admob_inter;

private:
    const ServiceContext& context_;
    TamselAdManager& ads_;
    AdManager& adManager_;
    bool _isVideoFinished = false;
};

}  // namespace trm
