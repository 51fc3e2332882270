#pragma once

#include "runtime/leaves.h"

namespace trm {

/// Text in a box. What does not fit is cut off, unless the field shrinks its letters.
class TextField final : public RectangularLeaf {
public:
    TextField(Graphics& graphics, const Rect& box, const TextStyle& style = {});

    /// As it was given, markup included.
    const std::string& text() const { return block_.text; }
    void setText(std::string text) { set(std::move(text), false); }
    /// See TextBlock for the markup.
    void setMarkup(std::string markup) { set(std::move(markup), true); }

    Rect rect() const override { return box_; }
    void setRect(const Rect& box);
    const TextStyle& style() const { return block_.style; }
    void setStyle(const TextStyle& style);
    void setVerticalAlign(Align align);
    /// Makes the letters smaller, down to half their size, until the text fits the box.
    void setShrinkToFit(bool shrink);

    double textWidth() const { return layout().extent.width; }
    double textHeight() const { return layout().extent.height; }
    bool fits() const { return fits(layout().extent); }

    /// How far the text is moved up in its box, in units from 0 to maxScroll().
    double scroll() const { return scroll_; }
    double maxScroll() const { return std::max(0.0, textHeight() - box_.height); }
    void setScroll(double scroll) { scroll_ = std::clamp(scroll, 0.0, maxScroll()); }

private:
    struct Layout {
        TextExtent extent;
        Figure figure;
    };

    void paintContent(Canvas& canvas, const Paint& paint) const override;
    void set(std::string text, bool markup);
    bool fits(const TextExtent& extent) const;
    const Layout& layout() const;

    Graphics& graphics_;
    Rect box_;
    TextBlock block_;
    Align verticalAlign_ = Align::start;
    bool shrink_ = false;
    double scroll_ = 0;
    mutable std::optional<Layout> layout_;
};

}  // namespace trm
