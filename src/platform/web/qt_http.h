#pragma once

#include <chrono>
#include <vector>

#include "runtime/ports/http.h"

class QNetworkAccessManager;

namespace trm {

class Scheduler;

/// HTTP on Qt Network. Transfers make progress in Qt's event loop, and complete through the scheduler.
class QtHttp final : public Http {
public:
    explicit QtHttp(Scheduler& scheduler);
    ~QtHttp() override;

    std::unique_ptr<HttpRequest> get(const std::string& url, std::function<void(const HttpReply&)> completed) override;

    /// For a host with no event loop: runs Qt's until every transfer has ended or is older than `patience`.
    void settle(std::chrono::milliseconds patience);

private:
    class Transfer;

    Scheduler& scheduler_;
    /// Made by the first request: it starts a thread.
    std::unique_ptr<QNetworkAccessManager> network_;
    std::vector<Transfer*> underWay_;
};

/// True for an http or https address with a host.
bool isFetchable(const std::string& url);

}  // namespace trm
