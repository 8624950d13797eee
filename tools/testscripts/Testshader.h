#pragma once
// Testshader: at start, sets the colour property "_C" on the materials of its three sprite
// renderers: sr1 blue, sr2 red, sr3 green. Each renderer first gets a material of its own (a
// copy of the one it had, or a new "Sprites/ColorC" material when it had none), so renderers
// that shared a material get their own colours. A renderer left unset is skipped. The two
// images are not read.
#include <string_view>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace hotfix {

class Testshader : public engine::ComponentOf<Testshader> {
 public:
  static constexpr std::string_view TypeName = "Testshader";
  static constexpr const char* kColorProperty = "_C";

  engine::Handle<engine::Image> image1;
  engine::Handle<engine::Image> image2;
  engine::Handle<engine::SpriteRenderer> sr1;
  engine::Handle<engine::SpriteRenderer> sr2;
  engine::Handle<engine::SpriteRenderer> sr3;

 protected:
  void start() override;
  void update(float) override {}
};

}  // namespace hotfix
