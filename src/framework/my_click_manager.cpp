#include "framework/my_click_manager.h"

#include "framework/my_click.h"
#include "runtime/clip.h"
#include "runtime/trace.h"

namespace trm {
namespace {

/// True, with a line in the trace, when the place of a new handler is taken.
bool refused(bool taken, const Node& object, std::string_view stars = "★★★") {
    if (taken) trace(stars, "マウスイベント登録エラー重複しています。対象MC=", object.name());
    return taken;
}

}  // namespace

MyClickManager::MyClickManager(Runtime& runtime, double commonDownMeido)
    : runtime_(runtime), commonDownMeido_(commonDownMeido) {}

MyClickManager::~MyClickManager() = default;

MyClick* MyClickManager::find(const Node* object) const {
    if (!object) return nullptr;
    const auto found = std::ranges::find(myClickArr_, object, [](const auto& record) { return record->obj.get(); });
    return found == myClickArr_.end() ? nullptr : found->get();
}

MyClick& MyClickManager::recordOf(Node& object) {
    if (MyClick* record = find(&object)) return *record;
    std::erase_if(myClickArr_, [](const auto& record) { return !record->obj; });
    return *myClickArr_.emplace_back(std::make_unique<MyClick>(runtime_, object, lifetime_));
}

MyClick* MyClickManager::addPress(Node& object, PointerHandler down, PointerHandler up) {
    MyClick& record = recordOf(object);
    if (refused(record.onDown || record.onUp, object)) return nullptr;
    record.onDown = std::move(down);
    record.onUp = std::move(up);
    record.meido = commonDownMeido_;
    record.listenToPresses();
    return &record;
}

void MyClickManager::addEventListener(Node& object, PointerHandler click) {
    addPress(object, {}, std::move(click));
}

void MyClickManager::addEventListener2(Clip& object, PointerHandler click) {
    MyClick* record = addPress(object, {}, std::move(click));
    if (!record) return;
    record->downFrameNextFlg = true;
    object.gotoAndStop(1);
}

void MyClickManager::addEventListenerDown(Node& object, PointerHandler down) {
    addPress(object, std::move(down), {});
}

void MyClickManager::addEventListenerDownUp(Node& object, PointerHandler down, PointerHandler up) {
    addPress(object, std::move(down), std::move(up));
}

void MyClickManager::addEventListenerUP(Node& object, PointerHandler up) {
    MyClick& record = recordOf(object);
    if (refused(bool(record.onUp), object)) return;
    record.onUp = std::move(up);
    record.listenToReleases();
}

void MyClickManager::addEventListenerMove(Node& object, PointerHandler move) {
    MyClick& record = recordOf(object);
    if (refused(bool(record.onMove), object, "★★★★")) return;
    record.onMove = std::move(move);
    record.meido_change_ng = true;
    record.listenToPresses();
}

void MyClickManager::addEventListenerOut(Node& object, PointerHandler out) {
    MyClick& record = recordOf(object);
    if (refused(bool(record.onOut), object, "")) return;
    record.onOut = std::move(out);
    record.listenToRollOut();
}

void MyClickManager::addEventListenerOver(Node& object, PointerHandler over) {
    MyClick& record = recordOf(object);
    if (refused(bool(record.onOver), object)) return;
    record.onOver = std::move(over);
    record.listenToRollOver();
}

void MyClickManager::removeEventListener(const Node& object) {
    std::erase_if(myClickArr_, [&](const auto& record) { return record->obj.get() == &object; });
}

void MyClickManager::removeEventListenerAll(const Node& container) {
    std::erase_if(myClickArr_, [&](const auto& record) { return !record->obj || record->obj->isInside(container); });
}

void MyClickManager::setKey(Node& object, int key) {
    recordOf(object).key = key;
}

void MyClickManager::setKeySUB(Node& object, int key) {
    recordOf(object).key_sub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
    const MyClick* record = find(event.target.get());
    return record ? record->key_sub : 0;
}

void MyClickManager::setDownMeido(const Node& object, double lightness) {
    if (MyClick* record = find(&object)) record->meido = lightness;
}

void MyClickManager::setDefaultMeido(const Node& object, double lightness) {
    if (MyClick* record = find(&object)) record->applyLightness(record->defMeido = lightness);
}

void MyClickManager::setClickFlg(const Node& object, bool flag) {
    if (MyClick* record = find(&object)) record->clickFlg = flag;
}

bool MyClickManager::getClickFlg(const Node& object) const {
    const MyClick* record = find(&object);
    return record && record->clickFlg;
}

bool MyClickManager::downCancel(const Node& object) {
    MyClick* record = find(&object);
    if (!record || !record->down_flg) return false;
    record->down_flg = false;
    record->showPressed(false);
    return true;
}

bool MyClickManager::is_down(const Node& object) const {
    const MyClick* record = find(&object);
    return record && record->down_flg && record->underPointer();
}

Node* MyClickManager::searchUpErrorMC() const {
    for (const auto& record : myClickArr_) {
        if (record->obj && record->down_flg && !record->underPointer()) return record->obj.get();
    }
    return nullptr;
}

void MyClickManager::moveTimerStopAll() {
    for (const auto& record : myClickArr_) record->movePoll.unsubscribe();
}

std::size_t MyClickManager::size() const {
    return std::size_t(std::ranges::count_if(myClickArr_, [](const auto& record) { return bool(record->obj); }));
}

}  // namespace trm
