#include "platform/vector_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/area_fill.h"
#include "platform/ink_bounds.h"
#include "platform/qt_convert.h"
#include "runtime/overloaded.h"

namespace trm {
namespace {

const QString kFontFamily = QStringLiteral("Noto Sans CJK JP");

// Text is laid out at this many times its size and scaled down, since Qt's font sizes are whole pixels.
constexpr double kTextZoom = 4;

class SvgDrawing final : public Drawing {
public:
    explicit SvgDrawing(const SvgSource& svg) : key_(svg.key()) {
        // A view box of one unit, rendered into one unit, leaves the drawing's own coordinates as they are.
        QByteArray document = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                              R"( viewBox="0 0 1 1" font-family=")" +
                              kFontFamily.toUtf8() + "\"><defs>" + svg.defs.c_str() + "</defs>" + svg.body.c_str() +
                              "</svg>";
        renderer_.load(document.replace(" href=", " xlink:href="));
        const QRectF box = inkBounds([this](QPainter& painter) { paint(painter); });
        bounds_ = {box.x(), box.y(), box.width(), box.height()};
    }

    bool valid() const { return renderer_.isValid(); }
    Rect bounds() const override { return bounds_; }
    std::uint64_t key() const override { return key_; }
    void paint(QPainter& painter) const { renderer_.render(&painter, QRectF(0, 0, 1, 1)); }

private:
    mutable QSvgRenderer renderer_;
    Rect bounds_;
    std::uint64_t key_;
};

QPainterPath toQt(const Path& path) {
    const std::vector<Point>& points = path.points();
    QPainterPath result(trm::toQt(points[0]));
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        if (points[i] == points[i - 1] && points[i + 1] == points[i + 2]) {
            result.lineTo(trm::toQt(points[i + 2]));
        } else {
            result.cubicTo(trm::toQt(points[i]), trm::toQt(points[i + 1]), trm::toQt(points[i + 2]));
        }
    }
    return result;
}

/// Our markup gives font sizes in units, where HTML's are steps from 1 to 7.
QString toHtml(QString markup) {
    static const QRegularExpression size(QStringLiteral(R"re((<font\b[^>]*?)\bsize\s*=\s*["']?(\d+)["']?)re"));
    for (auto match = size.match(markup); match.hasMatch(); match = size.match(markup)) {
        const QString style = QStringLiteral("style=\"font-size:%1px\"").arg(match.captured(2).toInt() * kTextZoom);
        markup.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + style);
    }
    return QStringLiteral("<div style=\"white-space:pre-wrap\">%1</div>").arg(markup.replace(u'\n', u"<br>"_qs));
}

void layOut(QTextDocument& document, const TextBlock& block) {
    const TextStyle& style = block.style;
    QFont font(kFontFamily);
    font.setPixelSize(int(std::lround(style.size * kTextZoom)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(false);
    QTextOption option;
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);

    const QString text = QString::fromStdString(block.text).replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    if (block.markup) {
        document.setHtml(toHtml(text));
    } else {
        document.setPlainText(text);
    }
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(style.align == Align::start    ? Qt::AlignLeft
                        : style.align == Align::center ? Qt::AlignHCenter
                                                       : Qt::AlignRight);
    format.setLineHeight((style.lineHeight * style.size * kTextZoom) - QFontMetricsF(font).height(),
                         QTextBlockFormat::LineDistanceHeight);
    all.mergeBlockFormat(format);
    document.setTextWidth(block.width * kTextZoom);
}

/// The space that the line height adds to the font's own, in the document's pixels.
double leadingOf(const QTextDocument& document, const TextStyle& style) {
    return style.lineHeight * style.size * kTextZoom - QFontMetricsF(document.defaultFont()).height();
}

void paintText(QPainter& painter, const Figure::Write& step) {
    const TextStyle& style = step.text.style;
    QTextDocument document;
    layOut(document, step.text);
    painter.save();
    painter.translate(trm::toQt(step.at));
    painter.scale(1 / kTextZoom, 1 / kTextZoom);
    painter.translate(0, leadingOf(document, style) / 2);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, trm::toQt(style.color));
    if (style.outline > 0) {
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QTextCharFormat rim;
        rim.setTextOutline(QPen(trm::toQt(style.outlineColor), 2 * style.outline * kTextZoom, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
        all.mergeCharFormat(rim);
        document.documentLayout()->draw(&painter, context);
        rim.setTextOutline(Qt::NoPen);
        all.mergeCharFormat(rim);
    }
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

/// Curves are cut into lines this close to them, in pixels.
constexpr double kFlatness = 0.2;

/// The path under a transform, as lines.
QPolygonF flattened(const Path& path, const QTransform& transform) {
    const std::vector<Point>& points = path.points();
    QPolygonF lines;
    lines.reserve(qsizetype(points.size()));
    QPointF start = transform.map(trm::toQt(points[0]));
    lines.append(start);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        const QPointF c1 = transform.map(trm::toQt(points[i]));
        const QPointF c2 = transform.map(trm::toQt(points[i + 1]));
        const QPointF end = transform.map(trm::toQt(points[i + 2]));
        if (points[i] != points[i - 1] || points[i + 1] != points[i + 2]) {
            // Enough lines that none strays further than the flatness from the curve.
            const QPointF bend1 = start - 2 * c1 + c2;
            const QPointF bend2 = c1 - 2 * c2 + end;
            const double bend = std::max(std::hypot(bend1.x(), bend1.y()), std::hypot(bend2.x(), bend2.y()));
            const int count = std::clamp(int(std::ceil(std::sqrt(0.75 * bend / kFlatness))), 1, 100);
            for (int k = 1; k < count; ++k) {
                const double t = double(k) / count;
                const double u = 1 - t;
                lines.append(u * u * u * start + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
            }
        }
        lines.append(end);
        start = end;
    }
    return lines;
}

/// Fills and strokes drawn straight into the pixels, where the painter would draw them alike: on a plain image, with no
/// clip but a rectangle, under a transform that keeps circles round.
class DirectSteps {
public:
    DirectSteps(QPainter& painter, const std::optional<QRect>& clip)
        : image_(dynamic_cast<QImage*>(painter.device())), transform_(painter.transform()) {
        const QTransform& t = transform_;
        const double scaleX = std::hypot(t.m11(), t.m12());
        const double scaleY = std::hypot(t.m21(), t.m22());
        usable_ = image_ && image_->format() == QImage::Format_ARGB32_Premultiplied && image_->isDetached() &&
                  t.isAffine() && std::abs(scaleX - scaleY) < 1e-6 * scaleX &&
                  std::abs(t.m11() * t.m21() + t.m12() * t.m22()) < 1e-6 * scaleX * scaleY && painter.opacity() == 1 &&
                  painter.compositionMode() == QPainter::CompositionMode_SourceOver && (clip || !painter.hasClipping());
        scale_ = scaleX;
        if (usable_) clip_ = clip.value_or(image_->rect());
    }

    bool usable() const { return usable_ && clipPaths_ == 0; }
    void beginClip() { ++clipPaths_; }
    void endClip() { clipPaths_ = std::max(0, clipPaths_ - 1); }

    void fill(const Figure::Fill& step) {
        filler().add(flattened(step.path, transform_));
        filler().fill(*image_, clip_, qPremultiply(step.color.argb()), AreaFill::Rule::evenOdd);
    }

    void stroke(const Figure::Stroke& step) {
        QPainterPathStroker stroker;
        stroker.setWidth(step.width * scale_);
        stroker.setCapStyle(step.roundEnds ? Qt::RoundCap : Qt::FlatCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCurveThreshold(kFlatness);
        for (const QPolygonF& piece : stroker.createStroke(transform_.map(toQt(step.path))).toSubpathPolygons()) {
            filler().add(piece);
        }
        filler().fill(*image_, clip_, qPremultiply(step.color.argb()), AreaFill::Rule::nonZero);
    }

private:
    /// One for each thread that draws.
    static AreaFill& filler() {
        thread_local AreaFill filler;
        return filler;
    }

    QImage* image_;
    QTransform transform_;
    bool usable_ = false;
    double scale_ = 1;
    QRect clip_;
    int clipPaths_ = 0;
};

}  // namespace

std::shared_ptr<const Drawing> parseSvg(const SvgSource& svg) {
    // The renderer only warns of what it cannot read, and draws the rest; here that is broken content.
    static bool complained = false;
    complained = false;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { complained = true; });
    auto drawing = std::make_shared<SvgDrawing>(svg);
    qInstallMessageHandler(previous);
    return drawing->valid() && !complained ? drawing : nullptr;
}

TextExtent measureText(const TextBlock& text) {
    QTextDocument document;
    layOut(document, text);
    int lines = 0;
    double height = 0;
    const double width = document.idealWidth();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i, ++lines) height += block.layout()->lineAt(i).height();
    }
    return {width / kTextZoom, (height + lines * leadingOf(document, text.style)) / kTextZoom};
}

void paintFigure(QPainter& painter, const Figure& figure, const std::optional<QRect>& clip) {
    painter.setRenderHint(QPainter::Antialiasing);
    DirectSteps direct(painter, clip);
    const Overloaded paint{
        [&](const Figure::Fill& step) {
            if (direct.usable()) return direct.fill(step);
            painter.fillPath(toQt(step.path), trm::toQt(step.color));
        },
        [&](const Figure::Stroke& step) {
            if (direct.usable()) return direct.stroke(step);
            painter.strokePath(toQt(step.path), QPen(trm::toQt(step.color), step.width, Qt::SolidLine,
                                                     step.roundEnds ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        },
        [&](const Figure::Place& step) {
            const QTransform outer = painter.transform();
            painter.setTransform(trm::toQt(step.matrix), true);
            static_cast<const SvgDrawing&>(*step.drawing).paint(painter);
            painter.setTransform(outer);
        },
        [&](const Figure::Write& step) { paintText(painter, step); },
        [&](const Figure::BeginClip& step) {
            direct.beginClip();
            painter.save();
            painter.setClipPath(toQt(step.path), Qt::IntersectClip);
        },
        [&](const Figure::EndClip&) {
            direct.endClip();
            painter.restore();
        },
    };
    for (const Figure::Step& step : figure.steps()) std::visit(paint, step);
}

}  // namespace trm
