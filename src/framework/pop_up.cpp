/*
 * Takes a pop-up through closed, opening, open and closing, timed by counted calls of play_loop.
 * _open and _close only prepare a transition; stepTransition fades and moves it tick by tick and
 * ends in call_opened or call_closed. Each of these sets the state and the look before it
 * dispatches its event, so a listener finds them settled. While closed the pop-up is hidden and
 * parked to the side, and _open puts it back.
 */
#include "framework/pop_up.h"

#include <utility>

#include "framework/my_funcs.h"
#include "framework/sound/sound_master_capsule.h"
#include "runtime/leaves.h"

namespace trm {
namespace {

constexpr double kParkingX = 5000;
/// Far beyond any screen, so that it still covers it during a slide.
constexpr Rect kBacking{-2000, -2000, 4640, 5120};
/// Frames divided by the frame rate and multiplied again need not come out whole.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

PopUp::PopUp(const PopUpContext& context, std::string_view symbol, double openSec, double closeSec, FadeType fadeType,
             Point stdPosition)
    : Clip(context.runtime, symbol),
      context_(context),
      openSec_(openSec),
      closeSec_(closeSec),
      fadeType_(fadeType),
      stdPosition_(stdPosition),
      backing_(emplace<Region>(kBacking, Region::Kind::tap)) {
    // Index 0 puts the backing behind the art, which would otherwise lie under it.
    insert(backing_, 0);
    hide();
    setX(kParkingX);
}

bool PopUp::_isActive() const {
    return stat_ == STAT_CLOSING ? activeWhileClosing_ : stat_ != STAT_CLOSED;
}

void PopUp::_init() {
    for (const Ref<PopUp>& inner : inner_) inner->_init();
}

void PopUp::_remove() {
    MyFuncs::childStop(*this);
    buttonManager().removeEventListenerAll(*this);
}

void PopUp::_open(Point slideFrom) {
    slidePoint_ = slideFrom;
    // _open() is virtual, so an override runs for both forms. The base empties slidePoint_, so a
    // later opening without a point does not slide.
    _open();
}

void PopUp::_close(Point slideTo) {
    slidePoint_ = slideTo;
    _close();
}

void PopUp::_open() {
    stat_ = STAT_OPENING;
    fadeCnt_ = 0;
    closeBtnFlg_ = false;
    slideStep_ = {};
    setPosition(stdPosition_);
    show();
    setAlpha(fades(FADE_TYPE_OPEN) ? 0 : 1);
    if (const Point from = std::exchange(slidePoint_, {}); from != Point{}) startSlide(from, stdPosition_, openSec_);
    dispatch(EVENT_OPENING);
}

void PopUp::_close() {
    stat_ = STAT_CLOSING;
    fadeCnt_ = 0;
    slideStep_ = {};
    setAlpha(1);
    if (const Point to = std::exchange(slidePoint_, {}); to != Point{}) startSlide(position(), to, closeSec_);
    dispatch(EVENT_CLOSING);
}

void PopUp::startSlide(Point from, Point to, double seconds) {
    // Zero seconds would divide by zero; the next tick ends the transition instead. Otherwise 300
    // units in 0.5 seconds at 30 fps make 15 ticks of 20 units.
    if (seconds == 0) return;
    setPosition(from);
    slideStep_ = (to - from) * (1 / (seconds * context_.fps));
}

void PopUp::play_loop() {
    stepTransition();
    for (const Ref<PopUp>& inner : inner_) inner->play_loop();
    step();
    // Comes last, so a close requested in step() starts within the same tick.
    if (std::exchange(closeBtnFlg_, false)) _close();
}

void PopUp::stepTransition() {
    if (stat_ != STAT_OPENING && stat_ != STAT_CLOSING) return;
    const bool opening = stat_ == STAT_OPENING;
    const double ticks = (opening ? openSec_ : closeSec_) * context_.fps;
    // With 15 ticks, calls 1 to 14 fade and move, and the 15th ends it. The slack saves a 16th
    // when rounding leaves `ticks` just above 15. Zero ticks end at once, before the division.
    if (++fadeCnt_ < ticks - kRoundingSlack) {
        const double done = fadeCnt_ / ticks;
        if (fades(opening ? FADE_TYPE_OPEN : FADE_TYPE_CLOSE)) setAlpha(opening ? done : 1 - done);
        moveBy(slideStep_);
    } else if (opening) {
        // Sets the exact place, since the added steps may be off by rounding.
        setPosition(stdPosition_);
        call_opened();
    } else {
        call_closed();
    }
}

void PopUp::call_opened() {
    stat_ = STAT_OPENED;
    setAlpha(1);
    dispatch(EVENT_OPENED);
}

void PopUp::call_closed() {
    stat_ = STAT_CLOSED;
    setX(kParkingX);
    hide();
    setAlpha(fades(FADE_TYPE_CLOSE) ? 0 : 1);
    dispatch(EVENT_CLOSED);
}

void PopUp::addButton(std::string_view path, PointerHandler handler, const ButtonStyle& style) {
    const auto act = [this, handler = std::move(handler), id = style.sound](const PointerEvent& event) {
        // Asked at each touch, as the button stays registered during a transition.
        if (!isOpen()) return;
        SoundMaster_capsule& sound = context_.sound;  // the handler may end this pop-up
        handler(event);
        if (id) sound.playSE(*id);
    };
    buttonManager().regist(node(path), act, style.trigger, style.scale);
}

void PopUp::addEventButton(std::string_view path, std::string_view type, const ButtonStyle& style) {
    addButton(
        path, [this, event = Event(type)] { dispatch(event); }, style);
}

void PopUp::addCloseButton(std::string_view path, const ButtonStyle& style) {
    addButton(
        path, [this] { requestClose(); }, style);
}

void PopUp::addInnerPopUp(PopUp& inner) {
    add(inner);
    // The base _init walks this list once, so an inner pop-up added after it is not initialised
    // there.
    inner_.emplace_back(inner);
}

void PopUp::playSE(SOUND_ID id) const {
    context_.sound.playSE(id);
}

}  // namespace trm
