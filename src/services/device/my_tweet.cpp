/*
 * Shares a text, with a picture or a video link, by the first route that the device offers. The
 * send methods add the app's name and page address to the text, then try the iOS extension, the
 * Android one, and last the server's share page. The id and API-level queries choose their
 * extension by the device facts instead.
 */
#include "services/device/my_tweet.h"

#include "framework/my_util.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "runtime/trace.h"

namespace trm {

MyTweet::MyTweet(const ServiceContext& context, std::string address, std::string appName, const std::string& appPrefix)
    : device_(context.platform.device),
      address_(std::move(address)),
      appName_(std::move(appName)),
      appPageId_("kv-" + appPrefix),
      android_(context),
      ios_(context) {}

int MyTweet::get_api_level() {
    // 0 also means "not asked yet", so once the extension has given another number, the kept value
    // is returned without a new call.
    if (apiLevel_ == 0 && device_.facts().isAndroid()) apiLevel_ = toInteger(android_.get_api_level());
    return apiLevel_;
}

std::string MyTweet::get_ad_id() {
    if (device_.facts().isWindows()) return "windows dummy ad_id";
    const bool ios = device_.facts().isIos();
    std::string id = ios ? ios_.get_adid() : android_.get_adid();
    trace(ios ? "ios" : "android", " ad_id:", id);
    return id;
}

void MyTweet::_send_for_image(const std::string& text, const Picture* picture) {
    share(message(text), picture);
}

void MyTweet::_send_for_image_movie(const std::string& text, const Picture* picture, const std::string& videoLink) {
    share(message(text) + "\n\n" + videoLink, picture);
}

void MyTweet::_send_for_movie(const std::string& text, const std::string& videoLink) {
    const std::string words = message(text) + "\n\n";
    // The iOS extension takes the link apart from the words; the other two routes carry it at the
    // end of the text.
    if (ios_.isSupported())
        ios_.tweet_url(words, videoLink);
    else if (usesAndroidExtension())
        android_.tweet_text(words + videoLink);
    else
        _tw(words + videoLink);
}

void MyTweet::_tw(const std::string& text) {
    MyUtil::webOpen(device_,
                    MyUtil::serverAddress(address_, "/api_v1/tw_common.php?in_msg=" + MyUtil::percentEncoded(text)));
}

std::string MyTweet::message(const std::string& text) const {
    return appName_ + "\n" + text + "\nアプリ→" + MyUtil::serverAddress(address_, "/" + appPageId_);
}

void MyTweet::share(const std::string& message, const Picture* picture) {
    if (ios_.isSupported()) {
        ios_.tweet_img(message, picture);
    } else if (usesAndroidExtension()) {
        trace("アンドロイド画像つきツイートします");
        android_.tweet_img(message, picture);
    } else {
        // The share page is given text alone, so the picture is dropped on this route.
        _tw(message);
    }
}

// A device that is neither iOS nor Windows counts as Android here. An iOS device without a
// supported extension therefore falls through to the share page.
bool MyTweet::usesAndroidExtension() const {
    return !device_.facts().isIos() && !device_.facts().isWindows();
}

}  // namespace trm
