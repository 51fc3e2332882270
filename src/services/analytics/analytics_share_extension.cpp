/*
 * Turns each method into a call of the publisher's extension by name, with its arguments as text
 * in a fixed order. Some go straight through extension_.call(), the iOS-only ones through
 * callOnIos(). Answers come back as an ExtensionValue, which toText() or toBoolean() converts,
 * while status messages arrive through the handler set in the constructor and are passed to
 * notify().
 */
#include "services/analytics/analytics_share_extension.h"

#include "framework/settings.h"
#include "runtime/trace.h"

// Each call has the name of its operation, so `__func__` spells it.

namespace trm {

AnalyticsShareExtension::AnalyticsShareExtension(const ServiceContext& context)
    : TamselBridge(context.platform, context.settings.extensions.analytics) {
    // The handler holds `this`, so the object must stay at its address for as long as the
    // extension can report.
    extension_.onStatus([this](const std::string& code, const std::string& level) { nativeCallBack(code, level); });
}

void AnalyticsShareExtension::startWithConfigure(const Keys& keys) {
    // The keys go by position, not by name, so their order is part of the agreement with the
    // extension.
    extension_.call(__func__, {keys.appKey, keys.weChatAppKey, keys.weChatAppSecret, keys.qqAppId, keys.facebookAppKey,
                               keys.twitterAppKey, keys.twitterAppSecret});
}

void AnalyticsShareExtension::eventWithLabel(const std::string& event, const std::string& label) {
    extension_.call(__func__, {event, label});
}

void AnalyticsShareExtension::eventWithAttributes(const std::string& event, const std::string& attributesJson) {
    extension_.call(__func__, {event, attributesJson});
}

// The name reaches the extension exactly as it is spelled here, so renaming the method changes the
// operation that is called.
void AnalyticsShareExtension::shareImangeText(const std::string& imageName, const std::string& text) {
    extension_.call(__func__, {imageName, text});
}

void AnalyticsShareExtension::shareWebUrl(const std::string& title, const std::string& description,
                                          const std::string& link, const std::string& thumbnailName) {
    extension_.call(__func__, {title, description, link, thumbnailName});
}

std::string AnalyticsShareExtension::stringParams(const std::string& key) {
    return toText(extension_.call(__func__, {key}));
}

bool AnalyticsShareExtension::boolParams(const std::string& key) {
    return toBoolean(extension_.call(__func__, {key}));
}

bool AnalyticsShareExtension::isIpad() {
    return toBoolean(extension_.call(__func__));
}

void AnalyticsShareExtension::initCross(const std::string& setUpJson) {
    iosOnly(__func__, {setUpJson});
}

void AnalyticsShareExtension::showCross() {
    iosOnly(__func__);
}

void AnalyticsShareExtension::hideCross() {
    iosOnly(__func__);
}

bool AnalyticsShareExtension::isShowCross() {
    return toBoolean(iosOnly(__func__));
}

void AnalyticsShareExtension::startLoadingAnimate() {
    iosOnly(__func__);
}

void AnalyticsShareExtension::stopLoadingAnimate() {
    iosOnly(__func__);
}

void AnalyticsShareExtension::startTrackingWithAppKey(const std::string& appKey, const std::string& channel) {
    iosOnly(__func__, {appKey, channel});
}

void AnalyticsShareExtension::trackingEvent(const std::string& event) {
    iosOnly(__func__, {event});
}

void AnalyticsShareExtension::SendTaskWithUrlString(const std::string& link) {
    // The operation is not named after the method here, so iosOnly(), which sends one name for
    // both, cannot serve.
    callOnIos(__func__, "sendTask", {link});
}

// The caller hands in its own `__func__`, because in this body it would spell "iosOnly".
ExtensionValue AnalyticsShareExtension::iosOnly(std::string_view call, const ExtensionArguments& arguments) const {
    return callOnIos(call, call, arguments);
}

void AnalyticsShareExtension::nativeCallBack(const std::string& code, const std::string& level) {
    trace("AnalyticsShare code:", code, "  level:", level);
    trace(level);
    // A level that does not parse as a StatusMessage ends in the trace, and no listener is
    // notified.
    if (const auto message = StatusMessage::parse(level)) notify(message->what());
}

}  // namespace trm
