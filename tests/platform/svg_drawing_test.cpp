#include "platform/svg_drawing.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/direct_painter.h"
#include "support/image_difference.h"

namespace trm {
namespace {

struct Drawn {
    QImage byRenderer;
    QImage fromShapes;
};

/// The drawing as the renderer draws it, and as it is drawn again from its shapes, under a turn and a zoom.
Drawn drawTwice(const std::string& body, const std::string& defs = "") {
    const SvgDrawing drawing({body, defs});
    EXPECT_TRUE(drawing.valid());
    const auto draw = [&](bool fromShapes) {
        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(250, 240, 200));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform().translate(70.3, 50.6).rotate(-15).scale(1.4, 1.4));
        if (fromShapes) {
            AreaFill filler;
            DirectPainter direct(painter, filler, {});
            drawing.paint(painter, direct);
        } else {
            drawing.paint(painter);
        }
        return image;
    };
    return {draw(false), draw(true)};
}

// Plain fills and strokes go straight into the pixels; a gradient, a dashed or see-through line, and shapes placed
// with <use> and turned by their own transforms come out as the renderer draws them.
TEST(SvgDrawing, DrawnFromItsShapesLooksAsTheRendererDrawsIt) {
    const std::string defs = R"(<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#8cf"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <circle id="dot" r="6" fill="#d33"/>)";
    const std::string body = R"svg(<rect x="-40" y="-30" width="80" height="50" rx="8" fill="url(#sky)" stroke="#4a3632"
          stroke-width="3"/>
        <path d="M-30 10 Q0 -20 30 10" fill="none" stroke="#2a5" stroke-width="4" stroke-linecap="round"/>
        <path d="M-35 -20 H35" stroke="#333" stroke-width="2" stroke-dasharray="6 4"/>
        <ellipse cx="0" cy="0" rx="12" ry="7" fill="#fc0" opacity="0.6" transform="rotate(30)"/>
        <use href="#dot" x="20" y="-5"/><use href="#dot" x="-20" y="-5" transform="scale(1.5)"/>)svg";
    const auto [byRenderer, fromShapes] = drawTwice(body, defs);
    const auto [mean, greatest] = imageDifference(byRenderer, fromShapes);
    EXPECT_GT(mean, 0);  // not all of it went through the renderer
    EXPECT_LT(mean, 0.4);
    EXPECT_LE(greatest, 80);
}

TEST(SvgDrawing, ItsTextLooksAsTheRendererWritesIt) {
    const auto [byRenderer, fromShapes] =
        drawTwice(R"(<rect x="-40" y="-30" width="80" height="50" fill="#fff"/><text y="5" font-size="20">あ1</text>)");
    const auto [mean, greatest] = imageDifference(byRenderer, fromShapes);
    EXPECT_LT(mean, 0.05);
    EXPECT_LE(greatest, 8);
}

}  // namespace
}  // namespace trm
