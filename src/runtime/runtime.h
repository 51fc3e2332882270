#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/container.h"
#include "runtime/pointer_router.h"
#include "runtime/ports/random.h"
#include "runtime/scheduler.h"

namespace trm {

class Library;

/// How the design area lies on the screen: scaled to fit and centred, with the display list showing in the strips left.
struct View {
    Size design{640, 1120};
    /// Nothing of the root is drawn beyond this rectangle of design units.
    std::optional<Rect> limit;
    Color background = Color::rgb(0xffffff);
};

/// The display list with its frame loop, pointer, timers and content. It must outlive every clip and timer made on it.
///
/// The host calls step() at the frame rate, draw() after it, and the pointer's and the scheduler's operations between.
class Runtime {
public:
    /// `screen` is in pixels, and stays what the game is told for the whole run.
    Runtime(Graphics& graphics, const Clock& clock, Random& random, const std::filesystem::path& content, Size screen);
    ~Runtime();

    Graphics& graphics() const { return graphics_; }
    const Clock& clock() const { return scheduler_.clock(); }
    Random& random() const { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    Library& library() const { return *library_; }

    Container& root() { return root_; }
    /// The platform's own views (a web view, an ad), in design units above the root. Their touches never reach it.
    Container& overlay() { return overlay_; }
    /// While the overlay fills the screen the root need not be drawn. It runs on, and counts as showing.
    void setRootCovered(bool covered) { rootCovered_ = covered; }
    const PointerRouter& pointer() const { return pointer_; }

    Size screen() const { return screen_; }
    const View& view() const { return view_; }
    void setView(const View& view) { view_ = view; }
    /// From design units to the pixels of a surface of that size.
    Matrix designToPixels(Size surface) const;
    Matrix designToScreen() const { return designToPixels(screen_); }
    double pixelsPerUnit() const { return designToScreen().a; }
    /// The whole screen, in design units.
    Rect screenArea() const;

    /// At 0 the host runs no frames.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond);
    Signal<> frameRateChanged;

    /// One frame without its drawing: clips advance, then the per-frame listeners run.
    void step();
    /// Frames stepped so far.
    std::int64_t frameNumber() const { return frameNumber_; }
    /// Draws the display over all of `surface`.
    void draw(Picture& surface);

    /// Each runs whatever its event posted before it returns. Points are in design units.
    void pointerPress(Point point);
    void pointerMove(Point point);
    void pointerRelease(Point point);
    void pointerLeave();

    /// Draws a node into a picture, whatever the node's own transform and visibility. `placement` takes the node's
    /// coordinates to the picture's units.
    void drawInto(Picture& picture, const Node& node, const Matrix& placement = {}) const;
    /// A library picture, sharp at `magnification` times its size on this screen: frame 1 of the clip of that name,
    /// over its `clip` rectangle or else its bounds. See Library::locate() for the name.
    Picture picture(std::string_view name, double magnification = 1);

    /// A frame script's `sound NAME`.
    Signal<const std::string&> soundCue;

private:
    friend class Clip;
    friend class FrameListener;

    Graphics& graphics_;
    Random& random_;
    Scheduler scheduler_;
    std::unique_ptr<Library> library_;
    Size screen_;
    View view_;
    bool rootCovered_ = false;
    int frameRate_ = 24;
    std::int64_t frameNumber_ = 0;
    Signal<> frame_;
    /// Every living clip, on display or not, in the order of creation.
    std::vector<Ref<Clip>> clips_;
    /// Children that left their timeline. One of their scripts may still be running, so they die at the next step.
    std::vector<std::unique_ptr<Node>> retired_;
    Container root_;
    Container overlay_;
    PointerRouter pointer_{root_, overlay_};
};

/// A per-frame callback that its owner switches on and off. Subscribing twice counts once, and a listener subscribed
/// during a frame starts with the next one.
class FrameListener {
public:
    FrameListener(Runtime& runtime, std::function<void()> callback)
        : runtime_(runtime), callback_(std::move(callback)) {}

    void subscribe() {
        if (!subscribed()) connection_ = runtime_.frame_.connect(callback_);
    }
    void unsubscribe() { connection_.disconnect(); }
    bool subscribed() const { return connection_.connected(); }

private:
    Runtime& runtime_;
    std::function<void()> callback_;
    Connection connection_;
};

}  // namespace trm
