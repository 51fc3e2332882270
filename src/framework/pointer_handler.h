#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/pointer_event.h"

namespace trm {

/// What a touch calls. Most handlers have no use for the event, and may leave the parameter out.
class PointerHandler {
public:
    PointerHandler() = default;
    template <class Callback>
    requires(!std::is_same_v<Callback, PointerHandler>) PointerHandler(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, const PointerEvent&>) {
            call_ = std::move(callback);
        } else {
            call_ = [callback = std::move(callback)](const PointerEvent&) mutable { callback(); };
        }
    }

    explicit operator bool() const { return bool(call_); }
    void operator()(const PointerEvent& event) const { call_(event); }

private:
    std::function<void(const PointerEvent&)> call_;
};

}  // namespace trm
