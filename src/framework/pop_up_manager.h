#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/pop_up.h"

namespace trm {

/// Owns a scene's pop-ups, one of each class, and lets only the front-most of the active ones move.
class PopUpManager {
public:
    explicit PopUpManager(Container& scene) : parentObj_(scene) {}

    /// Makes the pop-up: `regist<MenuPop>(0, services)`.
    template <class T, class... Arguments>
    T& regist(unsigned group, Arguments&&... arguments) {
        return static_cast<T&>(add(typeid(T), group, std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// Initialises the pop-ups and puts them on top of the scene.
    void _init();
    /// The scene calls it once a frame.
    void play_loop();
    /// Stops following the pop-ups, which stay in the scene. Destruction does not need it.
    void _remove();

    /// Raises the pop-up above all else in the scene, and opens it. Null when the class is not registered.
    template <class T>
    T* openPopUp() {
        return static_cast<T*>(open(typeid(T)));
    }
    template <class T>
    T* getPopUp() const {
        return static_cast<T*>(popUpOf(typeid(T)));
    }
    template <class T>
    bool isActive_Pop() const {
        return getPopUp<T>() && getPopUp<T>()->_isActive();
    }
    template <class T>
    bool isClosed_Pop() const {
        return getPopUp<T>() && getPopUp<T>()->stat() == PopUp::STAT_CLOSED;
    }
    /// Both ask for at least one pop-up of the group.
    bool isActive_Group(unsigned group) const;
    bool isClosed_Group(unsigned group) const;

    /// Queues the pop-up (yoyaku: a reservation) to open once no pop-up of its group is in front.
    template <class T>
    void openYoyaku() {
        reserve(typeid(T));
    }
    bool isExistYoyaku(unsigned group) const;

private:
    struct Entry {
        std::type_index type;
        unsigned group;
        std::unique_ptr<PopUp> popUp;
    };

    PopUp& add(std::type_index type, unsigned group, std::unique_ptr<PopUp> popUp);
    const Entry* find(std::type_index type) const;
    PopUp* popUpOf(std::type_index type) const;
    PopUp* open(std::type_index type);
    void reserve(std::type_index type);
    const Entry* frontMost() const;
    void opening(PopUp& popUp);
    void closed(const PopUp& popUp);

    Container& parentObj_;
    std::vector<Entry> entries_;
    std::map<unsigned, std::deque<std::type_index>> openYoyakuQueue_;
    PopUp* saizenmenPop_ = nullptr;
    Connections listening_;
};

}  // namespace trm
