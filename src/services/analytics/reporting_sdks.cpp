/*
 * Drives two reporting SDKs through their extensions, with the configuration sent as JSON text.
 * Each init method builds that text from the analytics settings, sends "configure" and then
 * "start". The attribution side also listens for status messages and logs a chosen part of them.
 * The game-analytics side remembers whether the start succeeded and lets its events through only
 * then.
 */
#include "services/analytics/reporting_sdks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "framework/settings.h"
#include "services/tamsel_tool.h"

namespace trm {
namespace {

// The compact form has no line breaks between the fields, which keeps a logged object on one line.
std::string toJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

/// Where the installation came from. The tracker's token stays out of the trace.
void traceAttribution(const std::string& level) {
    // A status text that is not a StatusMessage is ignored. Only the keys listed below are copied,
    // so a further field of the message stays out of the log until it is named here.
    const auto message = StatusMessage::parse(level);
    if (!message) return;
    QJsonObject attribution;
    for (const char* key : {"trackerName", "campaign", "network", "creative", "adgroup", "clickLabel", "adid"})
        attribution.insert(QLatin1String(key), QString::fromStdString(message->text(key)));
    TamselTool::Log("attribution " + toJson(attribution));
}

}  // namespace

// settings_ has to stay declared before extension_: members are initialised in the order of
// declaration, and extension_ takes its entry from settings_.
AttributionSdk::AttributionSdk(const ServiceContext& context)
    : settings_(context.settings), extension_(context.platform, settings_.extensions.attribution) {}

void AttributionSdk::AdjustInit() {
    const Settings::Analytics& keys = settings_.analytics;
    QJsonArray secret;
    for (const qint64 part : {keys.ADJUST_APP_SECRET, keys.ADJUST_APP_INFO1, keys.ADJUST_APP_INFO2,
                              keys.ADJUST_APP_INFO3, keys.ADJUST_APP_INFO4})
        secret.append(part);
    // The handler is set before "configure" and "start", so a status raised by either of them
    // finds it.
    extension_.onStatus([](const std::string&, const std::string& level) { traceAttribution(level); });
    extension_.call("configure", {toJson({{"appToken", QString::fromStdString(keys.ADJUST_APP_TOKEN)},
                                          {"environment", "production"},
                                          {"startDelaySeconds", 3},
                                          {"secret", secret},
                                          {"logLevel", "verbose"},
                                          {"sendInBackground", true},
                                          {"deviceKnown", true},
                                          {"readEquipmentIdentity", true}})});
    extension_.call("start");
    extension_.call("sendPending");
}

void AttributionSdk::trackEvent(const std::string& token) {
    extension_.call("event", {token});
}

GameAnalyticsSdk::GameAnalyticsSdk(const ServiceContext& context)
    : settings_(context.settings), extension_(context.platform, settings_.extensions.gameAnalytics) {}

void GameAnalyticsSdk::GAInit() {
    const Settings::Analytics& keys = settings_.analytics;
    const QJsonObject android{{"gameKey", QString::fromStdString(keys.GA_gameKey)},
                              {"secretKey", QString::fromStdString(keys.GA_secretKey)},
                              {"build", "1.0.0"}};
    const QJsonObject desktop{{"build", "0"}};
    extension_.call("configure",
                    {toJson({{"android", android}, {"mac", desktop}, {"windows", desktop}, {"infoLog", true}})});
    // designEvent() depends on this answer: events sent before GAInit(), or after a refused start,
    // are dropped and not queued.
    started_ = toBoolean(extension_.call("start"));
}

void GameAnalyticsSdk::designEvent(const std::string& name) {
    if (started_) extension_.call("designEvent", {name});
}

}  // namespace trm
