/*
 * Drives the display one frame at a time. step() runs due tasks, ticks the clips, calls the frame
 * listeners and runs what those posted; draw() then paints root and overlay through one
 * design-to-pixel matrix. Pointer events go to the router, and their posted tasks run before the
 * call returns.
 */
#include "runtime/runtime.h"

#include "runtime/clip.h"
#include "runtime/content/library.h"

namespace trm {

Runtime::Runtime(Graphics& graphics, const Clock& clock, Random& random, const std::filesystem::path& content,
                 Size screen)
    : graphics_(graphics),
      random_(random),
      scheduler_(clock),
      library_(std::make_unique<Library>(graphics, content)),
      screen_(screen) {}

// Defined here, where Library is a complete type; the header only declares it.
Runtime::~Runtime() = default;

// The smaller ratio wins, so the whole design fits. A 640 by 1120 design on 1280 by 2400 pixels
// gets scale 2 and margins of 0 and 80.
Matrix Runtime::designToPixels(Size surface) const {
    const Size design = view_.design;
    const double scale = std::min(double(surface.width) / design.width, double(surface.height) / design.height);
    const Point margin{(surface.width - design.width * scale) / 2, (surface.height - design.height * scale) / 2};
    return Matrix::translation(margin) * Matrix::scaling(scale);
}

// In the example above this is y from -40 to 1160. A matrix without an inverse falls back to the
// identity.
Rect Runtime::screenArea() const {
    return designToScreen().inverted().value_or(Matrix{}).map(Rect{0, 0, 1.0 * screen_.width, 1.0 * screen_.height});
}

// The new rate is stored before the listeners run, and an unchanged rate tells nobody.
void Runtime::setFrameRate(int framesPerSecond) {
    if (std::exchange(frameRate_, framesPerSecond) != framesPerSecond) frameRateChanged();
}

void Runtime::step() {
    scheduler_.runDue();
    retired_.clear();
    std::erase_if(clips_, [](const Ref<Clip>& clip) { return !clip; });

    ++frameNumber_;
    // Taken before the clips tick, so a listener that a clip's script adds waits for the next
    // frame.
    const auto listeners = frame_.snapshot();
    // By index: scripts create clips, and those wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = clips_.size(); i < count; ++i) {
        // An earlier clip's script may have destroyed this one since the sweep above.
        if (Clip* clip = clips_[i].get()) clip->tick();
    }
    listeners();
    pointer_.refresh();
    scheduler_.runDue();
}

void Runtime::draw(Picture& surface) {
    const Size size = surface.size();
    const Paint paint{designToPixels(size), {}};
    graphics_.runDrawing([&] {
        const auto canvas = graphics_.frameCanvasOn(surface);
        canvas->fill({0, 0, 1.0 * size.width, 1.0 * size.height}, view_.background, {});
        // The limit cuts the root only; the overlay is painted after it is lifted.
        if (view_.limit) canvas->pushClip(*view_.limit, 0, paint.matrix);
        if (!rootCovered_) root_.paint(*canvas, paint);
        if (view_.limit) canvas->popClip();
        overlay_.paint(*canvas, paint);
    });
}

void Runtime::pointerPress(Point point) {
    pointer_.press(point);
    scheduler_.runDue();
}

void Runtime::pointerMove(Point point) {
    pointer_.move(point);
    scheduler_.runDue();
}

void Runtime::pointerRelease(Point point) {
    pointer_.release(point);
    scheduler_.runDue();
}

void Runtime::pointerLeave() {
    pointer_.leave();
    scheduler_.runDue();
}

void Runtime::drawInto(Picture& picture, const Node& node, const Matrix& placement) const {
    const Paint paint{picture.unitsToPixels() * placement, {}};
    graphics_.runDrawing([&] { node.drawInto(*graphics_.canvasOn(picture, true), paint); });
}

Picture Runtime::picture(std::string_view name, double magnification) {
    const Clip clip(*this, library_->locate(name));
    Picture picture(clip.clipRect().value_or(clip.localBounds()), pixelsPerUnit() * magnification);
    drawInto(picture, clip);
    return picture;
}

}  // namespace trm
