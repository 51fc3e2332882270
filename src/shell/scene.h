#pragma once

#include <string_view>

#include "framework/my_click_manager.h"
#include "runtime/clip.h"
#include "shell/scene_id.h"
#include "shell/services.h"

namespace trm {

/// A screen of the game. Only the scene controller makes, starts and destroys one.
///
/// A scene may get _remove() without ever having started. Its tear-down is its destructor.
class IFScene : public Clip, public WholeScreen {
public:
    /// The cover starts to open over the new scene.
    virtual void _start() = 0;
    /// Runs on every frame while `loop` is subscribed.
    virtual void play_loop() = 0;
    /// The scene is being left, and stops listening. It stays in sight until the cover has closed.
    virtual void _remove() = 0;
    /// The cover has closed over the scene, which is destroyed next.
    virtual void _delete() {}
    /// Another scene is laid over this one.
    virtual void _taiki() { loop.unsubscribe(); }
    /// That scene has gone, and the cover starts to open over this one again.
    virtual void _fukki() { loop.subscribe(); }
    /// The application is suspended, and resumed.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    /// `clip` is the scene's content, like "ui/title/scene".
    IFScene(Services& services, std::string_view clip) : Clip(services.runtime, clip), services(services) {}
    /// A scene that adds all its children by code.
    explicit IFScene(Services& services) : Clip(services.runtime), services(services) {}

    Services& services;
    FrameListener loop{runtime(), [this] { play_loop(); }};
};

}  // namespace trm
