/*
 * Loads materials from JSON files, or makes them straight from a shader name, and shares them
 * through one map. The same folder is also opened as an AssetPackage for the other kinds, and that
 * package is wired back to loadMaterial so its templates use this object's materials.
 */
#include "engine/assets/BuiltinResources.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetDirectory.h"
#include "engine/assets/JsonValues.h"
#include "engine/gfx/Material.h"
#include "engine/platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The material file's fields applied to `m`; each malformed entry is one log line.
void readMaterial(const std::string& path, const nlohmann::json& j, Material& m) {
  // A bad entry costs only itself: it is logged and the rest of the file still applies.
  auto complain = [&](const std::string& what) { Log::error("material \"" + path + "\": " + what); };
  if (j.contains("floats")) {
    if (!j["floats"].is_object()) complain("\"floats\" must be an object of numbers");
    else
      for (const auto& [k, v] : j["floats"].items()) {
        if (auto f = json_values::toFloat(v)) m.setFloat(k, *f);
        else complain("float \"" + k + "\" must be a number");
      }
  }
  if (j.contains("colors")) {
    if (!j["colors"].is_object()) complain("\"colors\" must be an object of colours");
    else
      for (const auto& [k, v] : j["colors"].items()) {
        if (auto c = json_values::toColor(v)) m.setColor(k, *c);
        else complain("colour \"" + k + "\" must be [r, g, b, a] or \"#RRGGBBAA\"");
      }
  }
  for (const auto& [k, v] : j.items())
    if (k != "shader" && k != "floats" && k != "colors") complain("unknown entry \"" + k + "\" ignored");
}

}  // namespace

// package_ is built from root_, which works because root_ is declared before it in the class.
BuiltinResources::BuiltinResources(fs::path root)
    : root_(root.empty() ? AssetDirectory::resourceDir() : std::move(root)), package_("Resources", root_) {
  // The function holds `this`. The object cannot be copied or moved, as its package cannot, so the
  // pointer stays right.
  package_.setMaterialSource([this](const std::string& path) { return loadMaterial(path); });
}

BuiltinResources& BuiltinResources::shared() {
  static BuiltinResources instance;
  return instance;
}

std::shared_ptr<Material> BuiltinResources::loadMaterial(const std::string& path) {
  if (auto it = materials_.find(path); it != materials_.end()) return it->second;
  // The prefix is 10 characters long, so "materials/Stone" becomes "Stone"; a path without it is
  // used whole.
  const std::string name = path.rfind("materials/", 0) == 0 ? path.substr(10) : path;
  const bool plainName = !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
  const fs::path file = root_ / "materials" / (name + ".json");
  std::error_code ec;
  if (plainName && fs::is_regular_file(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    // A file that exists but is malformed gives null at once and does not fall through to the
    // shader names.
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) {
      Log::error("material \"" + path + "\": " + file.string() + " must be a JSON object with a \"shader\" name");
      return nullptr;
    }
    auto m = Material::create(j["shader"].get<std::string>(), path);
    readMaterial(path, j, *m);
    return materials_[path] = m;
  }
  // Reached when there is no such file, as for "UI/Grayscale"; the full path then serves as shader
  // name and material name.
  if (Material::isKnownShader(path)) return materials_[path] = Material::create(path, path);
  Log::error("material \"" + path + "\": no file " + file.string() + " and no shader of that name");
  return nullptr;
}

}  // namespace engine
