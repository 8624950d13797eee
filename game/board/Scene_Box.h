#pragma once
// Scene_Box: one box, a rectangle the player draws over a region's tiles. It spans the
// inclusive rectangle between its start cell (the anchor) and its end cell (which follows the
// pointer); its covered range is the same rectangle as half-open bounds [sx, ex) x [sy, ey).
// The node is an instance of the "scenebox" template, a child of the board's box parent.
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"

namespace hotfix {

class Scene_Box : public FW::Bindable {
 public:
  engine::Handle<engine::SpriteRenderer> icon;  // the visible box sprite
  engine::Handle<engine::SpriteRenderer> yuan;  // a second sprite, hidden, sized and tinted with icon
  engine::Handle<engine::Node> go;              // the box node
  int sx = 0, sy = 0, ex = 0, ey = 0;           // covered range
  int drawsx = 0, drawsy = 0;                   // start cell
  int drawex = 0, drawey = 0;                   // end cell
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
  // Brings the covered range up to date from the start and end cells.
  void endDraw();
  // Re-anchors at the corner farthest from (x, y); (x, y) becomes the end cell.
  void beginAmend(int x, int y);
  void drawaloneTile(int x, int y, int number, engine::Color c);
  void setTextAndColor(int number, engine::Color c);
  void setPostion();
  void drawimage();
  void setError(bool two);
  bool candraw() const;
  bool inposition(int x, int y) const;
  int area() const { return (ex - sx) * (ey - sy); }
};

}  // namespace hotfix
