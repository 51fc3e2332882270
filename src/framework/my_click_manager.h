#pragma once

#include <memory>
#include <vector>

#include "framework/pointer_handler.h"

namespace trm {

class Clip;
class Node;
class Runtime;
struct MyClick;

/// A base for nodes that fill the screen, such as scenes. Like the root, they are never recoloured by a press.
class WholeScreen {};

/// The touch registry: one record of handlers, tags and press look for each registered object.
///
/// No handler runs inside the input event; it is posted, and runs before the next one. A record goes with its object,
/// and so do its posted calls, so the owner of an object has nothing to withdraw. Whoever registers on an object that
/// may outlive them guards the handler with their Lifetime.
class MyClickManager {
public:
    explicit MyClickManager(Runtime& runtime, double commonDownMeido = 0);
    ~MyClickManager();

    Runtime& runtime() const { return runtime_; }

    // An object takes only one of these four.
    /// On a release over the object that ends a press on it.
    void addEventListener(Node& object, PointerHandler click);
    /// The same, and the clip shows frame 2 while it is pressed.
    void addEventListener2(Clip& object, PointerHandler click);
    void addEventListenerDown(Node& object, PointerHandler down);
    void addEventListenerDownUp(Node& object, PointerHandler down, PointerHandler up);

    /// On every release over the object, wherever the press began.
    void addEventListenerUP(Node& object, PointerHandler up);
    /// Once a frame while the object is pressed and the pointer is off the point of the press.
    void addEventListenerMove(Node& object, PointerHandler move);
    /// When a press is cancelled by leaving the object. It needs a press or click handler beside it.
    void addEventListenerOut(Node& object, PointerHandler out);
    void addEventListenerOver(Node& object, PointerHandler over);

    /// Calls that are already posted still run.
    void removeEventListener(const Node& object);
    /// The container's own record, and those of everything inside it.
    void removeEventListenerAll(const Node& container);

    /// Tags that tell like objects apart. They are read from the event's target, and are 0 when it has no record.
    void setKey(Node& object, int key);
    void setKeySUB(Node& object, int key);
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    /// Lightness (meido) runs from -1 to 1, and replaces the object's colour transform even at 0.
    void setDownMeido(const Node& object, double lightness);
    void setDefaultMeido(const Node& object, double lightness);
    /// While false, presses are ignored and no release handler runs.
    void setClickFlg(const Node& object, bool flag);
    bool getClickFlg(const Node& object) const;

    /// Ends a press without any handler. False when the object was not pressed.
    bool downCancel(const Node& object);
    /// Pressed, with the pointer still on its shape.
    bool is_down(const Node& object) const;
    /// The first object that is pressed while the pointer is off its shape, or null.
    Node* searchUpErrorMC() const;
    /// Silences every move handler until the next press.
    void moveTimerStopAll();
    void searchDownMC() {}

    /// How many living objects have a record.
    std::size_t size() const;

private:
    MyClick* find(const Node* object) const;
    MyClick& recordOf(Node& object);
    MyClick* addPress(Node& object, PointerHandler down, PointerHandler up);

    Runtime& runtime_;
    double commonDownMeido_;
    std::vector<std::unique_ptr<MyClick>> myClickArr_;
    Lifetime lifetime_;
};

}  // namespace trm
