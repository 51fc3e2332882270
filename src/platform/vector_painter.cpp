/*
 * Paints a figure step by step, giving each step to DirectPainter when it can draw under the
 * current transform and to QPainter otherwise. Text passes through layOut() for measuring as well
 * as for painting, so a measured block and a painted one break their lines alike; both work in the
 * zoomed pixels of a QTextDocument and scale back to units at the end. Placed drawings come from
 * parseSvg(), and the casts to SvgDrawing rely on that. plainSteps() foretells which figures need
 * no painter, so it has to change together with paintFigure().
 */
#include "platform/vector_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/direct_painter.h"
#include "platform/fonts.h"
#include "platform/qt_convert.h"
#include "platform/svg_drawing.h"
#include "runtime/overloaded.h"

namespace trm {
namespace {

// Text is laid out at this many times its size and scaled down, since Qt's font sizes are whole pixels.
constexpr double kTextZoom = 4;

// Points come as a start followed by threes: two control points and an end. Seven points thus make
// two segments, at i = 1 and i = 4. The path must have at least one point, since the first is read
// unchecked.
QPainterPath toQt(const Path& path) {
    const std::vector<Point>& points = path.points();
    QPainterPath result(trm::toQt(points[0]));
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        // Control points that lie on the two ends make a straight segment, which is passed on as a
        // line so that it need not be flattened like a curve.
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
    // Group 1 keeps what stands in the tag before the attribute, group 2 is the number, with or
    // without quotes.
    static const QRegularExpression size(QStringLiteral(R"re((<font\b[^>]*?)\bsize\s*=\s*["']?(\d+)["']?)re"));
    // Each round rewrites one attribute and searches from the start again. It ends because the
    // result has "size:" where the pattern wants "size=". With a zoom of 4, size="24" becomes
    // style="font-size:96px".
    for (auto match = size.match(markup); match.hasMatch(); match = size.match(markup)) {
        const QString style = QStringLiteral("style=\"font-size:%1px\"").arg(match.captured(2).toInt() * kTextZoom);
        markup.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + style);
    }
    // HTML would fold line breaks and runs of spaces; the <br> keeps the first and pre-wrap the
    // second.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">%1</div>").arg(markup.replace(u'\n', u"<br>"_qs));
}

// Sets up the document in zoomed pixels, so whoever reads lengths from it must divide by
// kTextZoom. The font and options are set before the text goes in, the block format after it,
// since that is applied to the blocks that exist.
void layOut(QTextDocument& document, const TextBlock& block) {
    const TextStyle& style = block.style;
    QFont font(kFontFamily);
    // Rounding happens after the zoom, which keeps quarters of a unit: a size of 13.3 gives 53.2,
    // so 53 pixels, or 13.25 units.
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

    // The pair must be replaced before the single '\r', or each "\r\n" would end up as two line
    // breaks.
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
    // This type of line height is added to the line's own, so only the difference is passed. For
    // size 20 and line height 1.2 the goal is 96 pixels; a font 94 high gets 2 more. leadingOf()
    // must compute the same.
    format.setLineHeight((style.lineHeight * style.size * kTextZoom) - QFontMetricsF(font).height(),
                         QTextBlockFormat::LineDistanceHeight);
    // Merging leaves alone the other block properties that the markup has set.
    all.mergeBlockFormat(format);
    document.setTextWidth(block.width * kTextZoom);
}

/// The space that the line height adds to the font's own, in the document's pixels.
double leadingOf(const QTextDocument& document, const TextStyle& style) {
    // Relies on layOut() having made the block's font the document's default.
    return style.lineHeight * style.size * kTextZoom - QFontMetricsF(document.defaultFont()).height();
}

/// The letters of a laid-out document as outlines, in its pixels, a path for each run of one colour.
struct Letters {
    QPainterPath outlines;
    QColor color;
};

// Walks blocks, fragments and glyph runs in order. Neighbouring fragments of one colour share a
// path, but a colour that returns later starts a new one: red, red, blue, red gives three entries.
std::vector<Letters> lettersOf(const QTextDocument& document, const QColor& plain) {
    // The lines are laid out when first asked for.
    document.documentLayout()->documentSize();
    std::vector<Letters> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Glyph positions count from their block's layout, so the block's own position has to be
        // added.
        const QPointF origin = block.layout()->position();
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QColor color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : plain;
            if (runs.empty() || runs.back().color != color) runs.push_back({{}, color});
            QPainterPath& outlines = runs.back().outlines;
            for (const QGlyphRun& glyphs : fragment.glyphRuns()) {
                const QRawFont font = glyphs.rawFont();
                const QList<quint32> indexes = glyphs.glyphIndexes();
                const QList<QPointF> positions = glyphs.positions();
                for (qsizetype i = 0; i < indexes.size(); ++i) {
                    outlines.addPath(font.pathForGlyph(indexes[i]).translated(origin + positions[i]));
                }
            }
        }
    }
    // Under the default odd-even rule, places where two letters overlap would turn into holes.
    for (Letters& run : runs) run.outlines.setFillRule(Qt::WindingFill);
    return runs;
}

/// Only plain letters, which are all that our markup makes, can be drawn from their outlines.
bool onlyLetters(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isImageFormat() || format.fontUnderline() || format.fontStrikeOut() || format.fontOverline() ||
                format.hasProperty(QTextFormat::BackgroundBrush)) {
                return false;
            }
        }
    }
    return true;
}

// Draws by one of two ways: outlines through `direct` for rimmed plain letters, or else Qt's own
// text layout. Both run under the same transform, and each restores the painter before it returns.
void paintText(QPainter& painter, const Figure::Write& step, DirectPainter& direct) {
    const TextStyle& style = step.text.style;
    QTextDocument document;
    layOut(document, step.text);
    painter.save();
    painter.translate(trm::toQt(step.at));
    painter.scale(1 / kTextZoom, 1 / kTextZoom);
    // Puts half of the leading above the first line. The shift comes after the scaling, so it is
    // in document pixels: a leading of 8 moves the text by 4, which is 1 unit.
    painter.translate(0, leadingOf(document, style) / 2);

    // A rim is the letters' outlines stroked, under the letters. The painter strokes them slowly, in small steps, so
    // rimmed letters are drawn like any other shape where they can be; plain ones it writes quicker itself.
    if (style.outline > 0 && direct.canDraw(painter.transform()) && onlyLetters(document)) {
        const std::vector<Letters> runs = lettersOf(document, trm::toQt(style.color));
        // All rims are stroked as one path before any letter is filled, so the rim of one run
        // cannot cover the letters of the run beside it.
        QPainterPath all;
        for (const Letters& run : runs) all.addPath(run.outlines);
        QPainterPathStroker stroker(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A stroke lies half inside the outline, where the fill then covers it, hence the
        // doubling. An outline of 1.5 gives 2 * 1.5 * 4 = 12 document pixels, or 3 units, of which
        // 1.5 show.
        direct.stroke(all, painter.transform(), stroker, 2 * style.outline * kTextZoom,
                      qPremultiply(style.outlineColor.argb()));
        for (const Letters& run : runs) {
            direct.fill(run.outlines, painter.transform(), qPremultiply(run.color.rgba()));
        }
        painter.restore();
        return;
    }

    QAbstractTextDocumentLayout::PaintContext context;
    // This colour serves only text that has none of its own, as `plain` does in lettersOf().
    context.palette.setColor(QPalette::Text, trm::toQt(style.color));
    if (style.outline > 0) {
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QTextCharFormat rim;
        rim.setTextOutline(QPen(trm::toQt(style.outlineColor), 2 * style.outline * kTextZoom, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
        all.mergeCharFormat(rim);
        document.documentLayout()->draw(&painter, context);
        // The first pass drew the letters with their rims. The pen has to be taken off again so
        // that the second pass lays bare letters over the inner halves.
        rim.setTextOutline(Qt::NoPen);
        all.mergeCharFormat(rim);
    }
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

std::shared_ptr<const Drawing> parseSvg(const SvgSource& svg) {
    // The renderer only warns of what it cannot read, and draws the rest; here that is broken content.
    static bool complained = false;
    // The flag is static because a message handler is a plain function and cannot capture; it
    // still holds the result of the last call, so it is reset here.
    complained = false;
    // The handler serves the whole process: any Qt message during the construction counts as a
    // complaint, and the previous handler goes back in directly afterwards.
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { complained = true; });
    auto drawing = std::make_shared<SvgDrawing>(svg);
    qInstallMessageHandler(previous);
    return drawing->valid() && !complained ? drawing : nullptr;
}

// The width is that of the widest line, not the block's given width. The height adds the leading
// once per line: two lines of 94 with a leading of 2 give (188 + 4) / 4 = 48 units.
TextExtent measureText(const TextBlock& text) {
    QTextDocument document;
    layOut(document, text);
    int lines = 0;
    double height = 0;
    // Asking for this first also gets the lines laid out, which the loop then counts.
    const double width = document.idealWidth();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i, ++lines) height += block.layout()->lineAt(i).height();
    }
    return {width / kTextZoom, (height + lines * leadingOf(document, text.style)) / kTextZoom};
}

// Steps are drawn in order, later ones over earlier ones. The transform is asked about anew at
// each step, since a placed drawing is painted under its own.
void paintFigure(QPainter& painter, const Figure& figure, AreaFill& filler, std::span<const QRect> clip) {
    painter.setRenderHint(QPainter::Antialiasing);
    DirectPainter direct(painter, filler, clip);
    const Overloaded paint{
        [&](const Figure::Fill& step) {
            if (direct.canDraw(painter.transform())) {
                return direct.fill(step.path, painter.transform(), qPremultiply(step.color.argb()));
            }
            painter.fillPath(toQt(step.path), trm::toQt(step.color));
        },
        [&](const Figure::Stroke& step) {
            const QPen pen(trm::toQt(step.color), step.width, Qt::SolidLine,
                           step.roundEnds ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
            if (direct.canDraw(painter.transform())) {
                QPainterPathStroker stroker(pen);
                return direct.stroke(toQt(step.path), painter.transform(), stroker, step.width,
                                     qPremultiply(step.color.argb()));
            }
            painter.strokePath(toQt(step.path), pen);
        },
        [&](const Figure::Place& step) {
            const QTransform outer = painter.transform();
            // Combined with the current transform, not put in its place: the matrix applies first,
            // then the outer one.
            painter.setTransform(trm::toQt(step.matrix), true);
            static_cast<const SvgDrawing&>(*step.drawing).paint(painter, direct);
            painter.setTransform(outer);
        },
        [&](const Figure::Write& step) { paintText(painter, step, direct); },
        [&](const Figure::BeginClip& step) {
            direct.beginClip();
            painter.save();
            // Intersecting means that a nested clip can only narrow the one around it. The save()
            // here is undone by the matching EndClip, so the two steps must come in pairs.
            painter.setClipPath(toQt(step.path), Qt::IntersectClip);
        },
        [&](const Figure::EndClip&) {
            direct.endClip();
            painter.restore();
        },
    };
    for (const Figure::Step& step : figure.steps()) std::visit(paint, step);
}

// A fill, a stroke and a drawing of 3 shapes give 5. One step of text or clipping makes the whole
// answer none, which is not the same as 0, the count for a figure without steps.
std::optional<std::size_t> plainSteps(const Figure& figure) {
    std::size_t count = 0;
    for (const Figure::Step& step : figure.steps()) {
        if (std::holds_alternative<Figure::Fill>(step) || std::holds_alternative<Figure::Stroke>(step)) {
            ++count;
        } else if (const auto* place = std::get_if<Figure::Place>(&step)) {
            const auto shapes = static_cast<const SvgDrawing&>(*place->drawing).plainShapes();
            if (!shapes) return {};
            count += *shapes;
        } else {
            return {};
        }
    }
    return count;
}

}  // namespace trm
