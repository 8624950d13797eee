#pragma once
// Ctrl_GameSelectBox: one box (rectangle) of the canvas board, a pooled "GameSelectBox" node.
// It spans the inclusive rectangle between its anchor cell (drawsx, drawsy) and its moving
// cell (drawex, drawey); its covered range [sx, ex) x [sy, ey) is brought up to date on
// release and for fixed boxes only. The node stands at the anchor cell's centre; its images
// are centred on the spanned cells.
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/PoolBase.h"

namespace hotfix {

class Ctrl_GameSelectBox : public FW::PoolBase {
 public:
  static constexpr float framesize = 4;

  engine::Handle<engine::Image> ImageLine;   // frame, hidden from the start
  engine::Handle<engine::Image> ImageIcon;   // fill in the box's colour
  engine::Handle<engine::Image> Imageerror;  // shown while iserror is set
  int sx = 0, sy = 0, ex = 0, ey = 0;
  int drawsx = 0, drawsy = 0;
  int drawex = 0, drawey = 0;
  int Textvalue = 0;
  engine::Color color = engine::Color::white();
  engine::Vec2 orgin;
  bool iserror = false;
  bool aloneTile = false;

  void declareBindings(FW::BindTable& t) override;
  // Back in the pool: no number, white, no error, not fixed.
  void clear() override;

  void beginDraw(int x, int y, engine::Vec2 origin);
  void gobyDraw(int x, int y);
  void endDraw();
  void drawaloneTile(int x, int y, engine::Vec2 origin, int text, engine::Color c);
  // Re-anchors at the corner of the spanned rectangle farthest from (x, y) (the first of equal
  // ones in the order (s, s), (s, e), (e, s), (e, e)); (x, y) becomes the moving cell.
  void beginAmend(int x, int y);
  void setTextAndColor(int text, engine::Color c);
  void setError(bool error);
  bool candraw() const;
  bool inposition(int x, int y) const;
  void setPostion();
  void drawimage();

  // Width and height of the spanned rectangle, in cells.
  int spanWidth() const;
  int spanHeight() const;

 protected:
  void Start() override;
};

}  // namespace hotfix
