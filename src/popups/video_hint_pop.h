#pragma once

#include "popups/ad_movie_fail_pop.h"
#include "popups/hint_reward_kakunin_pop.h"
#include "shell/services.h"

namespace trm {

/// What the stage's and the seals' hint pop-ups share: a close button, and a rewarded video with its confirmation and
/// its failure notice.
class VideoHintPop : public TimelinePopUp {
public:
    void _init() override;
    void _open() override;
    /// Shows what is unlocked.
    virtual void _reload() = 0;

protected:
    VideoHintPop(const Services& services, std::string_view symbol);

    /// Opens the confirmation, whose OK shows the video.
    void askForVideo() { kakuninPop_._open(); }
    /// Plays a video, or opens the notice when there is none.
    void ShowVideo();
    /// The video has been watched to its reward.
    virtual void unlock() = 0;

    const Services& services_;

private:
    void onAdViewed(bool rewarded);

    HintRewardKakuninPop kakuninPop_;
    AdMovieFailPop failPop_;
    Connection confirmed_;
};

}  // namespace trm
