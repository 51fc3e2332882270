#pragma once

#include <filesystem>
#include <memory>

#include "runtime/ports/graphics.h"

namespace trm {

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
    void runDrawing(const std::function<void()>& job) override;
    std::vector<std::uint8_t> encodePng(const Picture& picture) override;

private:
    bool cached_;
    std::unique_ptr<RasterCache> rasters_;
    std::unique_ptr<Scratch> scratch_;
};

/// False when the file cannot be written.
bool savePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace trm
