#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace trm {

/// Keeps one listener subscribed for as long as it lives. Either side may go first.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> slot) : slot_(std::move(slot)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    bool connected() const { return slot_ != nullptr; }
    void disconnect() { slot_.reset(); }

private:
    std::shared_ptr<void> slot_;
};

/// The connections of one owner: `listening_ += signal.connect(...)`.
class Connections {
public:
    void operator+=(Connection connection) { all_.push_back(std::move(connection)); }
    void clear() { all_.clear(); }

private:
    std::vector<Connection> all_;
};

/// Calls its listeners in the order of subscription. One added during a call starts with the next call, one removed
/// does not run again, and a listener may destroy the signal.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Connection connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>(std::make_shared<Listener>(std::move(listener)));
        slots_.push_back(slot);
        return Connection(std::move(slot));
    }

    bool hasListeners() const {
        return std::ranges::any_of(slots_, [](const auto& slot) { return !slot.expired(); });
    }

    /// The listeners of this moment, to be called later.
    auto snapshot() const {
        return [slots = slots_](Arguments... arguments) {
            for (const auto& slot : slots) {
                if (slot.expired()) continue;
                // Only the function is held, so that a listener which disconnects itself is gone at once.
                const Slot listener = *slot.lock();
                (*listener)(arguments...);
            }
        };
    }

    void operator()(Arguments... arguments) const { snapshot()(arguments...); }

private:
    using Slot = std::shared_ptr<Listener>;
    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace trm
