#include "replay/sheet_recorder.h"

#include <QPainter>
#include <stdexcept>

#include "common/contact_sheet.h"
#include "platform/qt_convert.h"
#include "replay/headless_game.h"

namespace trm {
namespace {

/// So many more shots are taken than shown, so that those shown can be picked evenly.
constexpr std::size_t kSurplus = 4;
constexpr double kSheetPixels = 3e6;

}  // namespace

void SheetRecorder::start(int count) {
    count_ = std::size_t(std::max(count, 2));
    shots_.clear();
    elapsed_ = 0;
    stride_ = 1;
    shoot();
    recording_ = game_.frameEnded.connect([this] { onFrame(); });
}

void SheetRecorder::stop() {
    if (recording_.connected() && elapsed_ % stride_ != 0) shoot();
    recording_.disconnect();
}

void SheetRecorder::onFrame() {
    if (++elapsed_ % stride_ != 0) return;
    shoot();
    if (shots_.size() <= kSurplus * count_) return;
    std::erase_if(shots_, [index = 0](const Shot&) mutable { return index++ % 2 == 1; });
    stride_ *= 2;
}

void SheetRecorder::shoot() {
    const Size screen = game_.runtime().screen();
    const double scale = std::min(1.0, std::sqrt(kSheetPixels / double(count_) / screen.width / screen.height));
    Picture picture({0, 0, std::round(screen.width * scale), std::round(screen.height * scale)});
    // The screen as the game draws it, made smaller: drawn anew at the smaller size, what is turning or growing would
    // come from rasters of the other size, and the picture would not be the frame that is seen.
    const QImage shown = imageOf(game_.host().screen());
    QPainter painter;
    QImage target = imageOn(picture);
    painter.begin(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.rect(), shown);
    painter.end();
    shots_.push_back({std::move(picture), std::to_string(game_.frameCount()) + "  " + caption_});
}

void SheetRecorder::save(const std::string& file) {
    stop();
    ContactSheet sheet;
    const std::size_t shown = std::min(count_, shots_.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const Shot& shot = shots_[i * (shots_.size() - 1) / std::max<std::size_t>(1, shown - 1)];
        sheet.add(shot.picture, QString::fromStdString(shot.caption));
    }
    if (!sheet.save(QString::fromStdString(file))) throw std::runtime_error("cannot write " + file);
}

}  // namespace trm
