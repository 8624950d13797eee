// Sample of the tween runner without a window: a tile pops in (delayed scale, in-out cubic),
// pulses (a two-step sequence with the default ease), and a pointer hand loops between two
// points until it is killed; a real-time delayed call fires while game time is frozen.
// Values are printed after each frame.
//   tilepaint-sample_tween
#include <cstdio>

#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"

using namespace engine;

int main() {
  TestDriver driver;
  Scene& scene = driver.scene();
  Tweens& tweens = driver.tweens();

  Node* tile = scene.createNode("tile");
  tile->setLocalScale({0, 0, 0});
  tweens.scale(*tile, Vec3::one(), 0.5f).setEase(Ease::InOutCubic).setDelay(0.2f).onComplete([&] {
    Sequence& pulse = tweens.sequence();
    pulse.append(tweens.scale(*tile, {1.2f, 1.2f, 1}, 0.3f)).append(tweens.scale(*tile, Vec3::one(), 0.2f));
  });

  Node* hand = scene.createNode("hand");
  Sequence& loop = tweens.sequence();
  loop.appendInterval(0.5f).append(tweens.localMove(*hand, {100, 50, 0}, 1).setEase(Ease::InOutQuad)).appendInterval(0.25f);
  loop.setLoops(-1);
  TweenHandle handLoop(loop);

  for (int frame = 1; frame <= 30; ++frame) {
    driver.step(0.1f);
    std::printf("t=%.1f  tile scale %.3f  hand (%.1f, %.1f)\n", Time::time(), tile->localScale().x,
                hand->localPosition().x, hand->localPosition().y);
  }
  handLoop.kill();

  Time::setTimeScale(0);
  tweens.delayedCall(0.3f, [] { std::printf("real-time call at real time %.1f\n", Time::realtimeSinceStartup()); }, true);
  tweens.delayedCall(0.3f, [] { std::printf("game-time call (should not appear while frozen)\n"); });
  for (int frame = 0; frame < 5; ++frame) driver.step(0.1f);
  std::printf("tweens still waiting: %d\n", tweens.count());
  return 0;
}
