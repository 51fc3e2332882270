#pragma once

#include <string>
#include <string_view>

namespace trm {

/// The address of a path on one of the maker's servers: plain HTTP, unless the setting names a scheme. "" while the
/// host is not set, and then nothing is requested.
std::string serverAddress(std::string_view host, std::string_view path);
/// True for an http or https address with a host: the only kind that is handed to the browser.
bool isWebAddress(const std::string& address);
/// UTF-8, with all but the unreserved characters escaped.
std::string percentEncoded(const std::string& text);

}  // namespace trm
