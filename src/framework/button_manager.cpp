#include "framework/button_manager.h"

#include <utility>

#include "framework/my_click_manager.h"

namespace trm {

ButtonManager::ButtonManager(MyClickManager& myClickManager)
    : myClickManager_(myClickManager), tick_(myClickManager.runtime(), [this] { serveOne(); }) {}

void ButtonManager::regist(Node& button, PointerHandler handler, PointerType type, double scale, double meido,
                           int key) {
    if (!handler) return;
    if (auto* container = dynamic_cast<Container*>(&button)) container->setChildrenInputEnabled(false);
    std::erase_if(buttons_, [&](const Button& old) { return !old.node || old.node.get() == &button; });
    buttons_.push_back({button, std::move(handler), type, scale, {button.scaleX(), button.scaleY()}});

    myClickManager_.addEventListenerDownUp(button, reaction(button, &Button::press),
                                           reaction(button, &Button::release));
    myClickManager_.addEventListenerOut(button, reaction(button, &Button::rollOut));
    if (key != DUMMY_DOWN_MEIDO) myClickManager_.setKey(button, key);
    myClickManager_.setDownMeido(button, meido);
}

void ButtonManager::removeEventListenerAll(const Node& container) {
    myClickManager_.removeEventListenerAll(container);
    std::erase_if(buttons_, [&](const Button& button) { return !button.node || button.node->isInside(container); });
}

int ButtonManager::getKey(const PointerEvent& event) const {
    return myClickManager_.getKey(event);
}

ButtonManager::Button* ButtonManager::find(const Node& node) {
    const auto found = std::ranges::find(buttons_, &node, [](const Button& button) { return button.node.get(); });
    return found == buttons_.end() ? nullptr : &*found;
}

PointerHandler ButtonManager::reaction(const Node& node, void (Button::*react)(const PointerEvent&)) {
    // A reaction is posted, so its button may have been forgotten by the time it runs.
    return lifetime_.guard([this, &node, react](const PointerEvent& event) {
        if (Button* button = find(node)) (button->*react)(event);
    });
}

void ButtonManager::serveOne() {
    const auto due = std::ranges::find_if(buttons_, [](const Button& button) { return button.node && button.mark; });
    if (due == buttons_.end()) return;
    const PointerHandler handler = due->handler;  // it may register and forget buttons
    handler(*std::exchange(due->mark, std::nullopt));
}

void ButtonManager::Button::press(const PointerEvent& event) {
    scale(effectScale);
    if (trigger == PointerType::press) mark = event;
    down = trigger == PointerType::click;
}

void ButtonManager::Button::release(const PointerEvent& event) {
    scale(1);
    if (std::exchange(down, false)) mark = event;
}

void ButtonManager::Button::rollOut(const PointerEvent&) {
    scale(1);
    down = false;
}

void ButtonManager::Button::scale(double factor) const {
    if (effectScale != 1) node->setScale(stdScale.x * factor, stdScale.y * factor);
}

}  // namespace trm
