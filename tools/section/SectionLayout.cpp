#include "tools/section/SectionLayout.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateParser.h"
#include "engine/util/JsonWriter.h"
#include "framework/FC.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/SectionComponents.h"
#include "tools/section/ToolFiles.h"

namespace hotfix {

namespace {

// The float as the shortest decimal that reads back as the same float, so 0.03f is kept as
// 0.03 and not as its widened digits.
double shortFloat(float value) {
  char buffer[32];
  auto [end, fault] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the range up to end before
  // stod reads it.
  return fault == std::errc() ? std::stod(std::string(buffer, end)) : static_cast<double>(value);
}

nlohmann::ordered_json colorArray(engine::Color c) {
  return nlohmann::ordered_json::array({shortFloat(c.r), shortFloat(c.g), shortFloat(c.b), shortFloat(c.a)});
}

// The first component object of `type` in a node object of the layout, or nullptr.
nlohmann::ordered_json* componentObject(nlohmann::ordered_json& node, const char* type) {
  auto components = node.find("components");
  if (components == node.end() || !components->is_array()) return nullptr;
  for (auto& component : *components) {
    if (component.is_object() && component.value("type", std::string()) == type) return &component;
  }
  return nullptr;
}

// True when objects and arrays nest more than `limit` deep anywhere in `root`; looked at
// without recursion, so no depth can exhaust the stack here.
bool nestedDeeperThan(const nlohmann::ordered_json& root, int limit) {
  std::vector<std::pair<const nlohmann::ordered_json*, int>> open{{&root, 1}};
  while (!open.empty()) {
    auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    if (depth > limit) return true;
    for (const auto& element : *value) open.emplace_back(&element, depth + 1);
  }
  return false;
}

}  // namespace

std::unique_ptr<SectionLayout> SectionLayout::load(const std::filesystem::path& path, engine::AssetPackage& package,
                                                   std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SectionLayout> {
    if (error) *error = path.string() + ": " + why;
    return nullptr;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  std::unique_ptr<SectionLayout> layout(new SectionLayout());
  layout->path_ = path;
  layout->json_ = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (layout->json_.is_discarded() || !layout->json_.is_object()) return fail("is not a JSON node object");
  if (nestedDeeperThan(layout->json_, kMaxNesting)) {
    return fail("is nested deeper than " + std::to_string(kMaxNesting) + " levels of objects and lists");
  }
  SectionComponents::registerAll();
  std::optional<engine::TemplateDesc> desc = engine::TemplateParser::parse(path.filename().string(), text.str());
  if (!desc) return fail("is not a layout in the template format");
  layout->scene_ = std::make_unique<engine::Scene>();
  try {
    layout->root_ = engine::TemplateBuilder::build(*desc, *layout->scene_, package.sources());
  } catch (const AuthoringError& e) {
    return fail(e.what());
  }
  for (engine::Node* node : layout->root_->preOrder()) {
    for (auto* level : node->getComponents<EditLevelNode>()) level->bindimages();
    for (auto* section : node->getComponents<EditLevel>()) {
      section->bindnodes();
      if (!layout->section_) layout->section_ = section;
    }
  }
  if (!layout->section_) return fail("has no EditLevel component");
  return layout;
}

void SectionLayout::writeBack(nlohmann::ordered_json& json, engine::Node& node) {
  if (auto* section = node.getComponent<EditLevel>()) {
    if (auto* fields = componentObject(json, EditLevel::TypeName.data())) {
      (*fields)["backcolor"] = colorArray(section->backcolor);
    }
  }
  if (auto* level = node.getComponent<EditLevelNode>()) {
    if (auto* fields = componentObject(json, EditLevelNode::TypeName.data())) {
      (*fields)["id"] = level->id;
      (*fields)["page"] = level->page;
      (*fields)["backcolor"] = colorArray(level->backcolor);
      (*fields)["backname"] = level->backname;
      (*fields)["resname"] = level->resname;
    }
  }
  auto children = json.find("children");
  if (children == json.end() || !children->is_array()) return;
  // The template reader makes a node of each child that is an object and skips the others:
  // pair them the same way, so an entry that is no node shifts nothing.
  int built = 0;
  for (auto& child : *children) {
    if (!child.is_object()) continue;
    if (built >= node.childCount()) return;
    writeBack(child, *node.child(built++));
  }
}

bool SectionLayout::save(std::string* error) {
  writeBack(json_, *root_);
  std::optional<std::string> failure = ToolFiles::replace(path_, engine::JsonWriter::readable(json_) + "\n", "layout");
  if (failure && error) *error = *failure;
  return !failure;
}

}  // namespace hotfix
