#pragma once

#include <any>
#include <map>
#include <string>

#include "runtime/event.h"

namespace trm {

/// An event with named values of the sender's choice: `dispatch(DynamicEvent(EVENT_SELECT).set("selectNo", 3))`.
struct DynamicEvent : Event {
    static constexpr std::string_view SOMETHING = "something";

    explicit DynamicEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(type), bubbles(bubbles), cancelable(cancelable) {}

    /// For a listener that knows what its sender sends. Throws std::bad_cast otherwise.
    static const DynamicEvent& from(const Event& event) { return dynamic_cast<const DynamicEvent&>(event); }

    DynamicEvent& set(const std::string& name, std::any value) {
        values[name] = std::move(value);
        return *this;
    }
    /// Throws when there is no value of that name and type.
    template <class T>
    T get(const std::string& name) const {
        return std::any_cast<T>(values.at(name));
    }

    bool bubbles;
    bool cancelable;
    std::string massage;
    std::map<std::string, std::any> values;
};

}  // namespace trm
