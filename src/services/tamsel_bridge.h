#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/extension.h"

namespace trm {

/// The base of the gateways to the publisher's two extensions: one listener slot for each status code.
class TamselBridge {
public:
    using Listener = std::function<void()>;
    using TextListener = std::function<void(const std::string&)>;

    /// Keeps a function under its name, or else under the next ticket, and answers that key.
    std::optional<std::string> functionToString(const std::string& name, Listener function, bool singleInstance);

protected:
    TamselBridge(const Platform& platform, const std::string& extensionId) : extension_(platform, extensionId) {}
    ~TamselBridge() = default;

    /// Replaces what the slot held. An empty function empties it.
    void fill(int code, Listener listener);
    void fill(int code, TextListener listener) { slots_[code] = std::move(listener); }
    void notify(int code, const std::string& text = "") const;

    /// False, with a line in the trace, where the extension cannot be called.
    bool onPhone(std::string_view operation) const;
    static std::string notAModule(std::string_view operation);
    /// No call on Android.
    ExtensionValue callOnIos(std::string_view operation, std::string_view call,
                             const ExtensionArguments& arguments = {}) const;

    Extension extension_;

private:
    std::map<int, TextListener> slots_;
    std::map<std::string, Listener> callbacks_;
    int ticket_ = 0;
};

}  // namespace trm
