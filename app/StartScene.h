#pragma once
// The start scene of the desktop executable (and of the headless start-up tests): the main
// camera, the UI canvas that carries the screen-change watcher, the world-scene root, the SDK
// bridge and the object with the entry component GameMain. Nothing runs until the loop's first
// frame starts GameMain.
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace hotfix {

class GameMain;

struct StartScene {
  engine::Node* camera = nullptr;
  engine::Node* uiRoot = nullptr;
  engine::Node* sceneRoot = nullptr;
  GameMain* gameMain = nullptr;
};

// Builds the start scene into `scene`, which should be empty.
StartScene buildStartScene(engine::Scene& scene);

}  // namespace hotfix
