#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/signal.h"

namespace trm {

/// A notification between parts, told apart by its type text. Events that carry data derive from it.
struct Event {
    explicit Event(std::string_view type) : type(type) {}
    virtual ~Event() = default;

    std::string type;
};

class EventDispatcher {
public:
    Connection on(std::string_view type, std::function<void(const Event&)> listener) {
        return signals_[std::string(type)].connect(std::move(listener));
    }
    Connection on(std::string_view type, std::function<void()> listener) {
        return on(type, [listener = std::move(listener)](const Event&) { listener(); });
    }

    void dispatch(const Event& event) const {
        if (const auto found = signals_.find(event.type); found != signals_.end()) found->second(event);
    }
    void dispatch(std::string_view type) const { dispatch(Event(type)); }

private:
    std::map<std::string, Signal<const Event&>> signals_;
};

}  // namespace trm
