#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ports/http.h"
#include "runtime/signal.h"
#include "services/service_context.h"

namespace trm {

/// Registers for remote notifications and sends the device's token to the push server. The token comes later, so
/// keep this for the rest of the run.
class PushIOS {
public:
    PushIOS(const ServiceContext& context, std::string appId, std::string clientId, std::string host);

    /// At most once in 60 s, and never when the descriptor names no push environment.
    void _regist();

    /// What happens, line by line, for an on-screen log.
    Signal<const std::string&> log;

private:
    void send(const std::string& token);

    const ServiceContext& context_;
    const std::string app_id;
    const std::string client_id;
    const std::string host_;
    /// "production", "development", or "" for none.
    const std::string apn_div;
    /// Seconds since the epoch.
    std::int64_t regDate = 0;
    Connections listening_;
    std::unique_ptr<HttpRequest> request_;
};

}  // namespace trm
