#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/retrying_fetch.h"

namespace trm {

class VideoRewardsPlus;
struct DeviceFacts;

/// One video network's ids on this platform. What the server left out is "".
struct VideoNetworkIds {
    struct Set {
        std::string key;
        std::string zone;
        /// The network's share.
        std::string per;
    };
    Set rewarded;
    Set inter;
};

/// Fetches the video networks' ids from the app server, and hands them to the facade.
class VideoRewardID {
public:
    /// Sends the first request.
    VideoRewardID(VideoRewardsPlus& facade, const ServiceContext& context);

    /// After a resume.
    void _fukki() { fetch_.resume(); }

    /// The ids of each network for such a device. Nothing when the reply is not URL-encoded variables.
    static std::optional<std::map<std::string, VideoNetworkIds>> read(const std::string& reply,
                                                                      const DeviceFacts& device);

private:
    RetryingFetch fetch_;
};

}  // namespace trm
