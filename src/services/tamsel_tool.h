#pragma once

#include <string>

#include "services/service_context.h"

namespace trm {

class TamselAdvert;
class TamselAnalytics;

/// What the publisher's layer shares: its log line, the online parameters, the review hooks and its links.
class TamselTool {
public:
    TamselTool(const ServiceContext& context, TamselAdvert& advert, TamselAnalytics& analytics)
        : context_(context), advert_(advert), analytics_(analytics) {}

    static void Log(const std::string& text);

    /// Loads the stored online parameters, and listens for new ones.
    void Init();
    /// Replaces the parameters, a JSON object, and stores them.
    void receiveOnlineData(const std::string& text);
    std::string GetOnlineParam(const std::string& key, const std::string& fallback) const;

    /// The game has no store page to open.
    void OpenReviewURL() {}
    void OnReviewed();
    void OpenMoreGames();
    void OpenPrivacyURL();
    void webOpen(const std::string& address);

private:
    const ServiceContext& context_;
    TamselAdvert& advert_;
    TamselAnalytics& analytics_;
    std::string onlineData;
};

}  // namespace trm
