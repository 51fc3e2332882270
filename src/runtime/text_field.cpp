/*
 * Lays text out in a box on first need and keeps the result until a setter drops it. Measuring,
 * fitting, scrolling and painting all share that one layout.
 */
#include "runtime/text_field.h"

namespace trm {
namespace {

double shareOfSlack(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5 : 1;
}

}  // namespace

TextField::TextField(Graphics& graphics, const Rect& box, const TextStyle& style)
    : graphics_(graphics), box_(box), block_{"", false, style, box.width} {}

void TextField::setRect(const Rect& box) {
    box_ = box;
    block_.width = box.width;
    layout_.reset();
}

void TextField::setStyle(const TextStyle& style) {
    block_.style = style;
    layout_.reset();
}

void TextField::setVerticalAlign(Align align) {
    verticalAlign_ = align;
    layout_.reset();
}

void TextField::setShrinkToFit(bool shrink) {
    shrink_ = shrink;
    layout_.reset();
}

void TextField::set(std::string text, bool markup) {
    // Setting the same text again keeps both the scroll position and the layout.
    if (text == block_.text && markup == block_.markup) return;
    block_.text = std::move(text);
    block_.markup = markup;
    scroll_ = 0;
    layout_.reset();
}

bool TextField::fits(const TextExtent& extent) const {
    // Half a unit of overshoot still counts as fitting.
    return extent.width <= box_.width + 0.5 && extent.height <= box_.height + 0.5;
}

const TextField::Layout& TextField::layout() const {
    if (layout_) return *layout_;
    TextBlock block = block_;
    TextExtent extent = graphics_.measure(block);
    // Tries 6% less each time, for at most twelve steps: size 20 can end near 9.5. The style
    // itself keeps its size, as only the copy shrinks.
    while (shrink_ && !fits(extent) && block.style.size > block_.style.size / 2) {
        block.style.size *= 0.94;
        extent = graphics_.measure(block);
    }
    // Text taller than the box starts at its top edge whatever the alignment, so scrolling can
    // reach all of it.
    const double top = box_.y + std::max(0.0, box_.height - extent.height) * shareOfSlack(verticalAlign_);
    const double left = box_.x + (box_.width - extent.width) * shareOfSlack(block.style.align);
    const Rect inked = Rect{left, top, extent.width, extent.height}.grown(block.style.outline + block.style.size / 4);
    layout_ = Layout{extent, {}};
    layout_->figure.write(std::move(block), {box_.x, top}, inked);
    return *layout_;
}

void TextField::paintContent(Canvas& canvas, const Paint& paint) const {
    if (block_.text.empty()) return;
    // Scroll and clip apply only to text that does not fit.
    if (fits()) return canvas.draw(layout().figure, paint);
    canvas.pushClip(box_, 0, paint.matrix);
    canvas.draw(layout().figure, {paint.matrix * Matrix::translation({0, -scroll_}), paint.color});
    canvas.popClip();
}

}  // namespace trm
