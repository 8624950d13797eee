// The desktop executable: builds the start scene and runs it in the window until it is closed.
#include "app/StartScene.h"
#include "engine/app/DesktopRunner.h"
#include "engine/loop/Loop.h"

int main() {
  engine::Loop loop;
  hotfix::buildStartScene(loop.scene());
  engine::DesktopRunner runner;
  return runner.run(loop);
}
