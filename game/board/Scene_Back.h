#pragma once
// Scene_Back: the world backdrop behind the board, an instance of the "gameback" template made
// once by the home view and kept in GData.back.
#include <string>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/Bindable.h"

namespace hotfix {

class Scene_Back : public FW::Bindable {
 public:
  engine::Handle<engine::SpriteRenderer> back;  // the backdrop sprite
  engine::Handle<engine::Node> go;              // the "gameback" object

  void declareBindings(FW::BindTable& t) override;
  // Stores the object and binds `back` from it.
  void init(engine::Node* object);
  // The saved background colour text: the backdrop keeps its own look.
  void setColor(const std::string& color);
};

}  // namespace hotfix
