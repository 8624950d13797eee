#include "app/GameMain.h"

#include <optional>

#include "app/HotFix.h"
#include "app/PackageCheck.h"
#include "engine/assets/AssetPackage.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/loop/Routines.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "framework/BundleRes.h"
#include "framework/FC.h"
#include "sdk/MarvekSDKManager.h"

namespace hotfix {

void GameMain::start() {
  if (!UIRoot) UIRoot = node()->handle();
  engine::Time::setTargetFrameRate(kTargetFrameRate);
  if (engine::Platform::isAndroid()) {
    initSDK();
  } else {
    engine::startRoutine(*this, initBundles());
  }
}

void GameMain::update(float dt) { HotFix::Update(); }

void GameMain::fixedUpdate(float dt) { HotFix::FixedUpdate(); }

void GameMain::initSDK() {
  sdk::MarvekSDKManager* bridge = sdk::MarvekSDKManager::instance;
  if (!bridge) {
    // The start scene carries the bridge; without it start-up cannot go on.
    engine::Log::error("GameMain: the SDK bridge is missing from the start scene");
    return;
  }
  engine::Handle<GameMain> self(this);
  bridge->InitializeSDK([self](bool ok) {
    if (GameMain* g = self.get()) g->ininSDKCallback(ok);
  });
}

void GameMain::ininSDKCallback(bool ok) {
  if (ok) {
    engine::startRoutine(*this, initBundles());
  } else {
    engine::startRoutine(*this, initSDKAgain());
  }
}

engine::Routine GameMain::initSDKAgain() {
  co_await engine::waitSeconds(kSdkRetryWait);
  initSDK();
}

engine::Routine GameMain::initBundles() {
  package_ = std::make_shared<engine::AssetPackage>(engine::AssetPackage::kDefaultName);
  std::shared_ptr<engine::AssetOperation> starting = package_->startOffline();
  // Wait for the start as for any asset operation.
  // The predicate is named first: g++ 12 destroys a capturing lambda written inside a co_await
  // expression twice, which frees `starting` early.
  auto started = [starting] { return starting->isDone(); };
  co_await engine::waitUntil(started);
  // Without its package, or without the parts of it that every player needs, the game has
  // nothing to show: the player learns why, and it ends.
  const std::optional<std::string> unusable =
      starting->succeeded() ? PackageCheck::unusable(*package_) : std::optional<std::string>(starting->error());
  if (unusable) {
    engine::Platform::stopWithError(packageFailureMessage(*unusable));
    co_return;
  }
  statgame();
}

std::string GameMain::packageFailureMessage(const std::string& why) {
  return "The game's files cannot be used: " + why +
         ".\nReinstall the game, or put its assets folder back beside the program.\n\n"
         "游戏资源缺失或已损坏，请重新安装游戏。";
}

void GameMain::statgame() {
  FW::FC::Res = std::make_unique<FW::BundleRes>(package_, node()->scene());
  setWindowIcon();
  HotFix::start(SceneRoot.get(), UIRoot.get());
}

void GameMain::setWindowIcon() {
  std::shared_ptr<engine::Sprite> icon = FW::FC::Res->getAloneSpriteSync(kWindowIcon);
  if (!icon || !icon->texture()) return;  // the provider has logged the missing sprite
  const engine::Bitmap& pixels = icon->texture()->bitmap();
  engine::Screen::setIcon({pixels.width(), pixels.height(), pixels.bytes()});
}

}  // namespace hotfix
