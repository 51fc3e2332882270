/*
 * Builds a full-screen error page from shapes, text and drawings held in the code. disp_err_pop
 * clears the page and stacks it again from the top: message card, button if there is a label, then
 * a picture if room is left. The functions that add the card and the button answer their lower
 * edge, from which the next part is placed. The page is then added to the root, and a frame
 * listener keeps adding it again so that it stays on top.
 */
#include "data/save/error_page.h"

#include <QString>
#include <array>

#include "runtime/text_field.h"

namespace trm {
namespace {

constexpr Color kBackground = Color::rgb(0xfafad2);
constexpr Color kButton = Color::rgb(0x66ccff);
constexpr Color kInk = Color::rgb(0x4a3632);
constexpr Color kPaper = Color::rgb(0xfffaf0);
constexpr TextStyle kText{.size = 24, .color = kInk, .lineHeight = 1.45};
/// Wide enough for the 24 letters of the longest step.
constexpr Rect kMessageLimit{31, 50, 578, 920};
constexpr double kButtonHeight = 76;
// The least free height for the picture; with less, the page goes without it.
constexpr double kPictureHeight = 340;

/// A notebook with a plaster on it, round the origin. Its mood goes at %1.
constexpr const char* kPicture = R"svg(
<g fill="none" stroke="#4a3632" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">
  <ellipse cy="142" rx="128" ry="16" fill="#e9e4b4" stroke="none"/>
  <g transform="rotate(-5)">
    <rect x="-86" y="-118" width="190" height="250" rx="16" fill="#fff"/>
    <path d="M96-104V118" stroke="#d8cfc0" stroke-width="3"/>
    <path d="M30 120v34l13-10 13 10v-34z" fill="#f2545b"/>
    <rect x="-102" y="-128" width="190" height="250" rx="16" fill="#8fd3c7"/>
    <path d="M-70-128h-16q-16 0-16 16v218q0 16 16 16h16z" fill="#6bb8ab"/>
    <rect x="-42" y="-98" width="102" height="46" rx="8" fill="#fffaf0"/>
    <path d="M-26-82h70M-26-68h44" stroke="#d9a869"/>
    <g fill="#ff8fb1" stroke="none"><ellipse cx="-38" cy="38" rx="14" ry="9"/><ellipse cx="56" cy="38" rx="14" ry="9"/></g>
    <g transform="translate(56 94) rotate(-32)">
      <rect x="-38" y="-13" width="76" height="26" rx="12" fill="#ffe0c4"/>
      <rect x="-13" y="-13" width="26" height="26" fill="#fffaf0" stroke-width="3"/>
    </g>
  </g>
  %1
</g>)svg";

// %1 lies outside the notebook's turned group, so the face repeats the same rotation to sit
// straight on the cover. The drop and the lines beside it are not turned.
constexpr const char* kWorried = R"svg(
<g transform="rotate(-5)">
  <g fill="#4a3632" stroke="none"><ellipse cx="-20" cy="14" rx="7" ry="10"/><ellipse cx="38" cy="14" rx="7" ry="10"/></g>
  <g fill="#fff" stroke="none"><circle cx="-18" cy="10" r="2.6"/><circle cx="40" cy="10" r="2.6"/></g>
  <path d="M-36-6q14-2 22-12M54-6q-14-2-22-12M-7 50q5-8 11-2t11 0q5-5 10 2"/>
</g>
<path d="M132-112q-18 28-18 40a18 18 0 0 0 36 0q0-12-18-40z" fill="#bfe8ff"/>
<path d="M-140-20q-10 20 0 40M-156-12q-6 12 0 24"/>)svg";

constexpr const char* kRelieved = R"svg(
<g transform="rotate(-5)"><path d="M-32 18q12-18 24 0M26 18q12-18 24 0"/><path d="M-5 38h28q0 22-14 22t-14-22z" fill="#f2545b"/></g>
<path d="M140-112q3 21 24 24-21 3-24 24-3-21-24-24 21-3 24-24zM-146-10q2 14 16 16-14 2-16 16-2-14-16-16 14-2 16-16z" fill="#ffd35c"/>)svg";

/// A rounded plate in the game's look: an outline, and a darker lip below it.
std::shared_ptr<const Figure> plate(const Rect& rect, Color color, Color lip) {
    const auto outline = [&](double drop) {
        const double top = rect.y + drop;
        const double bottom = rect.bottom() + drop;
        return Path::rounded(
            std::array<Point, 4>{{{rect.x, top}, {rect.right(), top}, {rect.right(), bottom}, {rect.x, bottom}}}, 24);
    };
    auto figure = std::make_shared<Figure>();
    // The order matters: the lip lies 7 units lower and is painted first, so that only a strip
    // shows below the face. The outline comes last, or the fill would cover its inner half.
    figure->fill(outline(7), lip).fill(outline(0), color).stroke(outline(0), kInk, 4);
    return figure;
}

}  // namespace

ErrorPage::ErrorPage(Runtime& runtime) : runtime_(runtime) {
    page_.setName("error_page");
    errBtn_.setName("errBtn");
    // Clicks are meant for errBtn_ itself, where the handler is connected, and not for the plate
    // or label inside it.
    errBtn_.setChildrenInputEnabled(false);
}

void ErrorPage::disp_err_pop(const std::string& message, const std::string& label, std::function<void()> handler) {
    // errBtn_ is used again by later messages, so the handler of the earlier one has to go first.
    errLastFunc_.disconnect();
    page_.discardChildren();
    // Wide enough for every screen, even when the view has not been set up yet.
    page_.emplace<Box>(runtime_.screenArea().grown(200), kBackground);
    double bottom = addMessage(message);
    if (!label.empty()) {
        bottom = addButton(label, bottom + 28);
        // The handler is copied, since the parameter is gone by the time of the click. A label
        // needs a handler with it: calling an empty std::function throws.
        errLastFunc_ = errBtn_.onPointer(PointerType::click, [handler](const PointerEvent&) { handler(); });
    }
    addPicture(bottom);
    play_loop();
    keepOnTop_.subscribe();
}

// The text is measured in the full limit first, and the card is then sized to it. That is why the
// field exists before the card but joins the page after it: added earlier, it would lie under the
// card.
double ErrorPage::addMessage(const std::string& message) {
    auto text = std::make_unique<TextField>(runtime_.graphics(), kMessageLimit, kText);
    text->setName("message");
    text->setMarkup(message);
    Rect box = kMessageLimit;
    // A text 300 units high gets a box of 302. One of 1000 is held at 920 and is left to the
    // shrinking below.
    box.height = std::min(box.height, text->textHeight() + 2);
    text->setRect(box);
    text->setShrinkToFit(true);
    const Rect card = box.grown(19);
    page_.emplace<Shape>(runtime_.graphics(), plate(card, kPaper, kBackground.shade()));
    page_.adopt(std::move(text));
    return card.bottom();
}

// Plate and label are made anew for each message, because the button's top follows the height of
// the card. With top at 400 the answer is 476; the lip reaches 7 units further down.
double ErrorPage::addButton(const std::string& label, double top) {
    const Rect face{70, top, 500, kButtonHeight};
    errBtn_.discardChildren();
    errBtn_.emplace<Shape>(runtime_.graphics(), plate(face, kButton, kBackground.shade()));
    auto& text = errBtn_.emplace<TextField>(runtime_.graphics(), face,
                                            TextStyle{.size = 24, .color = kInk, .bold = true, .align = Align::center});
    text.setVerticalAlign(Align::center);
    text.setText(label);
    page_.add(errBtn_);
    return face.bottom();
}

void ErrorPage::addPicture(double top) {
    const double bottom = runtime_.view().design.height;
    // With the design 1000 high and the button ending at 700, 300 units are left, which is under
    // 340, so no picture is drawn.
    if (bottom - top < kPictureHeight) return;
    auto figure = std::make_shared<Figure>();
    // The mood is read here, so relieved has to be set before disp_err_pop is called. It is not
    // reset afterwards.
    figure->place(
        runtime_.graphics().parseDrawing({QString(kPicture).arg(relieved ? kRelieved : kWorried).toStdString()}));
    // The picture is drawn round its origin, which goes to the middle of the free room but at most
    // 300 below its top. From 500 to 1000 that is 750; from 400 to 1200 it is 700 and not 800.
    page_.emplace<Shape>(runtime_.graphics(), figure).setPosition({320, std::min(top + 300, (top + bottom) / 2)});
}

}  // namespace trm
