#pragma once
// Scene_Back: the world backdrop behind the board, an instance of the "gameback" template made
// once by the home view and kept in GData.back. The backdrop is centred on the camera's view
// (the camera never moves) and is sized to cover that view edge to edge at every window shape:
// at its own size where that already covers the view, otherwise larger by one factor on both
// axes, so that its pattern keeps its shape.
#include <string>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"

namespace hotfix {

class Scene_Back : public FW::Bindable {
 public:
  engine::Handle<engine::SpriteRenderer> back;  // the backdrop sprite
  engine::Handle<engine::Node> go;              // the "gameback" object

  void declareBindings(FW::BindTable& t) override;
  // Stores the object, binds `back` from it and sizes it to the current view.
  void init(engine::Node* object);
  // The saved background colour text: the backdrop keeps its own look.
  void setColor(const std::string& color);
  // Sizes the backdrop to cover the main camera's view on the current screen; called when the
  // backdrop is placed and whenever the screen changes.
  void fitView();

  // The scale at which a backdrop of `backSize` covers a view of `viewSize` (world units), with
  // a margin so that rounding to whole pixels never leaves a bare column: 1 when it already does.
  static float coverScale(engine::Vec2 backSize, engine::Vec2 viewSize);
};

}  // namespace hotfix
