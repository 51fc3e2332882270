/*
 * Sends status codes to their listeners and lets calls through by platform. Listeners with and
 * without a text share one map, since the latter are wrapped in a function that ignores the text.
 */
#include "services/tamsel_bridge.h"

#include "runtime/trace.h"

namespace trm {

std::optional<std::string> TamselBridge::functionToString(const std::string& name, Listener function,
                                                          bool singleInstance) {
    if (!function) return std::nullopt;
    // A single instance replaces what was kept under its name. Otherwise each call takes a new
    // number, "0", then "1", even for the same function.
    std::string key = singleInstance ? name : std::to_string(ticket_++);
    callbacks_[key] = std::move(function);
    return key;
}

void TamselBridge::fill(int code, Listener listener) {
    if (listener)
        slots_[code] = [listener = std::move(listener)](const std::string&) { listener(); };
    else
        slots_.erase(code);
}

void TamselBridge::notify(int code, const std::string& text) const {
    const auto slot = slots_.find(code);
    // The text overload of fill() can leave an empty function in a slot, and calling that would
    // throw.
    if (slot == slots_.end() || !slot->second) return;
    // A copy, since a listener may fill its own slot.
    const TextListener listener = slot->second;
    listener(text);
}

bool TamselBridge::onPhone(std::string_view operation) const {
    // The platform also reads as `other` when the extension is missing, so a phone without it gets
    // this trace line too.
    if (extension_.platform() != ExtensionPlatform::other) return true;
    trace(notAModule(operation));
    return false;
}

std::string TamselBridge::notAModule(std::string_view operation) {
    return "Tamsel-Function-" + std::string(operation) + "-Not a Android/iOS module";
}

ExtensionValue TamselBridge::callOnIos(std::string_view operation, std::string_view call,
                                       const ExtensionArguments& arguments) const {
    // Android passes onPhone() and is turned away by the second test, without a trace line.
    if (!onPhone(operation) || extension_.platform() != ExtensionPlatform::ios) return {};
    return extension_.call(call, arguments);
}

}  // namespace trm
