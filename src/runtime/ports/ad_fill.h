#pragma once

namespace trm {

/// What the stand-in for the ad network has to show: nothing, rewarded videos only, or every kind of ad.
enum class AdFill { none, video, all };

}  // namespace trm
