// Sample of the scene tree and frame loop without a window: a template tree is instantiated
// twice, found into by name, driven for a few frames (lifecycle calls, a timed routine, a
// press of the pointer) and partly destroyed. Each frame's state is printed after the frame
// ran, so updating stays apart from showing.
//   tilepaint-sample_scene
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Routines.h"
#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"

using namespace engine;

namespace {

// Counts frames, swells its node on a press, and blinks a child named "icon" every 0.1 s.
class Blinker : public ComponentOf<Blinker> {
 public:
  static constexpr std::string_view TypeName = "Blinker";

 protected:
  void awake() override { std::printf("  %s awake\n", node()->name().c_str()); }
  void start() override {
    std::printf("  %s start (frame %lld)\n", node()->name().c_str(), static_cast<long long>(Time::frameCount()));
    startRoutine(*this, blink());
  }
  void update(float) override {
    if (Input::primaryDown()) node()->setLocalScale({1.1f, 1.1f, 1});
  }
  void onDestroy() override { std::printf("  %s destroyed\n", node()->name().c_str()); }

 private:
  Routine blink() {
    for (;;) {
      co_await waitSeconds(0.1f);
      if (Node* icon = node()->find("icon")) icon->setActive(!icon->activeSelf());
    }
  }
};

Node* buildTemplate(Scene& store) {
  Node* tile = store.createNode("tile");
  Node* icon = store.createNode("icon", tile);
  icon->setLocalPosition({0, 0, -1});
  store.createNode("text", tile);
  tile->addComponent<Blinker>();
  return tile;
}

void show(Scene& scene) {
  std::printf("frame %lld, time %.2f s:", static_cast<long long>(Time::frameCount()), Time::time());
  for (Node* n : scene.preOrder())
    std::printf(" %s%s%s", n->parent() ? "" : "| ", n->name().c_str(), n->activeInHierarchy() ? "" : "(off)");
  std::printf("\n");
}

}  // namespace

int main() {
  Scene store(Scene::Role::Templates);
  Node* tmpl = buildTemplate(store);

  TestDriver driver(540, 960);
  Scene& scene = driver.scene();
  std::printf("instantiate twice:\n");
  Node* a = scene.instantiate(*tmpl);
  Node* b = scene.instantiate(*tmpl);
  a->setName("tileA");
  b->setName("tileB");
  b->setLocalPosition({2, 0, 0});
  std::printf("icon of tileB found by name at world x = %.1f\n", b->find("icon")->worldPosition().x);

  Handle<Node> keep(b);
  for (int frame = 0; frame < 8; ++frame) {
    if (frame == 2) driver.press({100, 100});
    if (frame == 3) driver.release();
    if (frame == 5) b->destroy();
    driver.step(0.05f);
    show(scene);
  }
  std::printf("tileA scale after the press: %.2f; handle to tileB is %s\n", a->localScale().x,
              keep ? "alive" : "null");
  return 0;
}
