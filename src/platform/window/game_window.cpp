/*
 * Draws the runtime's screen into a window, and turns mouse and touch into the runtime's one
 * pointer. present() draws into surface_ and copies that through the backing store, centred
 * between bars where the proportions differ. pictureRect() serves both directions: the picture is
 * placed by it, and toDesign() maps positions back through it, so that a press lands on what is
 * seen there. finger_ and down_ keep who holds the pointer, and updateInSight() lets it go when
 * the window goes out of sight.
 */
#include "platform/window/game_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

#include "platform/qt_convert.h"

namespace trm {
namespace {

constexpr Color kBarColor = Color::rgb(0x2b2422);
constexpr QSize kSmallestWindow(80, 140);

}  // namespace

GameWindow::GameWindow(Runtime& runtime) : runtime_(runtime) {
    setMinimumSize(kSmallestWindow);
    // The runtime counts in pixels and the window in Qt's units: at a ratio of 2, a screen 800
    // pixels wide makes a window of 400.
    resize(QSize(runtime.screen().width, runtime.screen().height) / devicePixelRatio());
    connect(this, &QWindow::windowStateChanged, this, &GameWindow::updateInSight);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::updateInSight);
}

Size GameWindow::phoneSize() {
    const Size design = View().design;
    const QScreen& desktop = *QGuiApplication::primaryScreen();
    // A tenth is left for the window's frame.
    const QSize room = (desktop.availableSize() * 0.9).boundedTo({design.width, design.height});
    // In whole steps of the design's proportions, 4 to 7, so that no sliver shows beyond it.
    const int steps = std::max(kSmallestWindow.width() / 4, std::min(room.width() / 4, room.height() / 7));
    // A room of 900 by 936 gives min(225, 133) = 133 steps, so 532 by 931 units, and twice that in
    // pixels at a ratio of 2. The floor of 20 steps is exactly the smallest window, 80 by 140.
    const QSize pixels = QSize(4 * steps, 7 * steps) * desktop.devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

void GameWindow::present() {
    if (!isExposed()) return;
    const QRect place = pictureRect();
    // The surface is kept from frame to frame, and made anew only when the picture's size in
    // pixels has changed.
    if (!surface_ || surface_->size().width != place.width() || surface_->size().height != place.height()) {
        surface_.emplace(Rect{0, 0, 1.0 * place.width(), 1.0 * place.height()});
    }
    runtime_.draw(*surface_);

    const QRect all({}, size());
    if (store_.size() != size()) store_.resize(size());
    store_.beginPaint(all);
    {
        // The block ends the painter before endPaint(), which must not find one still at work on
        // the device.
        QPainter painter(store_.paintDevice());
        // Pixels are replaced, not blended, so nothing of the previous frame shows through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (place.size() != size() * devicePixelRatio()) painter.fillRect(all, toQt(kBarColor));
        // Undoes the store's own scaling, since `place` and the surface are in pixels.
        painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        painter.drawImage(place.topLeft(), imageOf(*surface_));
    }
    store_.endPaint();
    store_.flush(all);
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Expose:
            // An expose event also comes when the window stops being exposed. Listeners hear of
            // that here, and present() then returns at once.
            updateInSight();
            present();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: onMouse(static_cast<QMouseEvent&>(*event)); return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->accept();  // or Qt would send the touch again, as a mouse
            onTouch(static_cast<QTouchEvent&>(*event));
            return true;
        case QEvent::TouchCancel: cancelPointer(); return true;
        case QEvent::Leave:
            // A drag goes on outside the window until its release.
            if (!down_) runtime_.pointerLeave();
            break;
        case QEvent::Close: closed(); break;
        default: break;
    }
    return QWindow::event(event);
}

// A screen of 400 by 700 in a window of 1000 by 700 pixels keeps its size, with a bar of 300 at
// either side.
QRect GameWindow::pictureRect() const {
    const QSize window = size() * devicePixelRatio();
    QSize picture = QSize(runtime_.screen().width, runtime_.screen().height).scaled(window, Qt::KeepAspectRatio);
    // What is left by rounding is no bar.
    if (const QSize left = window - picture; left.width() + left.height() <= 2) picture = window;
    // A very narrow window can round a side to 0, and the upper bounds in toDesign() would then
    // fall below the lower ones.
    picture = picture.expandedTo({1, 1});
    return {QPoint(window.width() - picture.width(), window.height() - picture.height()) / 2, picture};
}

// At a ratio of 2, with the picture starting at pixel 100, the position 250 is pixel 400 of the
// picture. That goes back through the inverse of the runtime's own matrix.
Point GameWindow::toDesign(QPointF position) const {
    const QRect place = pictureRect();
    const QPointF pixel = position * devicePixelRatio() - place.topLeft();
    const Matrix toPixels = runtime_.designToPixels({place.width(), place.height()});
    // Kept on the screen, so that a drag which ends outside is still released on something.
    return toPixels.inverted().value_or(Matrix{}).map(
        Point{std::clamp(pixel.x(), 0.0, place.width() - 0.5), std::clamp(pixel.y(), 0.0, place.height() - 0.5)});
}

// A release counts only if press() accepted the press before it, which down_ remembers. While a
// finger is the pointer, the mouse is ignored.
void GameWindow::onMouse(const QMouseEvent& event) {
    if (finger_ || !inSight_) return;
    if (event.type() == QEvent::MouseMove) {
        runtime_.pointerMove(toDesign(event.position()));
    } else if (event.button() != Qt::LeftButton) {
        return;
    } else if (event.type() == QEvent::MouseButtonPress) {
        press(event.position());
    } else if (std::exchange(down_, false)) {
        runtime_.pointerRelease(toDesign(event.position()));
    }
}

void GameWindow::onTouch(const QTouchEvent& event) {
    if (!inSight_) return;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed && !down_) {
            press(point.scenePosition());
            // press() refuses a touch on a bar and leaves down_ false. The finger is then not
            // taken, and another may still become the pointer.
            if (down_) finger_ = point.id();
        } else if (point.id() == finger_ && point.state() == QEventPoint::Updated) {
            runtime_.pointerMove(toDesign(point.scenePosition()));
        } else if (point.id() == finger_ && point.state() == QEventPoint::Released) {
            runtime_.pointerRelease(toDesign(point.scenePosition()));
            cancelPointer();  // a lifted finger hovers over nothing
        }
    }
}

void GameWindow::press(QPointF position) {
    if (!QRectF(pictureRect()).contains(position * devicePixelRatio())) return;
    down_ = true;
    runtime_.pointerPress(toDesign(position));
}

void GameWindow::cancelPointer() {
    finger_.reset();
    down_ = false;
    runtime_.pointerLeave();
}

// Nothing is told before the first exposure, so a window not yet shown does not count as put away.
// As inSight_ starts true, the first showing sends no signal either. ApplicationInactive is let
// through because it only means that the focus is elsewhere.
void GameWindow::updateInSight() {
    wasExposed_ = wasExposed_ || isExposed();
    if (!wasExposed_) return;
    // Some desktops never tell of minimising, and only stop exposing the window.
    const bool inSight = isExposed() && !windowStates().testFlag(Qt::WindowMinimized) &&
                         QGuiApplication::applicationState() >= Qt::ApplicationInactive;
    if (inSight == std::exchange(inSight_, inSight)) return;
    // The pointer goes first, so that no press is still held when the listeners are told.
    if (!inSight) cancelPointer();
    inSightChanged(inSight);
}

}  // namespace trm
