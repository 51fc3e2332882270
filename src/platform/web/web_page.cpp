/*
 * Turns fetched HTML into a QTextDocument, refusing what would take too long to lay out, and draws
 * it into a picture. After parse(), the caller asks for pictures(), hands their bytes to
 * setPicture(), and then calls draw(), whose layout linkAt() relies on. Pictures are stored and
 * looked up by the full address that resolve() makes, so a name in the page and a fetched picture
 * meet under one key.
 */
#include "platform/web/web_page.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextFrame>

#include "platform/fonts.h"
#include "platform/qt_convert.h"

namespace trm {
namespace {

constexpr std::size_t maxPageBytes = 64 << 10;
// Counts the characters of the parsed document, not those of its markup.
constexpr int maxTextLength = 2000;
constexpr int maxLetterSize = 200;
constexpr int maxPictureSide = 2048;

QRegularExpression pattern(const char* text) {
    return QRegularExpression(QLatin1String(text), QRegularExpression::CaseInsensitiveOption |
                                                       QRegularExpression::UseUnicodePropertiesOption);
}

/// The engine's time grows steeply with each of these. The limits leave room for any banner.
bool isTame(const QString& html) {
    // A count equal to its limit still passes. The first pattern counts closing tags too, so 300
    // pairs of tags reach 600; the others count opening tags only. The last allows none at all:
    // colspan="9" is fine, colspan="10" refuses the page.
    static const std::pair<QRegularExpression, int> limits[] = {
        {pattern("<"), 600},
        {pattern(R"(<\s*table)"), 4},
        {pattern(R"(<\s*t[rdh]\b)"), 48},
        {pattern(R"(<\s*img)"), 8},
        // A span of more than one digit.
        {pattern(R"((col|row)span\s*=\s*(?!["']?\d["'\s/>]))"), 0},
    };
    return std::ranges::all_of(limits, [&](const auto& limit) { return html.count(limit.first) <= limit.second; });
}

/// A few selectors can keep the engine matching for hours. It skips a script, so each style sheet is made one.
QString withoutStyleSheets(QString html) {
    // The group keeps a slash and any spaces, so that closing tags are renamed along with opening
    // ones. Style attributes inside other tags are not touched.
    static const QRegularExpression tag = pattern(R"(<([\s/]*)style)");
    return html.replace(tag, QStringLiteral(R"(<\1script)"));
}

bool hasGiantLetters(const QTextDocument& document) {
    return std::ranges::any_of(document.allFormats(), [](const QTextFormat& format) {
        // A size may be given in pixels or in points; a property that is not set reads as 0 and
        // passes.
        return format.intProperty(QTextFormat::FontPixelSize) > maxLetterSize ||
               format.doubleProperty(QTextFormat::FontPointSize) > maxLetterSize;
    });
}

}  // namespace

std::unique_ptr<WebPage> WebPage::parse(const std::string& html, const std::string& address) {
    if (html.size() > maxPageBytes) return nullptr;
    // The encoding that the page itself declares wins, with UTF-8 for a page that names none.
    const auto encoding = QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8);
    const QString text = QStringDecoder(encoding).decode(html);
    if (!isTame(text)) return nullptr;

    auto page = std::make_unique<WebPage>();
    QFont font(kFontFamily);
    font.setPixelSize(24);
    page->setDefaultFont(font);
    page->setDocumentMargin(0);
    page->setUndoRedoEnabled(false);
    // Relative names are resolved against this, so it is set before the markup is read.
    page->setBaseUrl(QUrl(QString::fromStdString(address)));
    page->setHtml(withoutStyleSheets(text));
    // These two limits can be checked only on the parsed document; the ones above spare the engine
    // from parsing at all.
    if (page->characterCount() > maxTextLength || hasGiantLetters(*page)) return nullptr;
    return page;
}

std::vector<std::string> WebPage::pictures() const {
    std::vector<std::string> addresses;
    for (const QTextFormat& format : allFormats()) {
        if (!format.isImageFormat()) continue;
        const std::string address = resolve(QUrl(format.toImageFormat().name()));
        // A picture used several times is listed, and so fetched, once.
        if (std::ranges::find(addresses, address) == addresses.end()) addresses.push_back(address);
    }
    return addresses;
}

void WebPage::setPicture(const std::string& address, const std::string& bytes) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer);
    // The format is told from the bytes themselves, whatever the address ends in.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return;
    const QSize size = reader.size();
    // The size comes from the header, before the pixels are decoded. A side of 2048 passes, 2049
    // does not, and a size that the reader cannot tell counts as empty.
    if (size.isEmpty() || std::max(size.width(), size.height()) > maxPictureSide) return;
    if (QImage image = reader.read(); !image.isNull()) pictures_[address] = std::move(image);
}

void WebPage::draw(Picture& picture) {
    // Lays out in units, which lets linkAt() take points in units as well.
    setTextWidth(picture.area().width);
    QImage image = imageOn(picture);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The body's colour goes on below its last line.
    painter.fillRect(image.rect(), rootFrame()->frameFormat().background());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set only after the background, which is filled in the image's own pixels.
    painter.setTransform(toQt(picture.unitsToPixels()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = toQt(picture.area());
    context.palette.setColor(QPalette::Text, Qt::black);
    documentLayout()->draw(&painter, context);
}

std::string WebPage::linkAt(Point point) const {
    const QString link = documentLayout()->anchorAt(toQt(point));
    return link.isEmpty() ? "" : resolve(QUrl(link));
}

QVariant WebPage::loadResource(int type, const QUrl& name) {
    // Other resources, such as a linked style sheet, come out as empty text, so the engine fetches
    // nothing.
    if (type != ImageResource) return QString();
    if (const auto found = pictures_.find(resolve(name)); found != pictures_.end()) return found->second;
    // Given no picture at all, Qt would try the name as a local file.
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

std::string WebPage::resolve(const QUrl& link) const {
    // On a page at /a/b.html the name c.png becomes /a/c.png on the same host; a full address
    // keeps its own host and path.
    return baseUrl().resolved(link).toEncoded().toStdString();
}

}  // namespace trm
