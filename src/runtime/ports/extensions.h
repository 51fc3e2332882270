#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "runtime/signal.h"

namespace trm {

/// An argument or a result of a call into a native extension.
using ExtensionValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::uint8_t>>;
using ExtensionArguments = std::vector<ExtensionValue>;

struct ExtensionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Native code behind named calls.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    /// Throws ExtensionError.
    virtual ExtensionValue call(const std::string& name, const ExtensionArguments& arguments) = 0;

    /// A code text and a level text. It comes between frames, never inside a call.
    Signal<const std::string&, const std::string&> status;
};

class Extensions {
public:
    virtual ~Extensions() = default;

    /// Null when no extension is registered under the id. A context lasts as long as this registry.
    virtual ExtensionContext* context(const std::string& id) = 0;
};

}  // namespace trm
