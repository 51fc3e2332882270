#include "platform/vector_painter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/area_fill.h"
#include "support/image_difference.h"

namespace trm {
namespace {

QImage drawn(const Figure& figure, const QTransform& transform) {
    QImage image(360, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(120, 170, 210));
    QPainter painter(&image);
    painter.setTransform(transform);
    AreaFill filler;
    paintFigure(painter, figure, filler);
    return image;
}

// Written letters are filled and rimmed like any other shape, where the painter would stroke their rims itself.
// Under a clip path everything goes through the painter, which is what they must look like.
TEST(VectorPainter, LettersDrawnAsShapesLookAsThePainterWritesThem) {
    TextBlock text{.text = "がんばれ<font color=\"#f2545b\">〜</font><br><b>Go!</b> 12", .markup = true};
    text.style.size = 30;
    text.style.color = Color::rgb(0x4a3632);
    text.style.outline = 4;
    text.style.align = Align::center;
    text.width = 220;
    const Rect inked{0, 0, 220, 90};
    Figure plain;
    plain.write(text, {10, 8}, inked);
    Figure clipped;
    clipped.beginClip(Path::rectangle({-50, -50, 400, 200})).write(text, {10, 8}, inked).endClip();

    const QTransform transform = QTransform().translate(20.4, 6.7).scale(1.3, 1.3);
    const QImage asShapes = drawn(plain, transform);
    const QImage byPainter = drawn(clipped, transform);
    const auto [mean, greatest] = imageDifference(asShapes, byPainter);
    EXPECT_GT(mean, 0);  // the letters were not written by the painter
    // The two rasterisers smooth edges a little differently, and the painter fills the letters twice; moved by half
    // a pixel, they would differ by more than 1.5 on the mean.
    EXPECT_LT(mean, 1.5);
    EXPECT_LE(greatest, 160);

    // Every letter is there: where the painter inked, so do the shapes.
    const QImage blank = drawn(Figure{}, transform);
    int inkedByPainter = 0;
    int missed = 0;
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            if (byPainter.pixel(x, y) == blank.pixel(x, y)) continue;
            ++inkedByPainter;
            missed += asShapes.pixel(x, y) == blank.pixel(x, y);
        }
    }
    EXPECT_GT(inkedByPainter, 5000);
    EXPECT_LT(missed, inkedByPainter / 50);
}

}  // namespace
}  // namespace trm
