#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ports/extensions.h"
#include "services/json.h"

namespace trm {

struct DeviceFacts;
struct Platform;

/// The device as the native extensions see it: to them an iOS simulator is no iOS device.
enum class ExtensionPlatform { ios, android, other };
ExtensionPlatform extensionPlatform(const DeviceFacts& facts);

std::string toText(const ExtensionValue& value);
bool toBoolean(const ExtensionValue& value);
/// Cut toward zero; 0 unless the text is a number.
int toInteger(const std::string& text);

/// The JSON object in a status event's level text.
struct StatusMessage {
    /// Nothing unless the text is a JSON object.
    static std::optional<StatusMessage> parse(const std::string& level);

    /// 0 when the message has no numeric "what".
    int what() const { return toInteger(text("what")); }
    /// "" when the member is absent.
    std::string text(const std::string& key) const;

    JsonMembers members;
};

/// What the wrappers of the native extensions share. A missing extension is no error: calls then go nowhere.
class Extension {
public:
    Extension(const Platform& platform, const std::string& id);
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    bool available() const { return context_ != nullptr; }
    /// `other` when the extension is missing.
    ExtensionPlatform platform() const { return available() ? platform_ : ExtensionPlatform::other; }
    void onStatus(std::function<void(const std::string& code, const std::string& level)> handler);

    /// Throws ExtensionError when the extension does, or is missing.
    ExtensionValue callOrThrow(std::string_view name, const ExtensionArguments& arguments = {}) const;
    /// A failure is traced, and answers nothing.
    ExtensionValue call(std::string_view name, const ExtensionArguments& arguments = {}) const;

private:
    ExtensionContext* context_;
    ExtensionPlatform platform_;
    Connection status_;
};

}  // namespace trm
