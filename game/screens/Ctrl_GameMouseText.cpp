/*
 * Shows a cell count beside the pointer while the board has a current box. The constructor binds
 * the nodes; after that the owner calls FixedUpdate, which reads the box through GData and works
 * out text, tint and position afresh, or hides the label when there is no box.
 */
#include "game/screens/Ctrl_GameMouseText.h"

#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/FC.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"

namespace hotfix {

Ctrl_GameMouseText::Ctrl_GameMouseText(engine::Node* readout, engine::RectTransform* reference) {
  go = readout ? readout->handle() : engine::Handle<engine::Node>();
  rect = engine::Handle<engine::RectTransform>(reference);
  FW::FC::UIFormat(*this, readout);
}

void Ctrl_GameMouseText::declareBindings(FW::BindTable& t) {
  t.component("Imageicon", Imageicon);
  t.component("Textvalue", Textvalue);
}

engine::Color Ctrl_GameMouseText::tintFor(int cells, int number, bool iserror) const {
  // An error outranks the count. Otherwise, for number 6, 4 cells give color1, 6 give color2 and 8
  // give color3.
  if (iserror) return color3;
  if (number == 0 || cells < number) return color1;
  if (cells == number) return color2;
  return color3;
}

void Ctrl_GameMouseText::FixedUpdate() {
  const Scene_Box* box = GData::scene ? GData::scene->box : nullptr;
  if (!go) return;
  if (!box) {
    go->setActive(false);
    return;
  }
  go->setActive(true);
  // Both end cells count, and the drag may run either way: from (4, 1) to (2, 2) is 3 x 2 = 6
  // cells.
  const int n = (std::abs(box->drawex - box->drawsx) + 1) * (std::abs(box->drawey - box->drawsy) + 1);
  if (Textvalue) Textvalue->setText(std::to_string(n));
  if (Imageicon) Imageicon->setColor(tintFor(n, box->Textvalue, box->iserror));
  placeNearPointer();
}

void Ctrl_GameMouseText::placeNearPointer() {
  engine::Vec2 local{};
  if (rect) {
    if (engine::Canvas* canvas = engine::Canvas::of(*rect->node())) {
      local = canvas->screenToLocal(*rect, engine::Input::position()).value_or(engine::Vec2{});
    }
  }
  go->setLocalPosition({local.x - kOffset, local.y + kOffset, 0});
}

}  // namespace hotfix
