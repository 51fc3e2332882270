#pragma once

#include <string>

#include "services/device/tweet_extension.h"

namespace trm {

class Device;

/// The maker's share service: through the device's extension, or else a page of the app server. The game makes none.
class MyTweet {
public:
    MyTweet(const ServiceContext& context, std::string address, std::string appName, const std::string& appPrefix);

    /// 0 off Android.
    int get_api_level();
    std::string get_ad_id();

    void _send_for_image(const std::string& text, const Picture* picture);
    void _send_for_image_movie(const std::string& text, const Picture* picture, const std::string& videoLink);
    void _send_for_movie(const std::string& text, const std::string& videoLink);
    /// Opens the app server's share page.
    void _tw(const std::string& text);

private:
    std::string message(const std::string& text) const;
    void share(const std::string& message, const Picture* picture);
    bool usesAndroidExtension() const;

    Device& device_;
    const std::string address_;
    const std::string appName_;
    const std::string appPageId_;
    TweetExtension android_;
    TweetExtensionIOS ios_;
    int apiLevel_ = 0;
};

}  // namespace trm
