/*
 * Sends Qt mouse, touch and window events to a real game window and checks what the game's root
 * hears. Pointer events and changes of sight are appended as text to one list, so the tests
 * compare order as well as content. At the usual size one window pixel is two design units, and
 * the design area starts 75 units down: 10,50 is heard as 20,25.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTouchEvent>

#include "platform/window/game_window.h"
#include "runtime/clip.h"
#include "support/test_host.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window of 320 x 635 on the tallest screen, where the design area begins 75 units down.
class WindowTest : public testing::Test, public TestHost {
protected:
    WindowTest()
        : TestHost("", R"(<g id="red"><rect x="0" y="-75" width="100" height="100" fill="#ff0000"/></g>)", {320, 635}) {
        runtime.root().emplace<Clip>(runtime, "t/red");
        record(PointerType::press, "press");
        record(PointerType::move, "move");
        record(PointerType::release, "release");
        listening += window.inSightChanged.connect([this](bool inSight) { seen.push_back(inSight ? "back" : "away"); });
        window.showNormal();
        QCoreApplication::processEvents();
    }

    void record(PointerType type, const QString& name) {
        listening += runtime.root().onPointer(type, [this, name](const PointerEvent& event) {
            seen.push_back((name + " %1,%2").arg(int(event.position.x)).arg(int(event.position.y)).toStdString());
        });
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent event(type, at, at, button, button, {});
        QCoreApplication::sendEvent(&window, &event);
    }

    Connections listening;
    std::vector<std::string> seen;
    // Last member, so it is destroyed first, while the list its signals write to is still there.
    GameWindow window{runtime};
};

TEST_F(WindowTest, AResizedWindowShowsTheWholeScreenBetweenBarsThatTakeNoPress) {
    // 254 / 635 x 320 = 128, centred in 400: bars of 136 on both sides, and one pixel is now 640 /
    // 128 = 5 units.
    window.resize(400, 254);  // the screen is now 128 wide, from 136 on
    QCoreApplication::processEvents();
    window.present();

    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(shown.pixelColor(138, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(260, 250), QColor(Qt::white));
    EXPECT_LT(shown.pixelColor(133, 2).lightness(), 64);

    // The press is in the left bar, so the release on the screen has nothing to end; the right
    // button doesn't count.
    mouse(QEvent::MouseButtonPress, {100, 100});
    mouse(QEvent::MouseButtonRelease, {200, 100});
    mouse(QEvent::MouseButtonPress, {200, 100}, Qt::RightButton);
    EXPECT_THAT(seen, IsEmpty());

    // (200.1 - 136) x 5 = 320.5 and 127.1 x 5 - 75 = 560.5, cut to whole units. The release falls
    // outside the window; its x of -930 is held at 0.
    mouse(QEvent::MouseButtonPress, {200.1, 127.1});
    mouse(QEvent::MouseButtonRelease, {-50, 15.1});
    EXPECT_THAT(seen, ElementsAre("press 320,560", "release 0,0"));
}

TEST_F(WindowTest, OnlyTheFirstFingerCounts) {
    using enum QEventPoint::State;
    const QPointingDevice touchScreen;
    const auto finger = [](int id, QEventPoint::State state, QPointF at) { return QEventPoint(id, state, at, at); };
    const auto touch = [&](QEvent::Type type, const QList<QEventPoint>& fingers) {
        QTouchEvent event(type, &touchScreen, {}, fingers);
        QCoreApplication::sendEvent(&window, &event);
    };

    touch(QEvent::TouchBegin, {finger(1, Pressed, {10, 50})});
    // Finger 2 comes first in the list, so the finger must be known by its id, not its place.
    touch(QEvent::TouchUpdate, {finger(2, Pressed, {90, 90}), finger(1, Updated, {20, 50})});
    touch(QEvent::TouchUpdate, {finger(2, Updated, {95, 90}), finger(1, Released, {30, 50})});
    touch(QEvent::TouchEnd, {finger(2, Released, {95, 90})});
    touch(QEvent::TouchBegin, {finger(3, Pressed, {40, 50})});
    EXPECT_THAT(seen, ElementsAre("press 20,25", "move 40,25", "release 60,25", "press 80,25"));
}

TEST_F(WindowTest, MinimisingPutsItOutOfSightAndEndsAPressButLosingTheFocusDoesNot) {
    QWindow other;
    other.show();
    other.requestActivate();
    QCoreApplication::processEvents();
    mouse(QEvent::MouseButtonPress, {10, 50});

    window.showMinimized();
    QCoreApplication::processEvents();
    window.showNormal();
    QCoreApplication::processEvents();
    // Minimising already ended the press, so this release is not heard; the focus lost to the
    // other window left no trace.
    mouse(QEvent::MouseButtonRelease, {10, 50});
    EXPECT_THAT(seen, ElementsAre("press 20,25", "away", "back"));
}

}  // namespace
}  // namespace trm
