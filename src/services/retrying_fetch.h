#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/ports/http.h"
#include "runtime/scheduler.h"
#include "services/service_context.h"

namespace trm {

/// Asks a server for one text until it has it: each try has 10 s, and tries follow a 15 s beat.
class RetryingFetch {
public:
    /// `accept` is given the trimmed reply unless that is empty, and answers false when it cannot read it.
    RetryingFetch(const ServiceContext& context, std::string url, std::function<bool(const std::string&)> accept);

    /// One try, now. Without an address there is none.
    void start();
    /// Takes up the retries that a suspension held back.
    void resume();

private:
    void finish(bool succeeded);
    void armRetry();

    const ServiceContext& context_;
    std::string url_;
    std::function<bool(const std::string&)> accept_;
    std::unique_ptr<HttpRequest> request_;
    Timer timeout_timer;
    Timer send_timer;
    bool retryArmed_ = false;
    bool chudanFlg = false;
};

}  // namespace trm
