#pragma once

#include "framework/pointer_handler.h"
#include "runtime/runtime.h"

namespace trm {

/// The touch registry's record of one object. Only MyClickManager uses it.
struct MyClick {
    /// Posted calls are dropped once `registry` has ended.
    MyClick(Runtime& runtime, Node& object, const Lifetime& registry);

    // Each reaction is attached once, however often it is asked for.
    void listenToPresses();
    void listenToReleases();
    void listenToRollOut();
    void listenToRollOver();

    void showPressed(bool pressed) const;
    void applyLightness(double lightness) const;
    bool underPointer() const;

    Ref<Node> obj;
    PointerHandler onDown, onUp, onMove, onOut, onOver;
    bool down_flg = false;
    bool clickFlg = true;
    /// The object is a clip that shows frame 2 while pressed.
    bool downFrameNextFlg = false;
    bool meido_change_ng;
    double meido = 0;
    double defMeido = 0;
    int key = 0;
    int key_sub = 0;
    FrameListener movePoll;

private:
    using Reaction = void (MyClick::*)(const PointerEvent&);

    void attach(Connection& slot, PointerType type, Reaction reaction);
    void press(const PointerEvent& event);
    void endPress(const PointerEvent& event);
    void release(const PointerEvent& event);
    void rollOut(const PointerEvent& event);
    void rollOver(const PointerEvent& event);
    void pollMove();
    void callLater(const PointerHandler& handler, const PointerEvent& event) const;

    Runtime& runtime_;
    const Lifetime& registry_;
    PointerEvent back_e_;
    Connection pressing_, endingPress_, releasing_, rollingOut_, rollingOver_;
};

}  // namespace trm
