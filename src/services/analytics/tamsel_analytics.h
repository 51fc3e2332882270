#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/reporting_sdks.h"
#include "services/analytics/static_string_key.h"
#include "services/service_context.h"

namespace trm {

class AnalyticsShareExtension;
class TamselAdvert;

/// The targets of TamselAnalytics::Event().
enum class TamselEventType { GA = 1, ADJUST, TAMSL, UMENG, REYUN };

/// The one place through which the game reports, and the two milestones that are reported once in an installation.
/// The attribution tokens are settings.
class TamselAnalytics {
public:
    TamselAnalytics(const ServiceContext& context, TamselAdvert& advert, AnalyticsShareExtension& share);

    /// Starts the SDKs, and checks the launch day.
    void Init();

    /// A named event: the name and the parts that are not empty, joined by "_".
    void Umeng_Event(const std::string& name, const std::string& a = "", const std::string& b = "",
                     const std::string& c = "");
    /// An attribution event.
    void Adjust_Event(const std::string& token);
    /// An entry of the publisher's event log.
    void Tamsel_Event(const std::string& sort, const std::string& a, const std::string& b,
                      const std::string& extra = "");
    /// The second analytics SDK is not part of this game.
    void Reyun_Event(std::string_view) {}
    /// A design event of the game-analytics SDK, if that has started.
    void designEvent(const std::string& name) { gameAnalytics_.designEvent(name); }
    void Event(TamselEventType type, const std::string& a, const std::string& b = "", const std::string& c = "",
               const std::string& d = "");

    void ReviewAdjustTrace();
    void PadOrIphoneEvent();
    /// Reports a launch on the day after the first launch day.
    void check2UploadLoginTwoDays();
    /// Counts one full-screen ad, and reports the seventh.
    void check2UploadAllAdsTimes();

private:
    int stored(const std::string& name) const;
    void store(const std::string& name, int value) const;

    const ServiceContext& context_;
    TamselAdvert& advert_;
    AnalyticsShareExtension& share_;
    AttributionSdk attribution_;
    GameAnalyticsSdk gameAnalytics_;
    int allAdsCountLocal = 0;
    bool hasUploadAllAdsDataFlg = false;
};

}  // namespace trm
