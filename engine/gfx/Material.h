#pragma once
// A material: a shader chosen by name plus named float, colour and texture properties. It is
// shared by reference (std::shared_ptr): every renderer that holds the same material shows a
// change to it at its next draw. Copying makes a new, independent material with the same
// shader and properties.
//
// Shaders are looks the renderer knows; look() turns the material into per-draw options:
//   "Sprites/Default", "UI/Default"  texture x tint x colour "_Color"
//   "UI/Grayscale"                   the same, blended toward grey by float "_Grayscale"
//                                    (0 = colour, 1 = grey; 1 when not set)
// An unknown shader name is logged once per material and drawn as "Sprites/Default".
// Properties the look does not read (e.g. "_C") are still stored and read back.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

class Material {
 public:
  static constexpr std::string_view kDefaultShader = "Sprites/Default";
  static constexpr std::string_view kGrayscaleShader = "UI/Grayscale";

  explicit Material(std::string shaderName = std::string(kDefaultShader), std::string name = {});
  Material(const Material& other) = default;
  Material& operator=(const Material&) = default;

  static std::shared_ptr<Material> create(std::string shaderName = std::string(kDefaultShader), std::string name = {});
  // True for the shader names listed in the file comment.
  static bool isKnownShader(std::string_view shaderName);
  static std::vector<std::string> knownShaders();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shaderName() const { return shader_; }

  // --- properties ---------------------------------------------------------------------------
  bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  float getFloat(const std::string& property, float fallback = 0) const;
  void setFloat(const std::string& property, float value) { setProperty(floats_, property, value); }

  bool hasColor(const std::string& property) const { return colors_.count(property) != 0; }
  Color getColor(const std::string& property, Color fallback = Color::white()) const;
  void setColor(const std::string& property, Color value) { setProperty(colors_, property, value); }

  std::shared_ptr<Texture> getTexture(const std::string& property) const;
  void setTexture(const std::string& property, std::shared_ptr<Texture> texture);

  // The main colour and main texture are the properties "_Color" and "_MainTex".
  Color color() const { return getColor("_Color"); }
  void setColor(Color value) { setColor("_Color", value); }
  std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }

  // --- drawing ------------------------------------------------------------------------------
  // The per-draw options for something drawn with this material and its own tint.
  DrawOptions look(Color tint) const;

 private:
  // Stores a property, signalling SceneChanges when it is new or differs.
  template <class Map, class V>
  static void setProperty(Map& map, const std::string& property, V value) {
    auto [it, added] = map.try_emplace(property, value);
    if (added)
      SceneChanges::mark();
    else
      SceneChanges::assign(it->second, std::move(value));
  }

  std::string shader_;
  std::string name_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

// Tint of a drawable combined with its material (null material: the default look).
DrawOptions lookOf(const Material* material, Color tint);

}  // namespace engine
