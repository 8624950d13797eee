#pragma once
// SceneLineNode: the outline of one cell of the region in play, an instance of the "linesprite"
// template. Its four corner sprites come from the four border sheets, chosen by each corner's
// mask: 8 when the cell above-left of the corner point belongs to the region, 4 above-right,
// 2 below-left, 1 below-right. The cell itself is always one of the four, so the top-left
// corner always has bit 1, the top-right bit 2, the bottom-left bit 4, the bottom-right bit 8.
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/Bindable.h"

namespace hotfix {

class SceneLineNode : public FW::Bindable {
 public:
  engine::Handle<engine::Node> go;
  engine::Handle<engine::SpriteRenderer> lineback;
  engine::Handle<engine::SpriteRenderer> linebox_1;  // top-left corner
  engine::Handle<engine::SpriteRenderer> linebox_2;  // top-right
  engine::Handle<engine::SpriteRenderer> linebox_4;  // bottom-left
  engine::Handle<engine::SpriteRenderer> linebox_8;  // bottom-right
  int x = 0;
  int y = 0;
  bool isshow = false;

  void declareBindings(FW::BindTable& t) override;

  void init(engine::Node* parent);
  void setPosition(int cellX, int cellY);
  void show(bool value);
  // The four corners' sprites from their masks (top-left, top-right, bottom-left, bottom-right).
  void setboxvalue(int v1, int v2, int v3, int v4);
};

}  // namespace hotfix
