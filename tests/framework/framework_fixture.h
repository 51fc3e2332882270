#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/button_manager.h"
#include "framework/my_click_manager.h"
#include "runtime/clip.h"
#include "runtime/leaves.h"
#include "support/test_host.h"

namespace trm {

/// A headless runtime with the touch registry and the button manager, and a log of what has happened.
class FrameworkTest : public testing::Test {
protected:
    explicit FrameworkTest(const std::string& yaml = "") : host(yaml) { buttons._init(); }

    /// A square of 100 units round its position.
    static Container& square(Container& parent, Point position) {
        auto& holder = parent.emplace<Container>();
        holder.emplace<Box>(Rect{-50, -50, 100, 100}, Color::rgb(0x808080));
        holder.setPosition(position);
        return holder;
    }
    auto note(std::string word) {
        return [this, word = std::move(word)] { log_ += (log_.empty() ? "" : " ") + word; };
    }
    /// What has been noted since the last call.
    std::string happened() { return std::exchange(log_, ""); }

    TestHost host;
    Runtime& runtime = host.runtime;
    Container& root = runtime.root();
    MyClickManager clicks{runtime};
    ButtonManager buttons{clicks};

private:
    std::string log_;
};

}  // namespace trm
