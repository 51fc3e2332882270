#pragma once

#include <memory>
#include <string>

#include "runtime/geometry.h"
#include "runtime/signal.h"

namespace trm {

/// A move to another page that the page itself asks for: a tap on a link.
struct Navigation {
    std::string target;
    /// A listener sets this to keep the view on its page.
    bool cancelled = false;
};

/// A page shown over the game. It takes the taps inside its viewport, and no others.
class WebView {
public:
    virtual ~WebView() = default;

    /// In design units. A view is hidden by moving it off the screen.
    virtual Rect viewport() const = 0;
    virtual void setViewport(const Rect& viewport) = 0;

    /// False, and nothing follows, unless the address is an http or https one.
    virtual bool load(const std::string& url) = 0;
    /// Abandons the load under way, without a notification.
    virtual void stop() = 0;
    /// Of the page that is shown; "" before the first.
    virtual std::string location() const = 0;
    virtual std::string title() const = 0;

    Signal<> completed;
    /// The page could not be fetched, or came with an error status.
    Signal<> failed;
    Signal<Navigation&> navigating;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace trm
