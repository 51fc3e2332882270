#pragma once

#include <string>

#include "services/extension.h"
#include "services/service_context.h"

namespace trm {

class Picture;

// The maker's two share extensions. A call that fails answers the error's text, except that a test then answers
// false and the advertising id "".

class TweetExtension {
public:
    /// Any status event of this extension is an order to quit.
    explicit TweetExtension(const ServiceContext& context);

    std::string get_api_level();
    std::string job_set(int msec);
    std::string cancel_job();
    std::string get_adid();
    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const Picture* picture);

private:
    const ServiceContext& context_;
    Extension extension_;
};

class TweetExtensionIOS {
public:
    explicit TweetExtensionIOS(const ServiceContext& context);

    bool isSupported();
    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const Picture* picture);
    std::string tweet_url(const std::string& text, const std::string& link);
    /// Whether the advertising id may be read.
    bool isSupportedIDFA();
    std::string get_adid();

private:
    bool ask(std::string_view call);

    const ServiceContext& context_;
    Extension extension_;
};

}  // namespace trm
