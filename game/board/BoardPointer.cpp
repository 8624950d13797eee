#include "game/board/BoardPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/FView.h"

namespace hotfix {

namespace {

// Some raycast target of the UI lies under the pointer: the UI will take a press there.
bool uiUnderPointer() {
  const engine::Node* root = FW::FView::root();
  const engine::Canvas* canvas = root ? engine::Canvas::of(*root) : nullptr;
  return canvas && canvas->raycast(engine::Input::position()) != nullptr;
}

}  // namespace

void BoardPointer::step(bool viewAbove) {
  using Owner = engine::Input::PressOwner;
  const bool held = engine::Input::primaryHeld();
  lost_ = false;
  if (held && !wasHeld_) {
    mine_ = !viewAbove && !uiUnderPointer() && engine::Input::claimPress(Owner::world);
  } else if (!held) {
    mine_ = false;
  } else if (mine_ && viewAbove) {
    mine_ = false;
    lost_ = true;
  }
  wasHeld_ = held;
}

void BoardPointer::forget() {
  wasHeld_ = engine::Input::primaryHeld();
  mine_ = false;
  lost_ = false;
}

}  // namespace hotfix
