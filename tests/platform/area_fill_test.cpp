/*
 * Holds AreaFill against QPainter, from bare polygons to whole figures and their rasters. Most
 * tests draw the same thing twice on equal backgrounds and bound the mean and the greatest
 * difference, because two ways of antialiasing do not agree to the last level. The clip and the
 * reset between fills are checked on single pixels instead.
 */
#include "platform/area_fill.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "platform/qt_graphics.h"
#include "platform/vector_painter.h"
#include "support/image_difference.h"

namespace trm {
namespace {

QImage blank() {
    // The format is premultiplied, which is why a translucent colour goes through qPremultiply
    // before it is handed to fill.
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 240, 200));
    return image;
}

// Corners alternate between the outer and the inner radius, starting straight above the centre and
// going clockwise on screen. With equal radii the result is a regular polygon of 2 * points
// corners, so 24 points make a near circle of 48.
QPolygonF star(QPointF center, double outer, double inner, int points) {
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points;
        const double radius = i % 2 ? inner : outer;
        star << center + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return star;
}

struct Shape {
    const char* name;
    std::vector<QPolygonF> polygons;
    AreaFill::Rule rule;
};

// Against the painter's own antialiasing: a convex shape, a slanted sliver, a star that crosses itself, a ring, and
// shapes that run off every side of the image.
TEST(AreaFill, CoversEachPixelAsThePainterDoes) {
    const QPolygonF outer = star({60, 45}, 40, 40, 24);
    QPolygonF inner = star({60, 45}, 20, 20, 24);
    // Turns the inner circle the other way round, so that the windings cancel in the hole (1 - 1 =
    // 0). In the same direction they would add up to 2, and the non-zero rule would fill the ring
    // solid.
    std::reverse(inner.begin(), inner.end());
    const std::vector<Shape> shapes{
        {"triangle", {QPolygonF({{10.3, 80.7}, {60.2, 5.1}, {110.9, 70.4}})}, AreaFill::Rule::nonZero},
        {"sliver", {QPolygonF({{5, 5}, {115.5, 60.25}, {113, 64}})}, AreaFill::Rule::nonZero},
        {"star, even-odd", {star({60, 45}, 42, 16, 5)}, AreaFill::Rule::evenOdd},
        {"self-crossing, even-odd", {QPolygonF({{10, 10}, {110, 80}, {110, 10}, {10, 80}})}, AreaFill::Rule::evenOdd},
        {"ring, non-zero", {outer, inner}, AreaFill::Rule::nonZero},
        {"off every side", {QPolygonF({{-30.5, 45}, {60, -20.2}, {150.7, 45}, {60, 120.3}})}, AreaFill::Rule::nonZero},
        {"off the left only", {QPolygonF({{-50, 10}, {40.5, 30}, {-50, 80}})}, AreaFill::Rule::nonZero},
    };
    for (const Shape& shape : shapes) {
        // Translucent, so a pixel painted twice or with the wrong cover differs visibly from the
        // expected one.
        const QColor color(30, 90, 200, 190);
        QImage expected = blank();
        {
            // The inner block ends the painter, and with it the painting on the image, before the
            // image is compared.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.setFillRule(shape.rule == AreaFill::Rule::evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
            // addPolygon leaves its subpath open, so each one is closed before the next begins.
            for (const QPolygonF& polygon : shape.polygons) path.addPolygon(polygon), path.closeSubpath();
            painter.fillPath(path, color);
        }
        QImage filled = blank();
        AreaFill fill;
        // The polygons of a shape are gathered before a single fill, because the rule works on
        // their combined winding; the ring needs both circles at once.
        for (const QPolygonF& polygon : shape.polygons) fill.add(polygon);
        fill.fill(filled, filled.rect(), qPremultiply(color.rgba()), shape.rule);

        const auto [mean, greatest] = imageDifference(filled, expected);
        // The mean catches an error spread over the shape, the greatest a single wrong pixel at an
        // edge.
        EXPECT_LT(mean, 0.05) << shape.name;
        EXPECT_LE(greatest, 6) << shape.name;
    }
}

TEST(AreaFill, ChangesNothingOutsideItsClipAndForgetsWhatItFilled) {
    AreaFill fill;
    fill.add(QPolygonF({{0, 0}, {120, 0}, {120, 90}, {0, 90}}));
    QImage image = blank();
    // The clip covers x 30 to 69 and y 20 to 49. The four outer pixels checked below lie one step
    // beyond each side, the two inner ones in opposite corners.
    fill.fill(image, {30, 20, 40, 30}, 0xff000000, AreaFill::Rule::nonZero);
    for (const QPoint pixel : {QPoint(29, 30), QPoint(70, 30), QPoint(50, 19), QPoint(50, 50)}) {
        EXPECT_EQ(image.pixel(pixel), blank().pixel(pixel)) << pixel.x() << "," << pixel.y();
    }
    for (const QPoint pixel : {QPoint(30, 20), QPoint(69, 49)}) EXPECT_EQ(image.pixel(pixel), 0xff000000);

    // The next fill starts from nothing: no cover is left over from the last.
    QImage next = blank();
    fill.add(QPolygonF({{100, 70}, {110, 70}, {110, 80}}));
    fill.fill(next, next.rect(), 0xff000000, AreaFill::Rule::nonZero);
    // The pixel lies outside the small triangle but inside the first polygon, so it would turn
    // black if that polygon were still held.
    EXPECT_EQ(next.pixel(50, 30), blank().pixel(50, 30));
}

// A figure's own fills and strokes, drawn straight into the pixels under a turn and a scale, look as the painter's do.
TEST(AreaFill, DrawsAFiguresFillsAndStrokesAsThePainterDoes) {
    Figure figure;
    const Path blob = Path(Point{10, 10}).cubicTo({40, -5}, {70, 20}, {60, 50}).cubicTo({50, 70}, {5, 60}, {10, 10});
    figure.fill(blob, Color::rgb(0xf2c4a0)).stroke(blob, Color::rgb(0x4a3632), 4);
    figure.stroke(Path(Point{20, 30}).lineTo({45, 25}), Color::rgb(0x4a3632, 200), 3, true);
    figure.stroke(Path(Point{25, 45}).quadTo({35, 55}, {48, 42}), Color::rgb(0xd04040), 2.5, false);
    // Points are scaled first, then turned and moved last, since each QTransform call applies
    // before those already made.
    const QTransform placement = QTransform().translate(58.3, 4.6).rotate(33).scale(1.15, 1.15);
    AreaFill filler;

    QImage direct = blank();
    {
        QPainter painter(&direct);
        painter.setTransform(placement);
        paintFigure(painter, figure, filler);
    }
    // A clip that is no rectangle leaves the drawing to the painter itself.
    QImage painted = blank();
    {
        QPainter painter(&painted);
        // Leaving out one corner pixel makes the region other than a rectangle without touching
        // the figure. The clip is set before the transform so that it is taken in image pixels.
        painter.setClipRegion(QRegion(painted.rect()) - QRegion(0, 0, 1, 1));
        painter.setTransform(placement);
        paintFigure(painter, figure, filler);
    }
    const auto [mean, greatest] = imageDifference(direct, painted);
    EXPECT_GT(mean, 0);  // the two ways were taken
    EXPECT_LT(mean, 0.3);
    // Single pixels may differ much more than the picture as a whole, so this bound is far looser
    // than the one on the mean.
    EXPECT_LE(greatest, 72);
}

// What is drawn once in passing, straight from its vectors, lies on the same pixels as the raster that would be kept of
// it.
TEST(AreaFill, APassingFigureLooksAsItsRasterWould) {
    Figure figure;
    const Path blob = Path(Point{10, 10}).cubicTo({40, -5}, {70, 20}, {60, 50}).cubicTo({50, 70}, {5, 60}, {10, 10});
    figure.fill(blob, Color::rgb(0xf2c4a0)).stroke(blob, Color::rgb(0x4a3632), 4);
    figure.fill(Path::ellipse({30, 30}, 12, 8), Color::rgb(0x3050c0, 160));
    const Matrix placement = Matrix::translation({40.4, 20.7}) * Matrix::rotation(-20) * Matrix::scaling(1.3);
    // Covers an unchanged colour, a fade, and a tint that both scales and adds.
    for (const ColorTransform& color : {ColorTransform{}, ColorTransform{.alphaMultiplier = 0.6},
                                        ColorTransform{.redMultiplier = 0.5, .blueOffset = 60}}) {
        QtGraphics graphics;
        // Draws on a fresh picture each time, so the two results differ in nothing but the passing
        // flag.
        const auto drawn = [&](bool passing) {
            Picture picture(Rect{0, 0, 160, 120}, 1, Color::rgb(0xfaf0c8));
            graphics.runDrawing([&] { graphics.canvasOn(picture, false)->draw(figure, {placement, color, passing}); });
            return picture;
        };
        const Picture kept = drawn(false);
        const Picture passing = drawn(true);
        int greatest = 0;
        for (std::size_t i = 0; i < kept.pixels().size(); ++i) {
            for (const int shift : {0, 8, 16, 24}) {
                // Compares the four 8-bit channels of a packed pixel one by one. The casts to int
                // keep a negative difference from wrapping round.
                greatest = std::max(greatest, std::abs(int(kept.pixels()[i] >> shift & 0xff) -
                                                       int(passing.pixels()[i] >> shift & 0xff)));
            }
        }
        EXPECT_LE(greatest, 8) << color.alphaMultiplier;
        // Two blank pictures would also agree, so this makes sure that something was drawn.
        EXPECT_NE(kept.pixels(), Picture(Rect{0, 0, 160, 120}, 1, Color::rgb(0xfaf0c8)).pixels());
    }
}

}  // namespace
}  // namespace trm
