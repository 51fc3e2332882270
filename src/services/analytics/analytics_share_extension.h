/*
 * Gives the game typed methods over an extension that takes text arguments and reports through
 * status messages. The query methods return the extension's answer directly, whereas a status such
 * as the outcome of a share comes through a listener filled for one of the ShareResult slots. A
 * listener therefore has to be set before the share whose result it should hear.
 */
#pragma once

#include <string>

#include "services/service_context.h"
#include "services/tamsel_bridge.h"

namespace trm {

/// The gateway to the publisher's analytics-and-share extension. The game itself sends only eventWithLabel().
class AnalyticsShareExtension final : public TamselBridge {
public:
    // The values 0 to 3 are the slots that the setters below pass to fill(); ShareResultCancel,
    // for instance, is 2. A new order would move the listeners to other numbers.
    enum ShareResult { ShareResultFail, ShareResultSuccess, ShareResultCancel, ShareResultShowMenuView };

    /// The analytics app key, and those of the social networks.
    struct Keys {
        // The fields are all plain strings, so a swapped pair still compiles; startWithConfigure()
        // sends them in the order declared here.
        std::string appKey;
        std::string weChatAppKey;
        std::string weChatAppSecret;
        std::string qqAppId;
        std::string facebookAppKey;
        std::string twitterAppKey;
        std::string twitterAppSecret;
    };

    explicit AnalyticsShareExtension(const ServiceContext& context);

    void startWithConfigure(const Keys& keys);
    void eventWithLabel(const std::string& event, const std::string& label);
    void eventWithAttributes(const std::string& event, const std::string& attributesJson);
    void shareImangeText(const std::string& imageName, const std::string& text);
    void shareWebUrl(const std::string& title, const std::string& description, const std::string& link,
                     const std::string& thumbnailName);
    std::string stringParams(const std::string& key);
    bool boolParams(const std::string& key);
    bool isIpad();

    // These reach the extension on iOS only.
    void initCross(const std::string& setUpJson);
    void showCross();
    void hideCross();
    bool isShowCross();
    void startLoadingAnimate();
    void stopLoadingAnimate();
    void startTrackingWithAppKey(const std::string& appKey, const std::string& channel);
    void trackingEvent(const std::string& event);
    void SendTaskWithUrlString(const std::string& link);

    void setShareResultFailListener(Listener f) { fill(ShareResultFail, std::move(f)); }
    void setShareResultSuccessListener(Listener f) { fill(ShareResultSuccess, std::move(f)); }
    void setShareResultCancelListener(Listener f) { fill(ShareResultCancel, std::move(f)); }
    void setShareResultShowMenuView(Listener f) { fill(ShareResultShowMenuView, std::move(f)); }

private:
    // The empty default serves the operations without arguments, such as showCross().
    ExtensionValue iosOnly(std::string_view call, const ExtensionArguments& arguments = {}) const;
    void nativeCallBack(const std::string& code, const std::string& level);
};

}  // namespace trm
