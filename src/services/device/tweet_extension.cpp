/*
 * Wraps the two native share extensions so that callers deal in plain text and booleans. Most
 * calls go through one helper that turns a thrown ExtensionError into the returned text. The id
 * getters and the yes/no tests use the call that does not throw, so a failure there reads as no
 * answer. Pictures are encoded as PNG before they are handed over.
 */
#include "services/device/tweet_extension.h"

#include "framework/settings.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace trm {
namespace {

// Uses callOrThrow() because call() swallows the error, and its text is what the caller is to get
// back.
std::string resultOrError(const Extension& extension, std::string_view call, const ExtensionArguments& arguments) {
    trace("share extension: ", call);
    try {
        return toText(extension.callOrThrow(call, arguments));
    } catch (const ExtensionError& error) {
        trace(error.what());
        return error.what();
    }
}

}  // namespace

TweetExtension::TweetExtension(const ServiceContext& context)
    : context_(context), extension_(context.platform, context.settings.extensions.shareAndroid) {
    extension_.onStatus([this](const std::string&, const std::string&) {
        trace("the share extension asks to quit");
        context_.platform.device.quit();
    });
    // The quit handler is connected first, so a status event raised by this call already finds it.
    // A failure here is only traced, so construction goes on without the extension.
    extension_.call("adid_func", {"adid_init"});
}

std::string TweetExtension::get_api_level() {
    return resultOrError(extension_, "adid_func", {"api_level"});
}

std::string TweetExtension::job_set(int msec) {
    return resultOrError(extension_, "job", {"job_set", msec});
}

std::string TweetExtension::cancel_job() {
    return resultOrError(extension_, "job", {"job_cancel", 0});
}

std::string TweetExtension::get_adid() {
    return toText(extension_.call("adid_func", {"adid_get"}));
}

std::string TweetExtension::tweet_text(const std::string& text) {
    return resultOrError(extension_, "tweet", {text});
}

std::string TweetExtension::tweet_img(const std::string& text, const Picture* picture) {
    // Here a missing picture ends the call before the extension is asked; the iOS variant still
    // sends the text.
    if (!picture) return "there is no picture to share";
    const Size size = picture->size();
    return resultOrError(extension_, "tweet",
                         {text, context_.runtime.graphics().encodePng(*picture), size.width, size.height, "png"});
}

TweetExtensionIOS::TweetExtensionIOS(const ServiceContext& context)
    : context_(context), extension_(context.platform, context.settings.extensions.shareIos) {}

bool TweetExtensionIOS::isSupported() {
    return ask("isSupported");
}

std::string TweetExtensionIOS::tweet_text(const std::string& text) {
    return resultOrError(extension_, "tweetWithText", {text});
}

std::string TweetExtensionIOS::tweet_img(const std::string& text, const Picture* picture) {
    // The second slot is made up front, so arguments[1] exists to be filled. Without a picture the
    // call still carries two arguments, the second one empty.
    ExtensionArguments arguments{text, {}};
    if (picture) arguments[1] = context_.runtime.graphics().encodePng(*picture);
    return resultOrError(extension_, "tweetWithTextImage", arguments);
}

std::string TweetExtensionIOS::tweet_url(const std::string& text, const std::string& link) {
    return resultOrError(extension_, "tweetWithTextURL", {text, link});
}

bool TweetExtensionIOS::isSupportedIDFA() {
    return ask("isSupportedIDFA");
}

std::string TweetExtensionIOS::get_adid() {
    return isSupportedIDFA() ? toText(extension_.call("getUUID")) : "";
}

bool TweetExtensionIOS::ask(std::string_view call) {
    // The platform is tested first, so the extension is not called at all off iOS. An answer that
    // is not a boolean counts as false.
    const bool answer = context_.platform.device.facts().isIos() && toBoolean(extension_.call(call));
    trace("share extension: ", call, ' ', answer);
    return answer;
}

}  // namespace trm
