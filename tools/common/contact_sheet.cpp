/*
 * Collects captioned images and writes them as one PNG. Saving takes two passes: the first gives
 * every image its place, from which the size of the sheet follows, and the second paints images
 * and captions there.
 */
#include "common/contact_sheet.h"

#include <QPainter>

#include "platform/qt_convert.h"

namespace trm {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 20;
/// Room for a caption.
constexpr int kLeastWidth = 130;

}  // namespace

void ContactSheet::add(const Picture& picture, const QString& caption) {
    // The deep copy keeps the cell valid after the caller's picture is gone.
    cells_.push_back({imageOf(picture).copy(), caption});
}

bool ContactSheet::save(const QString& file, int columns, int maxWidth) const {
    if (cells_.empty()) return false;
    const QSize first = cells_.front().image.size();
    const bool alike = std::ranges::all_of(cells_, [&](const Cell& cell) { return cell.image.size() == first; });
    if (columns <= 0 && alike)
        columns = int(std::ceil(std::sqrt(1.4 * double(cells_.size()) * first.height() / first.width())));
    columns = std::min(columns, int(cells_.size()));
    // At 2000 pixels, 5 columns leave 396 for each picture; without columns the limit is a third,
    // 666.
    const int widest = columns > 0 ? maxWidth / columns - kGap : maxWidth / 3;

    // Rows of `columns` pictures, or else of as many as fit.
    std::vector<QRect> places;
    QRect all;
    QPoint next(kGap, kGap + kCaptionHeight);
    for (const Cell& cell : cells_) {
        // Pictures are only ever made smaller, never larger.
        const QSize size = cell.image.size() * std::min(1.0, 1.0 * widest / cell.image.width());
        const int width = std::max(size.width(), alike ? 0 : kLeastWidth);
        const bool rowIsFull = columns > 0 ? places.size() % columns == 0 : next.x() + width > maxWidth;
        // The lowest edge so far includes the tallest picture of the row. The first cell also
        // counts as a full row, hence the test for empty.
        if (rowIsFull && !places.empty()) next = {kGap, all.bottom() + kGap + kCaptionHeight};
        all |= places.emplace_back(next, size);
        next.rx() += width + kGap;
    }

    // QRect's right and bottom are the last pixels inside, so one is added to get a size.
    QImage sheet(all.right() + 1 + kGap, all.bottom() + 1 + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x4a, 0x36, 0x32));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QRect& place = places[i];
        painter.drawText(place.topLeft() - QPoint(0, 5), cells_[i].caption);
        painter.drawImage(place.topLeft(),
                          cells_[i].image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    return sheet.save(file, "PNG", 40);
}

}  // namespace trm
