#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/ports/graphics.h"

namespace trm {

struct FrameNote;
class RasterCache;
class Scratch;

/// Software drawing on Qt. Needs a QGuiApplication, for the fonts.
class QtGraphics final : public Graphics {
public:
    /// Without `cached`, every figure is drawn from its vectors each time.
    explicit QtGraphics(bool cached = true);
    ~QtGraphics() override;

    std::shared_ptr<const Drawing> parseDrawing(const SvgSource& svg) override;
    TextExtent measure(const TextBlock& text) override;
    bool hits(const Figure& figure, Point point) override;
    std::unique_ptr<Canvas> canvasOn(Picture& picture, bool passing) override;
    std::unique_ptr<Canvas> frameCanvasOn(Picture& screen) override;
    std::unique_ptr<Canvas> preparingCanvas(Size size, double pixels, bool inSpareTime) override;
    void runDrawing(const std::function<void()>& job) override;
    void whenPainted(std::function<void()> job) override;
    std::vector<std::uint8_t> encodePng(const Picture& picture) override;

private:
    using Stopwatch = std::chrono::steady_clock;

    bool cached_;
    std::unique_ptr<RasterCache> rasters_;
    /// The pixels of the rasters made since the last preparing canvas, and when the last drawing began.
    double made_ = 0;
    Stopwatch::time_point drawingBegan_;
    /// What waits for the drawing under way to be painted.
    std::vector<std::function<void()>> whenPainted_;
    std::unique_ptr<Scratch> scratch_;
    std::unique_ptr<std::array<FrameNote, 2>> frameNotes_;
    std::uint64_t framesBegun_ = 0;
};

/// False when the file cannot be written.
bool savePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace trm
