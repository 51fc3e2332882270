/*
 * Turns the keys of a description into a makeLeaf function that builds the leaf when it is called.
 * readLeaf() picks the kind by the first key it finds and hands over to the reader for it. The
 * values are fetched and converted at once, so bad content fails while it is read and not when a
 * leaf is made. The stored functions capture by value and refer to neither the description nor the
 * placement.
 */
#include "runtime/content/leaf_reader.h"

#include "runtime/clip.h"
#include "runtime/rig/person.h"
#include "runtime/rig/role_reader.h"
#include "runtime/text_field.h"

namespace trm {
namespace {

void readShape(Description& description, Placement& placement, const Palette& palette) {
    const auto names = description.steps("draw");
    // Each drawing is looked up from the folder that its own value came from, which can differ
    // between frames.
    for (const auto& [frame, field] : names.keys()) {
        const auto drawing = description.library().drawing(field.folder, field.value->text(), palette);
        if (!drawing) field.value->fail("no drawing '" + field.value->text() + "'");
        placement.figures.add(frame, std::make_shared<Figure>(Figure().place(drawing)));
    }
    // Only the first figure is captured, as the one the Shape begins with. The whole track stays
    // in placement.figures.
    placement.makeLeaf = [first = placement.figures.keys().front().value](Clip& holder) {
        return std::make_unique<Shape>(holder.runtime().graphics(), first);
    };
}

void readText(Description& description, Placement& placement) {
    const auto option = [&](std::string_view key) { return description.option(key); };
    TextStyle style;
    if (const Yaml* size = option("size")) style.size = size->number();
    if (const Yaml* color = option("color")) style.color = color->color();
    if (const Yaml* bold = option("bold")) style.bold = bold->flag();
    // The word's place in the list becomes the Align value, so the list has to keep the order of
    // the enum.
    if (const Yaml* align = option("align")) style.align = Align(align->oneOf({"left", "center", "right"}));
    if (const Yaml* lineHeight = option("line_height")) style.lineHeight = lineHeight->number();
    if (const Yaml* wrap = option("wrap")) style.wrap = wrap->flag();
    if (const Yaml* outline = option("outline")) style.outline = outline->number();
    if (const Yaml* color = option("outline_color")) style.outlineColor = color->color();
    const Yaml* valign = option("valign");
    const Align vertical = valign ? Align(valign->oneOf({"top", "middle", "bottom"})) : Align::start;
    const bool shrink = option("shrink") && option("shrink")->flag();
    // This has to come before the capture below, which follows the pointer for 'box' unchecked.
    if (!option("box")) throw ContentError(description.where(), "a text needs a 'box'");
    // The style is tested and not the option, so the default size is covered as well.
    if (style.size < 1) throw ContentError(description.where(), "a text needs a size of at least 1");

    // The = copies only what the body names: style, vertical and shrink. The option helper, which
    // refers to the description, is not captured.
    placement.makeLeaf = [=, box = option("box")->rect(), text = option("text")->text()](Clip& holder) {
        auto field = std::make_unique<TextField>(holder.runtime().graphics(), box, style);
        field->setVerticalAlign(vertical);
        field->setShrinkToFit(shrink);
        field->setMarkup(text);
        return field;
    };
}

void readFill(Description& description, Placement& placement) {
    const auto* box = description.take("box");
    if (!box) throw ContentError(description.where(), "a fill needs a 'box'");
    // readLeaf() comes here only when 'fill' is present, so its value is used without a check.
    placement.makeLeaf = [rect = box->value->rect(), color = description.take("fill")->value->color()](Clip&) {
        return std::make_unique<Box>(rect, color);
    };
}

void readRegion(const Yaml& rect, Region::Kind kind, Placement& placement) {
    placement.makeLeaf = [rect = rect.rect(), kind](Clip&) { return std::make_unique<Region>(rect, kind); };
}

}  // namespace

// The first key present decides. With both 'draw' and 'text' the leaf is a drawing, and 'text'
// stays unread for checkAllRead() to report. When false is returned, makeLeaf has not been
// touched.
bool readLeaf(Description& description, Placement& placement, const Palette& palette) {
    if (description.has("person")) {
        placement.makeLeaf = [role = readRole(description, placement, palette)](Clip& holder) {
            return std::make_unique<Person>(role, holder);
        };
    } else if (description.has("draw")) {
        readShape(description, placement, palette);
    } else if (description.has("text")) {
        readText(description, placement);
    } else if (description.has("fill")) {
        readFill(description, placement);
    } else if (const auto* tap = description.take("tap_region")) {
        readRegion(*tap->value, Region::Kind::tap, placement);
    } else if (const auto* drop = description.take("drop_region")) {
        readRegion(*drop->value, Region::Kind::drop, placement);
    } else {
        return false;
    }
    return true;
}

}  // namespace trm
