/*
 * Stores properties in one map per value type and reduces them to DrawOptions when something is
 * drawn. Getters return a fallback for a property that was never set, which is how an untouched
 * material gets its neutral look. Setters signal SceneChanges.
 */
#include "engine/gfx/Material.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view kShaders[] = {"Sprites/Default", "UI/Default", "UI/Grayscale"};

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Material::Material(std::string shaderName, std::string name) : shader_(std::move(shaderName)), name_(std::move(name)) {
  // The check reads the members because the parameters have already been moved from. An unknown
  // name stays stored as given; look() treats it as the default because it tests only for the
  // grayscale shader.
  if (!isKnownShader(shader_)) {
    Log::error("material " + name_ + ": unknown shader \"" + shader_ + "\"; drawn as " + std::string(kDefaultShader));
  }
}

std::shared_ptr<Material> Material::create(std::string shaderName, std::string name) {
  return std::make_shared<Material>(std::move(shaderName), std::move(name));
}

bool Material::isKnownShader(std::string_view shaderName) {
  return std::find(std::begin(kShaders), std::end(kShaders), shaderName) != std::end(kShaders);
}

std::vector<std::string> Material::knownShaders() { return {std::begin(kShaders), std::end(kShaders)}; }

float Material::getFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

Color Material::getColor(const std::string& property, Color fallback) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::getTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  // The pointer is passed as a copy here, so it is still intact for the move below when the
  // property already exists.
  auto [it, added] = textures_.try_emplace(property, texture);
  if (added)
    SceneChanges::mark();
  else
    SceneChanges::assign(it->second, std::move(texture));
}

DrawOptions Material::look(Color tint) const {
  DrawOptions o;
  // An unset "_Color" reads as white and leaves the tint unchanged; a tint red of 0.5 with a
  // colour red of 0.5 gives 0.25.
  o.tint = multiply(tint, color());
  if (shader_ == kGrayscaleShader) o.grayscale = std::clamp(getFloat("_Grayscale", 1.0f), 0.0f, 1.0f);
  return o;
}

DrawOptions lookOf(const Material* material, Color tint) {
  if (!material) return DrawOptions{tint};
  return material->look(tint);
}

}  // namespace engine
