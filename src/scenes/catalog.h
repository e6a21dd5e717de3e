#pragma once

namespace Engine {
class SceneObject;
}

namespace Scenes {

/// Makes the built-in scenes, and the components that models may carry, known by name. "Main" starts the
/// game.
void defineScenes();

// Each scene is built by the function of its own file.
void buildMain(Engine::SceneObject& root);
void buildTitle(Engine::SceneObject& root);
void buildGoodsTuhan(Engine::SceneObject& root);
void buildGoodsTreasure(Engine::SceneObject& root);
void buildFriendHome(Engine::SceneObject& root);
void buildHome(Engine::SceneObject& root);
void buildViewer(Engine::SceneObject& root);

} // namespace Scenes
