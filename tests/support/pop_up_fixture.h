#pragma once

#include <gmock/gmock.h>

#include <map>

#include "data/pro.h"
#include "data/states_manager.h"
#include "framework/pop_up_manager.h"
#include "runtime/text_field.h"
#include "support/test_game.h"

namespace trm {

/// The real game's services, with its ads loaded, and a bare scene for pop-ups.
class PopUpBench {
public:
    explicit PopUpBench(AdFill fill = AdFill::video, Size screen = {640, 1120}) : game(optionsWith(fill, screen)) {
        game.enterClip("ui/backing");
        game.frames(240);
        manager.emplace(game.scene());
        loop_.subscribe();
    }

    /// Registers a pop-up, and counts in `events` those that it sends of these.
    template <class T>
    T& add(std::initializer_list<std::string_view> types = {}) {
        T& popUp = manager->regist<T>(0, services);
        for (const auto type : types) listening_ += popUp.on(type, [this, type] { ++events[type]; });
        return popUp;
    }
    /// Initialises the pop-ups the first time.
    template <class T>
    void open() {
        if (!std::exchange(initialised_, true)) manager->_init();
        manager->openPopUp<T>();
    }
    bool shows(std::string_view path) const {
        const Node* node = game.sight().find(path);
        return node && node->showing();
    }
    std::string textOf(std::string_view path) const { return dynamic_cast<TextField&>(game.sight().get(path)).text(); }
    StandInExtensions& extensions() const { return game.host().ports.extensions; }

    TestGame game;
    Services& services = game.services();
    std::optional<PopUpManager> manager;
    std::map<std::string_view, int> events;

private:
    static GameOptions optionsWith(AdFill fill, Size screen) {
        GameOptions options{.screen = screen};
        options.settings.ads.fill = fill;
        options.settings.analytics.ADJUST_APP_TOKEN = "test";
        return options;
    }

    FrameListener loop_{game.runtime(), [this] { manager->play_loop(); }};
    Connections listening_;
    bool initialised_ = false;
};

/// True when the text fits its field, and its letters have had to shrink by less than a fifth.
inline bool readable(const TextField& field, Graphics& graphics) {
    TextStyle style = field.style();
    style.size *= 0.8;
    TextField smaller(graphics, field.rect(), style);
    smaller.setText(field.text());
    return smaller.fits();
}

}  // namespace trm
