#pragma once

#include <optional>

#include "framework/pop_up_manager.h"
#include "framework/swipe_checker.h"
#include "shell/scene.h"

namespace trm {

/// What the title, stage select and the collection share.
class MenuScene : public IFScene {
public:
    /// Stops all listening, whether or not the scene has started.
    void _remove() override;

    PopUpManager popUpManager{*this};

protected:
    using IFScene::IFScene;

    /// The first step of every _start().
    void begin();
    void addButton(std::string_view path, PointerHandler handler, PointerType trigger = PointerType::click);
    /// Calls `turn` with 1 for a swipe to the left and -1 for one to the right, from tickSwipes().
    void listenToSwipes(const std::function<void(int step)>& turn);
    void tickSwipes();
    /// Moves a part half-way towards the top, or the bottom, of a screen taller than the design.
    void raiseOnTallScreen(std::string_view path) { node(path).moveBy({0, services.stdY / 2.0}); }
    void lowerOnTallScreen(std::string_view path) { node(path).moveBy({0, -services.stdY / 2.0}); }
    void playSE(SOUND_ID id) const;

    /// One frame's share of making the pages' pictures.
    virtual void loadPicture() {}

    Connections listening;
    /// A scene with pages subscribes it when it is built, so that the time under the cover is used too.
    FrameListener pictureLoader{runtime(), [this] { loadPicture(); }};

private:
    std::optional<SwipeChecker> swipeChecker_;
};

}  // namespace trm
