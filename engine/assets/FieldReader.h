#pragma once
// FieldReader: how a component's loader reads the fields a template gives it. Each getter
// returns nullopt (or null) when the field is absent, and also when it is malformed, in which
// case it writes one log line naming the template, the node, the component and the field, so
// the component keeps its default. finish() logs every field no getter asked for (a typo).
//
// References to other nodes of the same template are paths: "Fill Area/Fill" goes down from
// the component's node, "/" starts at the template's root, "" is the node itself. They are
// resolved once the whole tree exists.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/TemplateDesc.h"
#include "engine/util/Math.h"

namespace engine {

class AudioClip;
class Material;
class Node;
class Sprite;

// Where a template's names of other assets are looked up (the package, or the built-in
// resources for the fallback provider). Each returns null on a miss; the reader logs it.
struct TemplateSources {
  std::function<std::shared_ptr<Sprite>(const std::string& name)> sprite;
  std::function<std::shared_ptr<Sprite>(const std::string& sheet, const std::string& name)> sheetSprite;
  std::function<std::shared_ptr<Material>(const std::string& name)> material;
  std::function<std::shared_ptr<AudioClip>(const std::string& name)> clip;
};

class FieldReader {
 public:
  using Resolve = std::function<Node*(const std::string& path)>;
  using Defer = std::function<void(std::function<void()>)>;

  FieldReader(const TemplateDesc& tpl, const NodeDesc& node, const ComponentDesc& component,
              const TemplateSources& sources, Resolve resolve, Defer defer);

  bool has(std::string_view key) const;
  std::optional<float> number(std::string_view key);
  std::optional<int> integer(std::string_view key);
  std::optional<bool> boolean(std::string_view key);
  std::optional<std::string> text(std::string_view key);
  std::optional<Vec2> vec2(std::string_view key);
  std::optional<Vec3> vec3(std::string_view key);
  // [r, g, b], [r, g, b, a] (floats 0..1) or "#RRGGBB" / "#RRGGBBAA".
  std::optional<Color> color(std::string_view key);
  // One of the named values, e.g. choice<Image::Type>("type", {{"simple", Simple}, ...}).
  template <class E>
  std::optional<E> choice(std::string_view key, std::initializer_list<std::pair<const char*, E>> options);
  // The field as JSON, for structured fields a loader reads itself (report problems with bad()).
  const nlohmann::json* raw(std::string_view key);

  // "name" (a single sprite) or {"sheet": "textgroup", "name": "textgroup_3"}.
  std::shared_ptr<Sprite> sprite(std::string_view key);
  // A built-in material path ("materials/Xianxingguang") or a shader name ("UI/Grayscale").
  std::shared_ptr<Material> material(std::string_view key);
  std::shared_ptr<AudioClip> clip(std::string_view key);
  // Calls `use` with the node at the path once the tree is complete (not at all when the path
  // leads nowhere: that is logged).
  void reference(std::string_view key, std::function<void(Node*)> use);

  // Logs a problem with a field.
  void bad(std::string_view key, const std::string& what) const;
  // Logs the fields nobody read.
  void finish() const;

 private:
  const nlohmann::json* take(std::string_view key);

  const TemplateDesc& template_;
  const NodeDesc& node_;
  const ComponentDesc& component_;
  const TemplateSources& sources_;
  Resolve resolve_;
  Defer defer_;
  std::set<std::string, std::less<>> read_;
};

template <class E>
std::optional<E> FieldReader::choice(std::string_view key, std::initializer_list<std::pair<const char*, E>> options) {
  const nlohmann::json* v = take(key);
  if (!v) return std::nullopt;
  if (v->is_string())
    for (const auto& [name, value] : options)
      if (*v == name) return value;
  std::string names;
  for (const auto& o : options) names += std::string(names.empty() ? "" : ", ") + "\"" + o.first + "\"";
  bad(key, "must be one of " + names);
  return std::nullopt;
}

}  // namespace engine
