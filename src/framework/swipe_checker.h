#pragma once

#include <string_view>

#include "runtime/node.h"

namespace trm {

class MyClickManager;

/// Watches presses on a target, and reports once for each when the pointer has moved far enough.
class SwipeChecker : public EventDispatcher {
public:
    /// The side from which new content is to come: a drag to the left sends EVENT_RIGHT, one upwards EVENT_DOWN.
    static constexpr std::string_view EVENT_RIGHT = "EVENT_RIGHT";
    static constexpr std::string_view EVENT_LEFT = "EVENT_LEFT";
    static constexpr std::string_view EVENT_UP = "EVENT_UP";
    static constexpr std::string_view EVENT_DOWN = "EVENT_DOWN";

    SwipeChecker(MyClickManager& myClickManager, Node& target, int thlesholdHorizontal = 20,
                 int thlesholdVertical = 20);
    ~SwipeChecker() { _remove(); }

    /// The owner calls it once a frame.
    void play_loop();
    /// Removes the target's whole record from the touch registry.
    void _remove();

private:
    enum Stat { STAT_UP, STAT_DOWN, STAT_CHECKED };

    void check(double distance, int threshold, std::string_view backwards, std::string_view forwards);

    MyClickManager& myClickManager_;
    Ref<Node> targetObj_;
    int thlesholdHorizontal_;
    int thlesholdVertical_;
    Stat stat_ = STAT_UP;
    Point downPoint_;
    Lifetime lifetime_;
};

}  // namespace trm
