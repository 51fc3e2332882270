#pragma once

#include "runtime/ports/web_view.h"

namespace trm {

class Http;
class Runtime;

/// Web views on the runtime's overlay, each named "web_view". They show text, pictures and links, and run no scripts.
class RichTextViews final : public WebViews {
public:
    RichTextViews(Runtime& runtime, Http& http) : runtime_(runtime), http_(http) {}

    std::unique_ptr<WebView> create() override;

private:
    Runtime& runtime_;
    Http& http_;
};

}  // namespace trm
