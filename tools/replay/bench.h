#pragma once

#include <string>
#include <vector>

#include "runtime/signal.h"

namespace trm {

class HeadlessGame;

/// The memory that the process holds now.
double residentMegabytes();

/// Times every frame in the processor time of the whole process. That is what the frame would take on one idle core,
/// however many threads share the work and however busy the machine is.
class Bench {
public:
    Bench(HeadlessGame& game, bool draws);

    /// Leaves the frames so far out, but for the scene builds among them.
    void forgetFrames() { frames_.clear(); }
    std::string report() const;
    /// The cost of each frame, in milliseconds, a line each, in the order they came, and last the slowest build.
    void writeFrames(const std::string& file) const;

private:
    void endFrame();

    HeadlessGame& game_;
    bool draws_;
    double began_ = 0;
    std::vector<double> frames_;
    double slowestBuild_ = 0;
    Connections listening_;
};

}  // namespace trm
