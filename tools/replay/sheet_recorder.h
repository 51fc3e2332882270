#pragma once

#include <string>
#include <vector>

#include "runtime/picture.h"
#include "runtime/signal.h"

namespace trm {

class HeadlessGame;

/// Takes pictures evenly over a span whose length is not known beforehand, for a contact sheet.
class SheetRecorder {
public:
    static constexpr int kUsualCount = 24;

    explicit SheetRecorder(HeadlessGame& game) : game_(game) {}

    /// Begins a span with the present frame, and forgets the span before. The sheet will have at most `count` pictures.
    void start(int count = kUsualCount);
    /// Ends the span with the present frame.
    void stop();
    /// Written under the pictures from now on, after their frame numbers.
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    /// Ends the span. Throws std::runtime_error when the file cannot be written.
    void save(const std::string& file);

private:
    struct Shot {
        Picture picture;
        std::string caption;
    };

    void onFrame();
    void shoot();

    HeadlessGame& game_;
    std::size_t count_ = kUsualCount;
    std::vector<Shot> shots_;
    std::string caption_;
    int elapsed_ = 0;
    /// Frames from one shot to the next.
    int stride_ = 1;
    Connection recording_;
};

}  // namespace trm
