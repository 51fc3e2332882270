/*
 * Routes the game's events to the reporting targets and tracks two milestones across restarts.
 * Init() starts both SDKs before it checks the launch day, because that check may send an
 * attribution event. The milestones live in small local stores, one integer to a name, read and
 * written through stored() and store(). The ad count is also kept in memory, so Init() has to load
 * it before the first ad is counted.
 */
#include "services/analytics/tamsel_analytics.h"

#include <QDateTime>

#include "framework/settings.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "services/ads/tamsel_advert.h"
#include "services/analytics/analytics_share_extension.h"
#include "services/local_store.h"
#include "services/tamsel_tool.h"

namespace trm {
namespace {

using namespace StaticStringKey;

// Milliseconds in a day: 24 * 60 * 60 * 1000.
constexpr std::int64_t dayTime = 86'400'000;
constexpr int allAdsCountServer = 7;

// Names of local stores.
constexpr auto loginTwodaysKey = "login_two_days_count";
constexpr auto allAdsCountTimesKey = "all_ads_count_times";
constexpr auto allAdsCountUploadFlgKey = "all_ads_count_upload_flg";

// The state kept under loginTwodaysKey. It goes from 0 to 1 on the first launch day, then to 2 or
// -1 on the next day with a launch, and both of these are final.
enum LaunchDays { secondDayMissed = -1, noDayYet = 0, firstDaySeen = 1, secondDayReached = 2 };

// The day in the device's local time, as eight digits. It serves as the name of a store that marks
// a launch on that day.
std::string localDate(std::int64_t wallTime) {
    return QDateTime::fromMSecsSinceEpoch(wallTime).toString(u"yyyyMMdd").toStdString();
}

}  // namespace

TamselAnalytics::TamselAnalytics(const ServiceContext& context, TamselAdvert& advert, AnalyticsShareExtension& share)
    : context_(context), advert_(advert), share_(share), attribution_(context), gameAnalytics_(context) {}

void TamselAnalytics::Init() {
    attribution_.AdjustInit();
    gameAnalytics_.GAInit();
    // The cap holds the restored count at 7. If 7 was stored without the upload flag, the next ad
    // makes it 8, which still passes the >= test and is reported.
    allAdsCountLocal = std::min(stored(allAdsCountTimesKey), allAdsCountServer);
    hasUploadAllAdsDataFlg = stored(allAdsCountUploadFlgKey) > 0;
    check2UploadLoginTwoDays();
}

void TamselAnalytics::Umeng_Event(const std::string& name, const std::string& a, const std::string& b,
                                  const std::string& c) {
    // The name "stage" with the parts "", "3" and "" gives "stage_3".
    std::string event = name;
    for (const std::string& part : {a, b, c}) {
        if (!part.empty()) event += "_" + part;
    }
    share_.eventWithLabel(event, "");
}

void TamselAnalytics::Adjust_Event(const std::string& token) {
    TamselTool::Log("Adjust_Event");
    attribution_.trackEvent(token);
}

void TamselAnalytics::Tamsel_Event(const std::string& sort, const std::string& a, const std::string& b,
                                   const std::string& extra) {
    // `a` and `b` change places on the way: ("s", "x", "y") reaches the log as "s", "y", "x".
    advert_.tamselEventLog(sort, b, a, extra);
}

void TamselAnalytics::Event(TamselEventType type, const std::string& a, const std::string& b, const std::string& c,
                            const std::string& d) {
    switch (type) {
        // The four parts are joined without a separator into one token, so a whole token can be
        // given in `a` alone.
        case TamselEventType::ADJUST: return Adjust_Event(a + b + c + d);
        case TamselEventType::TAMSL: return Tamsel_Event(a, b, c, d);
        case TamselEventType::UMENG: return Umeng_Event(a, b, c, d);
        case TamselEventType::REYUN: return Reyun_Event(a);
        default: return TamselTool::Log("no events go to target " + std::to_string(int(type)));
    }
}

void TamselAnalytics::ReviewAdjustTrace() {
    Adjust_Event(context_.settings.analytics.FIRST_RATE_TOKEN);
    Reyun_Event(REYUN_FIRST_RATE_TOKEN);
}

void TamselAnalytics::PadOrIphoneEvent() {
    const Settings::Analytics& tokens = context_.settings.analytics;
    const bool tablet = share_.isIpad();
    Adjust_Event(tablet ? tokens.DEVICEINFO_IPAD_TOKEN : tokens.DEVICEINFO_IPHONE_TOKEN);
    Reyun_Event(tablet ? REYUN_IPAD_TOKEN : REYUN_IPHONE_TOKEN);
}

void TamselAnalytics::check2UploadLoginTwoDays() {
    const int count = stored(loginTwodaysKey);
    if (count == secondDayReached || count == secondDayMissed) return;
    const std::int64_t now = context_.runtime.clock().wallTime();
    // Today's mark is set by the first launch of the day, so later launches on the same day change
    // nothing.
    if (stored(localDate(now)) != 0) return;
    store(localDate(now), 1);

    // `count` still holds the value read at the top, so on the first day the state becomes 1 and
    // the next line returns.
    if (count == noDayYet) store(loginTwodaysKey, firstDaySeen);
    if (count != firstDaySeen) return;
    // Launches on Monday and Tuesday send the events and store 2. Monday and then Wednesday store
    // -1 without an event, as Tuesday has no mark.
    const bool cameYesterday = stored(localDate(now - dayTime)) == 1;
    if (cameYesterday) {
        Adjust_Event(context_.settings.analytics.SECOND_LAUNCH_DAY_TOKEN);
        Reyun_Event(REYUN_SECOND_LAUNCH_DAY_TOKEN);
    }
    store(loginTwodaysKey, cameYesterday ? secondDayReached : secondDayMissed);
}

void TamselAnalytics::check2UploadAllAdsTimes() {
    if (hasUploadAllAdsDataFlg) return;
    // The sixth ad only stores 6. The seventh reports and sets the flag in the store and in
    // memory, so later calls return at once, also after a restart.
    if (++allAdsCountLocal >= allAdsCountServer) {
        Adjust_Event(context_.settings.analytics.VIDEO_AND_INTERITIAL_COUNT_TOKEN);
        Reyun_Event(REYUN_VIDEO_AND_INTERITIAL_COUNT_TOKEN);
        store(allAdsCountUploadFlgKey, 1);
        hasUploadAllAdsDataFlg = true;
    }
    store(allAdsCountTimesKey, allAdsCountLocal);
}

// The checks above rely on a name that was never stored reading as 0.
int TamselAnalytics::stored(const std::string& name) const {
    return LocalStore(context_.platform.smallFiles, name).number("value");
}

void TamselAnalytics::store(const std::string& name, int value) const {
    LocalStore store(context_.platform.smallFiles, name);
    store.set("value", value);
    store.flush();
}

}  // namespace trm
