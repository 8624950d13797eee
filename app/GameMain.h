#pragma once
// GameMain: the entry component of the start scene. At start it sets the frame rate to 60 and
// runs the launch chain: on Android it first has the publisher SDK initialised (asking again
// 2 s of game time after each false answer, without limit); in the editor and the desktop build
// the SDK is never asked. Then it starts the asset package "DefaultPackage" offline, waits for
// it, installs the package-backed provider as FC.Res, gives the window the package's icon
// ("appicon") and hands over to HotFix.start. When the package cannot be started (its folder
// missing or unreadable), or lacks what the game cannot go on without (PackageCheck: a view
// template, the pack list, the number sheet missing or damaged), the game stops there with a
// message for the player naming the folder and the files (Platform::stopWithError), and ends
// with a failure.
// From the very first frame on it forwards every frame and fixed step to HotFix, also while
// the launch chain is still waiting.
#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class AssetPackage;
}

namespace hotfix {

class GameMain : public engine::ComponentOf<GameMain> {
 public:
  static constexpr std::string_view TypeName = "GameMain";
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kSdkRetryWait = 2;  // seconds of scaled game time
  static constexpr const char* kWindowIcon = "appicon";

  // The canvas under which every view is placed; the object GameMain sits on when unset.
  engine::Handle<engine::Node> UIRoot;
  // The root of the world scene.
  engine::Handle<engine::Node> SceneRoot;

  void initSDK();
  void ininSDKCallback(bool ok);
  // Installs the package-backed provider and calls HotFix.start.
  void statgame();
  // What the player is told when the asset package cannot be used, `why` naming the folder
  // (and the files, when it started but lacks some).
  static std::string packageFailureMessage(const std::string& why);

 protected:
  void start() override;
  void update(float dt) override;
  void fixedUpdate(float dt) override;

 private:
  engine::Routine initSDKAgain();
  engine::Routine initBundles();
  void setWindowIcon();

  std::shared_ptr<engine::AssetPackage> package_;
};

}  // namespace hotfix
