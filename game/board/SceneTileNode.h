#pragma once
// SceneTileNode: one numbered tile of the region in play, an instance of the "scenetile"
// template under the board's tile parent. A tile with a number shows it as a sprite of the
// "textgroup" sheet, in its palette colour (lightened when dark) while free and in white while
// a box covers it. Nodes are made once and reused for every later region.
#include <optional>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenGroup.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "puzzle/SArchiveGameMapTile.h"

namespace hotfix {

class Scene_Box;

class SceneTileNode : public FW::Bindable {
 public:
  static constexpr engine::Color completecolor = engine::Color::white();  // a covered number

  engine::Handle<engine::SpriteRenderer> icon;  // the colour sprite
  engine::Handle<engine::SpriteRenderer> text;  // the number sprite
  engine::Handle<engine::Node> go;
  std::optional<smap::SArchiveGameMapTile> data;  // the puzzle tile shown; none when cleared
  int x = 0;
  int y = 0;
  engine::Color color = engine::Color::white();
  int txt = 0;
  engine::Color textcolor = engine::Color::white();
  Scene_Box* box = nullptr;  // the covering box
  bool isshow = false;

  void declareBindings(FW::BindTable& t) override;

  void init(engine::Node* parent);
  // Shown: active, colour sprite hidden, scale 0 (popped in by showani). Not shown: inactive.
  void show(bool visible);
  void clear();
  void setPosition(int cellX, int cellY);
  void setData(const smap::SArchiveGameMapTile& tile, engine::Color c);
  void setBox(Scene_Box* b);
  // Pop in / shrink away over 0.5 s after `delay`.
  void showani(float delay);
  void hadeani(float delay);
  // The pulse of a number passing under a box.
  void ani1();
  void ani2() {}

  // The number colour of a palette colour: dark colours are lightened so they read.
  static engine::Color numberColor(engine::Color c);

 private:
  void scaleTo(engine::Vec3 to, float duration, float delay);
  engine::TweenGroup scaling_;
};

}  // namespace hotfix
