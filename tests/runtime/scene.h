#pragma once

#include <gmock/gmock.h>

#include "runtime/clip.h"
#include "support/test_host.h"

namespace trm {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.hex() << "/" << int(color.alpha);
}
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "[" << point.x << ", " << point.y << "]";
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
}

/// The clip "top" of some content, on display. Its scripts' `sound WORD` and `call note N` write to the log.
class Scene : public TestHost {
public:
    explicit Scene(const std::string& yaml, const std::string& svg = "") : TestHost(yaml, svg) {
        runtime.root().add(top);
        top.onCall("note", [this](int number) { note(std::to_string(number)); });
    }

    void note(const std::string& word) { log_ += (log_.empty() ? "" : " ") + word; }
    /// What was noted since the last look.
    std::string log() { return std::exchange(log_, ""); }
    Color colorAt(Point point) { return screen().colorAt(point); }

private:
    std::string log_;
    Connection cues_ = runtime.soundCue.connect([this](const std::string& word) { note(word); });

public:
    Clip top{runtime, "t/top"};
};

}  // namespace trm
