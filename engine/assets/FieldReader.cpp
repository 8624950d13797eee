/*
 * Reads one component's fields with type checks. Each getter fetches its value through take(),
 * which marks the key as read before the value is checked, so finish() complains about unrequested
 * keys while malformed ones are left to their getter. Asset getters turn names into objects
 * through the lookups in sources_; reference() queues its work through defer_ instead of resolving
 * at once. finish() has to come after the loader's last read, or fields still to be read would be
 * logged as unknown.
 */
#include "engine/assets/FieldReader.h"

#include "engine/assets/JsonValues.h"
#include "engine/platform/Log.h"

namespace engine {

// The descriptions and the sources are kept by reference and must outlive the reader; the two
// callbacks are held by value.
FieldReader::FieldReader(const TemplateDesc& tpl, const NodeDesc& node, const ComponentDesc& component,
                         const TemplateSources& sources, Resolve resolve, Defer defer)
    : template_(tpl), node_(node), component_(component), sources_(sources), resolve_(std::move(resolve)),
      defer_(std::move(defer)) {}

// Leaves the key unmarked, so a field that is tested here but never fetched is still logged by
// finish().
bool FieldReader::has(std::string_view key) const { return component_.fields.contains(key); }

// The pointer leads into component_.fields, so it stays good only while the description is alive
// and unchanged. A key holding JSON null counts as present, which makes the typed getters report
// it as malformed rather than treat it as absent.
const nlohmann::json* FieldReader::take(std::string_view key) {
  auto it = component_.fields.find(key);
  if (it == component_.fields.end()) return nullptr;
  read_.insert(std::string(key));
  return &*it;
}

const nlohmann::json* FieldReader::raw(std::string_view key) { return take(key); }

void FieldReader::bad(std::string_view key, const std::string& what) const {
  Log::error("template \"" + template_.name + "\", node \"" + node_.path + "\", " + component_.type + "." +
             std::string(key) + ": " + what);
}

void FieldReader::finish() const {
  for (const auto& [key, value] : component_.fields.items())
    if (!read_.count(key)) bad(key, "unknown field ignored");
}

std::optional<float> FieldReader::number(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  // The optional is tested, not the number, so a field of 0 comes back as 0 and not as missing.
  if (auto f = json_values::toFloat(*v)) return f;
  bad(key, "must be a number");
  return std::nullopt;
}

std::optional<int> FieldReader::integer(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (auto i = json_values::toInt(*v)) return i;
  bad(key, "must be a whole number");
  return std::nullopt;
}

std::optional<bool> FieldReader::boolean(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  bad(key, "must be true or false");
  return std::nullopt;
}

std::optional<std::string> FieldReader::text(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  bad(key, "must be a text");
  return std::nullopt;
}

std::optional<Vec2> FieldReader::vec2(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (auto r = json_values::toVec2(*v)) return r;
  bad(key, "must be [x, y]");
  return std::nullopt;
}

std::optional<Vec3> FieldReader::vec3(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (auto r = json_values::toVec3(*v)) return r;
  bad(key, "must be [x, y] or [x, y, z]");
  return std::nullopt;
}

std::optional<Color> FieldReader::color(std::string_view key) {
  const auto* v = take(key);
  if (!v) return std::nullopt;
  if (auto c = json_values::toColor(*v)) return c;
  bad(key, "must be [r, g, b], [r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"");
  return std::nullopt;
}

std::shared_ptr<Sprite> FieldReader::sprite(std::string_view key) {
  const auto* v = take(key);
  if (!v) return nullptr;
  if (v->is_string()) {
    // Calling an empty std::function throws, so a source left unset is treated as a miss and ends
    // in the same log line.
    auto s = sources_.sprite ? sources_.sprite(v->get<std::string>()) : nullptr;
    if (!s) bad(key, "no sprite named \"" + v->get<std::string>() + "\"");
    return s;
  }
  // contains() has to come before operator[], which on a const JSON object requires the key to
  // exist.
  if (v->is_object() && v->contains("sheet") && v->contains("name") && (*v)["sheet"].is_string() &&
      (*v)["name"].is_string()) {
    const std::string sheet = (*v)["sheet"], name = (*v)["name"];
    auto s = sources_.sheetSprite ? sources_.sheetSprite(sheet, name) : nullptr;
    if (!s) bad(key, "no sprite \"" + name + "\" in sheet \"" + sheet + "\"");
    return s;
  }
  bad(key, "must be a sprite name or {\"sheet\": ..., \"name\": ...}");
  return nullptr;
}

std::shared_ptr<Material> FieldReader::material(std::string_view key) {
  // text() marks the key and logs a value of the wrong type, so an empty result needs no second
  // message here.
  auto name = text(key);
  if (!name) return nullptr;
  auto m = sources_.material ? sources_.material(*name) : nullptr;
  if (!m) bad(key, "no material or shader named \"" + *name + "\"");
  return m;
}

std::shared_ptr<AudioClip> FieldReader::clip(std::string_view key) {
  auto name = text(key);
  if (!name) return nullptr;
  auto c = sources_.clip ? sources_.clip(*name) : nullptr;
  if (!c) bad(key, "no audio clip named \"" + *name + "\"");
  return c;
}

void FieldReader::reference(std::string_view key, std::function<void(Node*)> use) {
  auto path = text(key);
  if (!path) return;
  // The reader is gone when this runs: keep what the log line needs.
  const std::string where = "template \"" + template_.name + "\", node \"" + node_.path + "\", " +
                            component_.type + "." + std::string(key);
  // The path, the callback and resolve_ are copied or moved in and `this` is not captured, because
  // the call outlives the reader. Whatever `use` itself captures by reference must still be alive
  // then. `use` never receives null.
  defer_([where, p = *path, use = std::move(use), resolve = resolve_]() {
    if (Node* n = resolve(p))
      use(n);
    else
      Log::error(where + ": no node at \"" + p + "\"");
  });
}

}  // namespace engine
