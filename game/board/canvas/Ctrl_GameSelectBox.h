#pragma once
// Ctrl_GameSelectBox: one box (rectangle) of the canvas board, a pooled "GameSelectBox" node.
// Its cells are a BoxSpan, whose covered range is brought up to date on release and for fixed
// boxes only. The node stands at the anchor cell's centre; its images are centred on the
// spanned cells.
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/PoolBase.h"
#include "game/board/BoxSpan.h"

namespace hotfix {

class Ctrl_GameSelectBox : public FW::PoolBase, public BoxSpan {
 public:
  static constexpr float framesize = 4;

  engine::Handle<engine::Image> ImageLine;   // frame, hidden from the start
  engine::Handle<engine::Image> ImageIcon;   // fill in the box's colour
  engine::Handle<engine::Image> Imageerror;  // shown while iserror is set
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
  void drawaloneTile(int x, int y, engine::Vec2 origin, int text, engine::Color c);
  // Re-anchors (BoxSpan::reanchor) and redraws.
  void beginAmend(int x, int y);
  void setTextAndColor(int text, engine::Color c);
  void setError(bool error);
  bool candraw() const;
  void setPostion();
  void drawimage();

 protected:
  void Start() override;
};

}  // namespace hotfix
