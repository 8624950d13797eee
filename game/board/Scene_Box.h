#pragma once
// Scene_Box: one box, a rectangle the player draws over a region's tiles; its cells are a
// BoxSpan whose moving cell follows the pointer.
// The node is an instance of the "scenebox" template, a child of the board's box parent.
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "game/board/BoxSpan.h"

namespace hotfix {

class Scene_Box : public FW::Bindable, public BoxSpan {
 public:
  engine::Handle<engine::SpriteRenderer> icon;  // the visible box sprite
  engine::Handle<engine::SpriteRenderer> yuan;  // a second sprite, hidden, sized and tinted with icon
  engine::Handle<engine::Node> go;              // the box node
  int Textvalue = 0;                            // the box's number; 0 without one
  engine::Color color = engine::Color::white();  // the number's colour; white without one
  bool aloneTile = false;                       // fixed one-cell box on a tile numbered 1
  bool iserror = false;                         // two numbers, or a number below the area

  Scene_Box() = default;
  void declareBindings(FW::BindTable& t) override;

  // Makes the box node under `parent`.
  void init(engine::Node* parent);
  // Back to the blank state, node hidden.
  void clear();
  void show(bool visible);
  void beginDraw(int x, int y);
  void gobyDraw(int x, int y);
  // Re-anchors (BoxSpan::reanchor) and redraws.
  void beginAmend(int x, int y);
  void drawaloneTile(int x, int y, int number, engine::Color c);
  void setTextAndColor(int number, engine::Color c);
  void setPostion();
  void drawimage();
  void setError(bool two);
  bool candraw() const;
};

}  // namespace hotfix
