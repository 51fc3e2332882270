#pragma once

#include <memory>
#include <string>

#include "runtime/ports/http.h"
#include "runtime/scheduler.h"
#include "services/service_context.h"

namespace trm {

/// Tells the app server that the game has been installed.
class MyDB {
public:
    explicit MyDB(const ServiceContext& context);

    /// A good reply within 3 s stores `install` = 1 in `so`. `os` is 1 on iOS, else 2. Nothing happens without a
    /// host, or while a notification is under way.
    void _install(const std::string& host, const std::string& appPrefix, MySqlLite& so, int os);

private:
    const ServiceContext& context_;
    std::unique_ptr<HttpRequest> request_;
    Timer timeout_;
};

}  // namespace trm
