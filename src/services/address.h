#pragma once

#include <string>

namespace trm {

/// True for an http or https address with a host: the only kind that is handed to the browser.
bool isWebAddress(const std::string& address);
/// True when the two differ at most in their spelling: the case of the host, or what is escaped.
bool isSameAddress(const std::string& one, const std::string& other);

}  // namespace trm
