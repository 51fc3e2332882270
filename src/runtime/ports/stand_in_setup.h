#pragma once

#include <string>

#include "runtime/geometry.h"
#include "runtime/ports/ad_fill.h"

namespace trm {

/// What a game tells a platform that has only stand-ins for the native extensions.
struct StandInSetup {
    /// An extension with an empty id does not exist.
    struct Ids {
        std::string ads;
        std::string analytics;
        std::string attribution;
        std::string gameAnalytics;
        std::string shareAndroid;
        std::string shareIos;
    } ids;

    struct Ads {
        AdFill fill = AdFill::none;
        /// Full-screen clips, in design units. A tap on their `close_btn` closes them; the video earns its reward by
        /// reaching `call call_endVideo`.
        std::string video;
        std::string interstitial;
        /// Clips with a `clip` rectangle, which is their size.
        std::string banner;
        std::string native;
        /// Where the native ad goes, in design units, when the call names no place.
        Rect nativeArea;
    } ads;
};

}  // namespace trm
