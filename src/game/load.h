// The boot scene's only component.
#pragma once

#include <functional>

namespace game {

/// The scenes of the build, by their index.
enum class BuildScene { boot, main };

struct Load {
    std::function<void(BuildScene)> loadScene;

    void LoadMainScene() const { loadScene(BuildScene::main); }
};

} // namespace game
