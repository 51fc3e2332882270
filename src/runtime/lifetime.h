#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace trm {

/// A member that ties callbacks to its owner: what it guards does nothing once the owner is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a callback without a result, for handing to something that may outlive the owner.
    /// The wrapper takes exactly the arguments that the callback takes, so overloads can tell wrappers apart.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) mutable
               -> decltype(void(std::declval<Callback&>()(std::forward<decltype(arguments)>(arguments)...))) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Expires with the owner.
    std::weak_ptr<const void> watch() const { return token_; }
    /// Disarms everything guarded so far.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A pointer that turns null when its object, which offers `lifetime()`, is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? object->lifetime().watch() : std::weak_ptr<const void>{}) {}
    Ref(T& object) : Ref(&object) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !alive_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace trm
