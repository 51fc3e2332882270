#pragma once

#include <string>

#include "runtime/lifetime.h"

namespace trm {

class Device;
class Scheduler;

/// Loads a text from the installation's "textfile" folder, between frames. A failure leaves the text empty.
class TextLoader {
public:
    TextLoader(Scheduler& scheduler, const Device& device, const std::string& fileName);

    bool loaded() const { return loadFlg_; }
    /// With a CR between two lines, and no blanks or line ends round it. "" until it has loaded.
    const std::string& getText() const { return loadText_; }
    void clearText() { loadText_.clear(); }

private:
    void completeListener(std::string text);

    std::string loadText_;
    bool loadFlg_ = false;
    Lifetime lifetime_;
};

}  // namespace trm
