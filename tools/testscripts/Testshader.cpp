/*
 * Tints three sprite renderers through one helper that prepares a material, colours it and then
 * hands it over.
 */
#include "tools/testscripts/Testshader.h"

#include <memory>

#include "engine/gfx/Material.h"

namespace hotfix {

namespace {

void setOwnColor(engine::SpriteRenderer* renderer, engine::Color color) {
  if (!renderer) return;
  // Copied before colouring: writing to the current material would also recolour other renderers
  // that hold it.
  auto own = renderer->material() ? std::make_shared<engine::Material>(*renderer->material())
                                  : engine::Material::create(std::string(engine::Material::kColorCShader));
  own->setColor(Testshader::kColorProperty, color);
  renderer->setMaterial(std::move(own));
}

}  // namespace

void Testshader::start() {
  setOwnColor(sr1.get(), {0, 0, 1, 1});
  setOwnColor(sr2.get(), {1, 0, 0, 1});
  setOwnColor(sr3.get(), {0, 1, 0, 1});
}

}  // namespace hotfix
