#pragma once

#include "runtime/scheduler.h"
#include "services/ads/tamsel_ad_manager.h"
#include "services/ads/tamsel_advert.h"
#include "services/analytics/analytics_share_extension.h"
#include "services/analytics/tamsel_analytics.h"
#include "services/tamsel_tool.h"

namespace trm {

/// The publisher's whole layer. Making it calls no extension, so it can be made early; Init() starts it.
class TamselManager {
public:
    explicit TamselManager(const ServiceContext& context);

    /// Starts the tools and the analytics now, and the ads a second later. A second call does nothing.
    void Init();

    TamselAdvert advert;
    AnalyticsShareExtension analyticsShare;
    TamselAnalytics analytics;
    TamselTool tool;
    TamselAdManager adManager;

private:
    bool firstFlg = true;
    Timer adsStart_;
};

}  // namespace trm
