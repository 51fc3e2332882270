#pragma once

#include <string>
#include <vector>

#include "runtime/signal.h"

namespace trm {

/// The system's remote notifications. Its signals come between frames, never inside a call.
class PushService {
public:
    virtual ~PushService() = default;

    /// The application descriptor, as XML text. It names the push environment that the build is entitled to.
    virtual std::string descriptor() const = 0;
    /// Empty where the system has no remote notifications.
    virtual std::vector<std::string> supportedStyles() const = 0;
    /// Asks the player's permission, and then for a token.
    virtual void subscribe() = 0;

    Signal<const std::string&> token;
    Signal<const std::string&> notification;
    Signal<const std::string&> status;
};

}  // namespace trm
