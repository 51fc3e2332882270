#pragma once

#include <QBackingStore>
#include <QWindow>
#include <optional>

#include "runtime/runtime.h"

namespace trm {

/// Shows a runtime's screen, and gives it the mouse or the first finger. Once resized, it scales the screen to fit.
class GameWindow final : public QWindow {
public:
    explicit GameWindow(Runtime& runtime);

    /// The size in pixels of an upright phone that fits the desktop.
    static Size phoneSize();

    void present();

    /// False when the window is minimised or the application put away, true when it is back. Focus does not count.
    Signal<bool> inSightChanged;
    Signal<> closed;

protected:
    bool event(QEvent* event) override;

private:
    /// Where the runtime's screen lies in the window, in pixels.
    QRect pictureRect() const;
    Point toDesign(QPointF position) const;

    void onMouse(const QMouseEvent& event);
    void onTouch(const QTouchEvent& event);
    void press(QPointF position);
    void cancelPointer();
    void updateInSight();

    Runtime& runtime_;
    QBackingStore store_{this};
    std::optional<Picture> surface_;
    /// The touch point that is the pointer.
    std::optional<int> finger_;
    bool down_ = false;
    bool wasExposed_ = false;
    bool inSight_ = true;
};

}  // namespace trm
