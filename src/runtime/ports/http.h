#pragma once

#include <functional>
#include <memory>
#include <string>

namespace trm {

struct HttpReply {
    /// 0 when no status line came.
    int status = 0;
    std::string body;
    /// The address that answered, after any redirects.
    std::string location;
    /// Why the transfer did not finish, or "".
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// A transfer under way. Destroying it cancels it, and then its completion never comes.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

class Http {
public:
    /// A longer body ends the transfer with an error.
    static constexpr std::size_t maxBodySize = 2 << 20;

    virtual ~Http() = default;

    /// Only http and https addresses are fetched, and there is no time limit. `completed` comes once, between frames
    /// and never inside this call, and may destroy the request.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(const std::string& url,
                                                           std::function<void(const HttpReply&)> completed) = 0;
};

}  // namespace trm
