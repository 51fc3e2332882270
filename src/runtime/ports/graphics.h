#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/figure.h"
#include "runtime/picture.h"

namespace trm {

/// Where and how something is drawn: the map to the canvas's pixels, and the inherited colour transform.
struct Paint {
    Matrix matrix;
    ColorTransform color;
    /// Drawn like this only for a moment, as a limb in motion is: nothing is worth keeping of it.
    bool passing = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// A figure takes its alpha as a whole: its own overlaps never show through.
    virtual void draw(const Figure& figure, const Paint& paint) = 0;
    virtual void draw(const Picture& picture, const Paint& paint) = 0;
    virtual void fill(const Rect& rect, Color color, const Paint& paint) = 0;
    virtual void pushClip(const Rect& rect, double cornerRadius, const Matrix& matrix) = 0;
    virtual void popClip() = 0;
    /// True once a preparing canvas has done its share.
    virtual bool exhausted() const { return false; }
    /// Of a frame's canvas: the picture as the last frame left it, while it still holds that; else null.
    virtual const Picture* lastFrame() const { return nullptr; }
};

/// SVG elements: those to draw, and those that they refer to.
struct SvgSource {
    std::string body;
    std::string defs;

    std::uint64_t key() const {
        return Hash(std::hash<std::string>{}(body)).add(std::hash<std::string>{}(defs)).value();
    }
};

struct TextExtent {
    double width = 0;
    double height = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the source is not valid.
    virtual std::shared_ptr<const Drawing> parseDrawing(const SvgSource& svg) = 0;
    virtual TextExtent measure(const TextBlock& text) = 0;
    /// True when the figure has ink at the point.
    virtual bool hits(const Figure& figure, Point point) = 0;
    /// The picture is complete when the canvas is destroyed. A canvas that is `passing` draws things that will not be
    /// drawn like this again, so nothing is kept for it.
    virtual std::unique_ptr<Canvas> canvasOn(Picture& picture, bool passing) = 0;
    /// A canvas for a whole frame, drawn over the last frame that such a canvas drew on the same picture: what is the
    /// same in both need not be painted again.
    virtual std::unique_ptr<Canvas> frameCanvasOn(Picture& screen) { return canvasOn(screen, false); }
    /// A canvas of that many pixels that shows nothing. What is drawn on it is only made ready, about `pixels` of it,
    /// for when the same is drawn on a real canvas of that size. Null when nothing is kept between drawings.
    /// With `inSpareTime`, what the frame has made already counts against the share, and a frame that is dear gets
    /// none.
    virtual std::unique_ptr<Canvas> preparingCanvas(Size size, double pixels, bool inSpareTime) = 0;
    /// Runs a whole job of drawing, from canvasOn() to its end, wherever that is cheapest. The caller waits for it.
    virtual void runDrawing(const std::function<void()>& job) = 0;
    /// Runs `job` at the end of the job of drawing under way, once all its canvases are painted, so that it knows what
    /// time the frame has left: for making things ready in spare time. Without a job under way, at once.
    virtual void whenPainted(std::function<void()> job) { job(); }
    virtual std::vector<std::uint8_t> encodePng(const Picture& picture) = 0;
};

}  // namespace trm
