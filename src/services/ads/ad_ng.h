#pragma once

#include <string>
#include <vector>

#include "services/local_store.h"
#include "services/retrying_fetch.h"

namespace trm {

/// The exclusion list: pieces of the addresses that stay inside a web-view ad instead of opening the browser.
/// It is fetched once in a run, and the last one fetched is kept on the device.
class AD_NG {
public:
    /// Starts the first try.
    AD_NG(const std::string& host, const ServiceContext& context);

    void check_start() { fetch_.start(); }
    /// The entries as they came, untrimmed.
    std::vector<std::string> get_ng_list() const;
    /// After a resume.
    void _fukki() { fetch_.resume(); }

private:
    bool keep(const std::string& reply);

    LocalStore store_;
    RetryingFetch fetch_;
};

}  // namespace trm
