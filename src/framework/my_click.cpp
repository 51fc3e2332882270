#include "framework/my_click.h"

#include <utility>

#include "framework/my_click_manager.h"
#include "runtime/clip.h"

namespace trm {
namespace {

Point wholeUnits(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}  // namespace

MyClick::MyClick(Runtime& runtime, Node& object, const Lifetime& registry)
    : obj(object),
      meido_change_ng(&object == &runtime.root() || dynamic_cast<WholeScreen*>(&object)),
      movePoll(runtime, [this] { pollMove(); }),
      runtime_(runtime),
      registry_(registry) {}

void MyClick::listenToPresses() {
    attach(pressing_, PointerType::press, &MyClick::press);
    attach(endingPress_, PointerType::release, &MyClick::endPress);
    listenToRollOut();
}

void MyClick::listenToReleases() {
    attach(releasing_, PointerType::release, &MyClick::release);
    listenToRollOut();
}

void MyClick::listenToRollOut() {
    attach(rollingOut_, PointerType::rollOut, &MyClick::rollOut);
}

void MyClick::listenToRollOver() {
    attach(rollingOver_, PointerType::rollOver, &MyClick::rollOver);
}

void MyClick::attach(Connection& slot, PointerType type, Reaction reaction) {
    if (!slot.connected()) slot = obj->onPointer(type, std::bind_front(reaction, this));
}

void MyClick::showPressed(bool pressed) const {
    applyLightness(pressed ? meido : defMeido);
    if (downFrameNextFlg) static_cast<Clip&>(*obj).gotoAndStop(pressed ? 2 : 1);
}

void MyClick::applyLightness(double lightness) const {
    if (meido_change_ng || obj->alpha() == 0) return;
    obj->setColorTransform(ColorTransform::lightness(lightness, obj->alpha()));
}

bool MyClick::underPointer() const {
    return obj->hitsShape(runtime_.pointer().position());
}

// The reactions change the look last: a frame script that it runs may remove this record.
void MyClick::press(const PointerEvent& event) {
    if (!clickFlg) return;
    if (onMove) {
        movePoll.subscribe();
        back_e_ = event;
    }
    down_flg = true;
    callLater(onDown, event);
    showPressed(true);
}

void MyClick::endPress(const PointerEvent& event) {
    movePoll.unsubscribe();
    if (!std::exchange(down_flg, false)) return;
    if (clickFlg && !releasing_.connected()) callLater(onUp, event);
    showPressed(false);
}

void MyClick::release(const PointerEvent& event) {
    movePoll.unsubscribe();
    if (clickFlg) callLater(onUp, event);
}

void MyClick::rollOut(const PointerEvent& event) {
    movePoll.unsubscribe();
    if (!std::exchange(down_flg, false) || (!onDown && !onUp)) return;
    callLater(onOut, event);
    showPressed(false);
}

void MyClick::rollOver(const PointerEvent& event) {
    callLater(onOver, event);
}

void MyClick::pollMove() {
    if (!obj) return movePoll.unsubscribe();
    const Point now = runtime_.pointer().position();
    // A touch seldom lands on whole units, so both sides are cut: a finger at rest has not moved.
    if (!down_flg || wholeUnits(now) == wholeUnits(back_e_.position)) return;
    PointerEvent event = back_e_;
    event.position = now;
    event.local = (event.target ? *event.target : *obj).globalToLocal(now);
    const PointerHandler handler = onMove;  // it may remove this record
    handler(event);
}

void MyClick::callLater(const PointerHandler& handler, const PointerEvent& event) const {
    if (!handler) return;
    runtime_.scheduler().post(registry_.guard(obj->lifetime().guard([handler, event] { handler(event); })));
}

}  // namespace trm
