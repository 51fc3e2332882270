#pragma once

#include <array>
#include <string_view>

namespace trm {

/// Scenes are asked for by id, so that none has to include another.
enum class SceneId { TitleScene, GameScene, SelectScene, CollectionScene };

constexpr std::string_view nameOf(SceneId id) {
    return std::array{"TitleScene", "GameScene", "SelectScene", "CollectionScene"}.at(std::size_t(id));
}

}  // namespace trm
