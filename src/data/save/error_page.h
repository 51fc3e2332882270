#pragma once

#include <functional>
#include <string>

#include "runtime/runtime.h"

namespace trm {

/// The save store's full-screen page: a message and at most one button. Once shown it stays on top of the root, and
/// takes every touch, for the rest of the run. It uses no content, which may be what is broken.
///
/// On the display it is "error_page", with "message" and "errBtn" in it.
class ErrorPage {
public:
    explicit ErrorPage(Runtime& runtime);

    bool visible() const { return page_.parent() != nullptr; }
    /// Shows the message, which is markup, in place of any earlier one. With a label there is a button.
    void disp_err_pop(const std::string& message, const std::string& label = "", std::function<void()> handler = {});

    /// The next page brings good news.
    bool relieved = false;

private:
    /// Both answer the y of their lower edge.
    double addMessage(const std::string& message);
    double addButton(const std::string& label, double top);
    void addPicture(double top);
    void play_loop() { runtime_.root().add(page_); }

    Runtime& runtime_;
    Container page_;
    /// The button is never destroyed, since its click is what replaces the page.
    Container errBtn_;
    Connection errLastFunc_;
    /// Posted, so that it comes after whatever the frame's other listeners add.
    FrameListener keepOnTop_{runtime_,
                             [this] { runtime_.scheduler().post(page_.lifetime().guard([this] { play_loop(); })); }};
};

}  // namespace trm
