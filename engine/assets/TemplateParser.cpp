// Template text to TemplateDesc. Every complaint is one log line that names the template and
// the node, so a hand-edited file can be fixed from the log alone.
#include <string>

#include "engine/assets/JsonValues.h"
#include "engine/assets/TemplateParser.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Turns a JSON tree into NodeDesc values by recursion: node() reads one object, readEntry() picks
// the handling for each key, and readChildren() calls node() again one level deeper. A malformed
// entry is logged and leaves the default in the NodeDesc, so the rest of the tree is still read.
class Parser {
 public:
  explicit Parser(std::string_view templateName) : template_(templateName) {}

  NodeDesc node(const json& j, const std::string& parentPath, int depth) {
    NodeDesc out;
    // The name is read ahead of the loop because complaints and child paths need out.path, and the
    // loop meets keys in sorted order, with "active" and "children" before "name". A child "Icon"
    // under "Panel" gets the path "Panel/Icon".
    out.name = readName(j, parentPath);
    out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    for (const auto& [key, value] : j.items()) readEntry(out, key, value, depth);
    return out;
  }

  void complain(const std::string& nodePath, const std::string& what) const {
    Log::error("template \"" + template_ + "\", node \"" + nodePath + "\": " + what);
  }

 private:
  std::string readName(const json& j, const std::string& parentPath) {
    auto it = j.find("name");
    if (it != j.end() && it->is_string()) return it->get<std::string>();
    // The node has no path of its own yet, so the message uses its parent's, such as "Panel/?".
    complain(parentPath.empty() ? "(root)" : parentPath + "/?", "\"name\" must be a text; the node is named \"\"");
    return "";
  }

  void readEntry(NodeDesc& out, const std::string& key, const json& value, int depth) {
    // Already handled by readName(); without this the key would be reported as unknown.
    if (key == "name") return;
    if (key == "active") {
      if (value.is_boolean())
        out.active = value.get<bool>();
      else
        complain(out.path, "\"active\" must be true or false");
    } else if (key == "position") {
      if (auto p = json_values::toVec3(value))
        out.position = *p;
      else
        complain(out.path, "\"position\" must be [x, y] or [x, y, z]");
    } else if (key == "scale") {
      // A missing z becomes 1 here, so [2, 2] gives (2, 2, 1) instead of scaling z to 0.
      if (auto s = json_values::toVec3(value, 1))
        out.scale = *s;
      else
        complain(out.path, "\"scale\" must be [x, y] or [x, y, z]");
    } else if (key == "components") {
      readComponents(out, value);
    } else if (key == "children") {
      readChildren(out, value, depth);
    } else {
      complain(out.path, "unknown entry \"" + key + "\" ignored");
    }
  }

  void readComponents(NodeDesc& out, const json& value) {
    if (!value.is_array()) {
      complain(out.path, "\"components\" must be a list");
      return;
    }
    for (const auto& c : value) {
      auto type = c.is_object() ? c.find("type") : c.end();
      // The object test comes first, so `type` is only examined when it came from a real lookup.
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        complain(out.path, "a component must be an object with a \"type\" text; skipped");
        continue;
      }
      ComponentDesc desc{type->get<std::string>(), c};
      // Left in, "type" would later be logged by FieldReader::finish() as an unknown field.
      desc.fields.erase("type");
      out.components.push_back(std::move(desc));
    }
  }

  void readChildren(NodeDesc& out, const json& value, int depth) {
    if (!value.is_array()) {
      complain(out.path, "\"children\" must be a list");
      return;
    }
    // Bounds the recursion. The root has depth 0, so with a limit of 3 its grandchildren at depth
    // 2 are kept and their children are dropped.
    if (depth + 1 >= TemplateParser::kMaxDepth) {
      complain(out.path, "nested deeper than " + std::to_string(TemplateParser::kMaxDepth) + " nodes; children dropped");
      return;
    }
    for (const auto& c : value) {
      if (!c.is_object()) {
        complain(out.path, "a child must be a node object; skipped");
        continue;
      }
      out.children.push_back(node(c, out.path, depth + 1));
    }
  }

  std::string template_;
};

}  // namespace

// Text that isn't valid JSON, or whose top level isn't an object, gives nullopt. Problems further
// down are logged by Parser and still yield a template, with the bad parts skipped or at their
// defaults.
std::optional<TemplateDesc> TemplateParser::parse(std::string_view templateName, std::string_view text) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    Log::error("template \"" + std::string(templateName) + "\": not valid JSON (" + e.what() + ")");
    return std::nullopt;
  }
  if (!j.is_object()) {
    Log::error("template \"" + std::string(templateName) + "\": the top level must be a node object");
    return std::nullopt;
  }
  Parser parser(templateName);
  // The empty parent path marks this node as the root, both for its own path and in readName()'s
  // message.
  return TemplateDesc{std::string(templateName), parser.node(j, "", 0)};
}

}  // namespace engine
