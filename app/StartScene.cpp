/*
 * Creates the start scene's nodes, wires the entry component to its two roots and returns pointers
 * to what a caller may need.
 */
#include "app/StartScene.h"

#include <string>

#include "app/ChangeS.h"
#include "app/GameMain.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/MarvekSDKManager.h"

namespace hotfix {

StartScene buildStartScene(engine::Scene& scene) {
  StartScene s;
  s.camera = scene.createNode("Main Camera");
  s.camera->setLocalPosition({0, 0, -10});
  s.camera->addComponent<engine::Camera>();

  s.sceneRoot = scene.createNode("SceneRoot");

  s.uiRoot = scene.createNode("UIRoot");
  // ChangeS measures this rectangle; without it the size would read as zero and only scale changes
  // would be noticed.
  s.uiRoot->addComponent<engine::RectTransform>();
  s.uiRoot->addComponent<engine::Canvas>();
  s.uiRoot->addComponent<ChangeS>();

  // The bridge wakes (and sets its instance) before GameMain starts.
  scene.createNode(std::string(sdk::MarvekSDKManager::ObjectName))->addComponent<sdk::MarvekSDKManager>();

  engine::Node* entry = scene.createNode("GameMain");
  s.gameMain = entry->addComponent<GameMain>();
  // Set before GameMain starts, which would otherwise take its own node as the UI root.
  s.gameMain->UIRoot = s.uiRoot->handle();
  s.gameMain->SceneRoot = s.sceneRoot->handle();
  return s;
}

}  // namespace hotfix
