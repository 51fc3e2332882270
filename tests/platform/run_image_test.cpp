/*
 * Compares drawing from runs with what QPainter makes of the same pixels. Both start from equal
 * copies of a translucent backdrop, get the same corner, clip and colour, and are then compared
 * byte by byte. The last two tests check what the runs report about their pixels: the rectangle
 * that hides what is behind it, and where there is ink.
 */
#include "platform/run_image.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>

namespace trm {
namespace {

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

/// Every kind of run: empty, solid, translucent, a gradient, and soft edges, some of them cut by the image's own.
QImage sample() {
    QImage image = filled({90, 60}, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 90, 0);
    gradient.setStops({{0, Qt::red}, {0.5, Qt::blue}, {1, Qt::transparent}});
    painter.fillRect(0, 45, 90, 15, gradient);
    painter.fillRect(40, 0, 50, 20, QColor(0, 200, 0, 100));
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(-8, 8, 50, 30);
    return image;
}

// Largest gap between two bytes, so between two colour channels. Both images must have the same
// size and format, as b is read up to the length of a.
int greatestDifference(const QImage& a, const QImage& b) {
    int greatest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i) greatest = std::max(greatest, std::abs(a.bits()[i] - b.bits()[i]));
    return greatest;
}

TEST(RunImage, IsDrawnLikeItsPixelsWhereverItLiesAndHoweverItIsColoured) {
    const QImage pixels = sample();
    const RunImage runs(pixels);
    const ColorTransform plain, faded{.alphaMultiplier = 0.4};
    ColorTransform tinted = faded;
    tinted.redMultiplier = 0.5;
    tinted.blueOffset = 90;
    for (const ColorTransform& color : {plain, faded, tinted}) {
        // Wholly inside the 100 x 70 target, cut at the top left, cut at the bottom right, and
        // wholly outside.
        for (const QPoint corner : {QPoint(5, 5), QPoint(-33, -17), QPoint(70, 50), QPoint(300, 0)}) {
            // Rectangles, none, and a region of bands that several runs and rectangles cross.
            const QRegion bands = QRegion(10, 5, 30, 20) + QRegion(50, 0, 20, 60) + QRegion(0, 40, 90, 8);
            for (const QRegion& clip : {QRegion(-50, -50, 500, 500), QRegion(21, 13, 37, 45), QRegion(), bands}) {
                QImage drawn = filled({100, 70}, QColor(40, 90, 200, 180));
                QImage expected = drawn.copy();
                // One rectangle goes to the overload for a single one; the empty region goes in as
                // an empty span and must leave the target as it was.
                if (clip.rectCount() == 1) {
                    runs.blendOnto(drawn, corner, clip.boundingRect(), color);
                } else {
                    runs.blendOnto(drawn, corner, std::span(clip.begin(), clip.end()), color);
                }
                QPainter painter(&expected);
                painter.setClipRegion(clip);
                painter.setOpacity(color.alphaMultiplier);
                painter.drawImage(corner, recolored(pixels, color));
                // Leaves room for rounding: a channel may be off by 2 of 255.
                EXPECT_LE(greatestDifference(drawn, expected), 2) << corner.x() << " in " << clip.rectCount();
            }
        }
    }
}

TEST(RunImage, AnImageIsLaidOverLikeThePainterLaysIt) {
    const QImage pixels = sample();
    const QRegion bands = QRegion(10, 5, 30, 20) + QRegion(50, 0, 20, 60) + QRegion(0, 40, 90, 8);
    for (const double opacity : {1.0, 0.35}) {
        for (const QPoint corner : {QPoint(5, 5), QPoint(-33, -17), QPoint(70, 50)}) {
            QImage drawn = filled({100, 70}, QColor(40, 90, 200, 180));
            QImage expected = drawn.copy();
            blendImage(drawn, pixels, corner, std::span(bands.begin(), bands.end()), opacity);
            QPainter painter(&expected);
            painter.setClipRegion(bands);
            painter.setOpacity(opacity);
            painter.drawImage(corner, pixels);
            EXPECT_LE(greatestDifference(drawn, expected), 2) << corner.x() << " at " << opacity;
        }
    }
}

TEST(RunImage, KnowsTheRectangleThroughWhichNothingShows) {
    QImage backdrop = filled({120, 90}, Qt::transparent);
    {
        QPainter painter(&backdrop);
        painter.setRenderHint(QPainter::Antialiasing);
        // Covers x 2.5 to 116.5 and y 3.5 to 83.5, so only columns 3 to 115 and rows 4 to 82 are
        // filled whole. Rows 40 to 43 then go to the stripe, leaving 36 rows above it and 39
        // below.
        painter.fillRect(QRectF(2.5, 3.5, 114, 80), QColor(200, 80, 40));
        // Source replaces pixels instead of blending, so the stripe becomes translucent; blended
        // over, it would stay opaque.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(0, 40, 120, 4), QColor(0, 0, 255, 90));
    }
    // Soft edges all round, and a translucent stripe across the middle: the taller half is the core.
    EXPECT_EQ(RunImage(backdrop).opaqueCore(), QRect(3, 44, 113, 39));
    // The sample has solid pixels in its ellipse, yet has no core.
    EXPECT_TRUE(RunImage(sample()).opaqueCore().isEmpty());
}

TEST(RunImage, HasInkWhereItsPixelsHave) {
    const QImage pixels = sample();
    const RunImage runs(pixels);
    // Goes one pixel past each edge, where there must be no ink; valid() comes first, as pixel()
    // may not be asked there.
    for (int y = -1; y <= pixels.height(); ++y) {
        for (int x = -1; x <= pixels.width(); ++x) {
            ASSERT_EQ(runs.hasInk({x, y}), pixels.valid(x, y) && qAlpha(pixels.pixel(x, y)) > 0) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace trm
