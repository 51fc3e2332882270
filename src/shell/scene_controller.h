#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "shell/scene.h"

namespace trm {

/// The only place where scenes are made, started, laid over one another and destroyed, always behind the loading cover.
class SceneController {
public:
    using Factory = std::function<std::unique_ptr<IFScene>()>;

    void registScence(SceneId id, Factory make);

    /// Replaces the current scene and all that wait.
    void toScene(SceneId id);
    /// Lays a new scene over the current one, which waits. Throws when two wait already.
    void addScene(SceneId id);
    /// Leaves the current scene for the first waiting one.
    void toTaikiFukki();
    /// Leaves the current scene and the first waiting one for the second.
    void toTaikiAndTaikiFukki();

    /// The first waiting scene, or else the scene that was left last.
    std::optional<SceneId> getBeforeClass() const;
    IFScene* getTaikiScene() const;
    /// The current scene, once it has started.
    IFScene* getStartScene() const;
    std::optional<SceneId> getStartClass() const;

    /// Registers for push notifications, once in the life of the save.
    void push_display();
};

}  // namespace trm
