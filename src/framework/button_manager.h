#pragma once

#include <optional>
#include <vector>

#include "framework/pointer_handler.h"
#include "runtime/runtime.h"

namespace trm {

class MyClickManager;

/// Turns nodes into buttons, which shrink while pressed. A tap only marks its button, and the manager runs the handler
/// of one marked button a frame. A button is forgotten, with its mark, when it is destroyed.
class ButtonManager {
public:
    /// The key that stands for none.
    static constexpr int DUMMY_DOWN_MEIDO = 99999;

    explicit ButtonManager(MyClickManager& myClickManager);

    /// Starts the per-frame tick.
    void _init() { tick_.subscribe(); }

    /// `type` is PointerType::click or PointerType::press. The button's present scale becomes its standard one, and
    /// after a press its holder's timeline no longer scales it: animate a wrapper, or what is inside the button.
    void regist(Node& button, PointerHandler handler, PointerType type = PointerType::click, double scale = 1,
                double meido = 0, int key = DUMMY_DOWN_MEIDO);
    /// Withdraws every button and touch registration inside the container, pending taps included.
    void removeEventListenerAll(const Node& container);
    /// 0 for a button without a key.
    int getKey(const PointerEvent& event) const;

private:
    struct Button {
        Ref<Node> node;
        PointerHandler handler;
        PointerType trigger;
        double effectScale;
        Point stdScale;
        bool down = false;
        /// The event that made the handler due.
        std::optional<PointerEvent> mark;

        void press(const PointerEvent& event);
        void release(const PointerEvent& event);
        void rollOut(const PointerEvent& event);
        void scale(double factor) const;
    };

    Button* find(const Node& node);
    PointerHandler reaction(const Node& node, void (Button::*react)(const PointerEvent&));
    void serveOne();

    MyClickManager& myClickManager_;
    std::vector<Button> buttons_;
    FrameListener tick_;
    Lifetime lifetime_;
};

}  // namespace trm
