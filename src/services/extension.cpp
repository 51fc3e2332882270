/*
 * Gives the wrappers of native extensions one way to reach a context that may not exist, and
 * converts the values that come back. The context is looked up once, in the constructor, and is
 * tested before each use. A missing one makes callOrThrow() throw, while call() returns an empty
 * value.
 */
#include "services/extension.h"

#include <QByteArray>
#include <cmath>
#include <limits>

#include "runtime/overloaded.h"
#include "runtime/ports/device.h"
#include "runtime/ports/platform.h"
#include "runtime/trace.h"

namespace trm {

ExtensionPlatform extensionPlatform(const DeviceFacts& facts) {
    // The simulator is told by the processor name in the OS text. An iOS text with "x86_64" fails
    // the first test below and ends as `other`; an Android text with "i386" is still android.
    const bool simulator = facts.os.find("x86_64") != std::string::npos || facts.os.find("i386") != std::string::npos;
    if (facts.isIos() && !simulator) return ExtensionPlatform::ios;
    return facts.isAndroid() ? ExtensionPlatform::android : ExtensionPlatform::other;
}

std::string toText(const ExtensionValue& value) {
    return std::visit(
        Overloaded{[](bool flag) { return std::string(flag ? "true" : "false"); },
                   [](int number) { return std::to_string(number); },
                   [](double number) { return QByteArray::number(number, 'g', 15).toStdString(); },
                   [](const std::string& text) { return text; }, [](const auto&) { return std::string(); }},
        value);
}

// No conversion takes place: the number 1 and the text "true" both give false.
bool toBoolean(const ExtensionValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

int toInteger(const std::string& text) {
    const double number = QByteArray::fromStdString(text).toDouble();
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, since casting a double outside the range of int is
    // undefined. "1e10" gives 2147483647, "-3.7" gives -3, and "inf" gives 0.
    return std::isfinite(number) ? int(std::clamp<double>(number, Limits::min(), Limits::max())) : 0;
}

std::optional<StatusMessage> StatusMessage::parse(const std::string& level) {
    auto members = readJsonObject(level);
    return members ? std::optional(StatusMessage{std::move(*members)}) : std::nullopt;
}

std::string StatusMessage::text(const std::string& key) const {
    const auto found = members.find(key);
    return found == members.end() ? "" : found->second.text;
}

Extension::Extension(const Platform& platform, const std::string& id)
    : context_(platform.extensions.context(id)), platform_(extensionPlatform(platform.device.facts())) {
    if (!context_) trace("ERROR: no context for the extension \"", id, '"');
}

void Extension::onStatus(std::function<void(const std::string&, const std::string&)> handler) {
    if (context_) status_ = context_->status.connect(std::move(handler));
}

ExtensionValue Extension::callOrThrow(std::string_view name, const ExtensionArguments& arguments) const {
    if (!context_) throw ExtensionError("the extension is missing");
    return context_->call(std::string(name), arguments);
}

ExtensionValue Extension::call(std::string_view name, const ExtensionArguments& arguments) const {
    try {
        // Tested here as well as in callOrThrow(), so that a missing extension, already reported
        // by the constructor, does not add a trace line at every call.
        if (context_) return callOrThrow(name, arguments);
    } catch (const ExtensionError&) {
        // The error's text may quote the arguments, and those may be secrets.
        trace("the extension call ", name, " failed");
    }
    return {};
}

}  // namespace trm
