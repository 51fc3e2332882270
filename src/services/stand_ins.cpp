#include "services/stand_ins.h"

#include "framework/settings.h"

namespace trm {

StandInSetup standInSetup(const Settings& settings) {
    const auto& ids = settings.extensions;
    return {.ids = {.ads = ids.ads,
                    .analytics = ids.analytics,
                    .attribution = ids.attribution,
                    .gameAnalytics = ids.gameAnalytics,
                    .shareAndroid = ids.shareAndroid,
                    .shareIos = ids.shareIos},
            .ads = {.fill = settings.ads.fill,
                    .video = "ui/ads/video",
                    .interstitial = "ui/ads/interstitial",
                    .banner = "ui/ads/banner",
                    .native = "ui/ads/native",
                    // iOS is told no rectangle. This one lies within the ad board of both results.
                    .nativeArea = {68, 490, 504, 420}}};
}

}  // namespace trm
