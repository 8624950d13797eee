/*
 * Collects the data of a section's level nodes and writes it as the section file.
 * updateallnodedata pulls numbers, colours and names into the fields, and exportdata serialises
 * those fields through exporttext and cleantext. Exporting does not refresh them, so
 * updateallnodedata has to run first for the file to match the layout. Both walk the list from
 * getallnode, so child order decides the ids as well as the order in the file. Missing parts and
 * failed writes end in an AuthoringError.
 */
#include "tools/section/EditLevel.h"

#include <algorithm>

#include "engine/platform/FileReplace.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/JsonWriter.h"
#include "framework/FC.h"
#include "tools/section/AuthoringError.h"

namespace hotfix {

namespace {

// The search resumes behind the inserted text, so a replacement is not matched again within the
// same pass. `from` must not be empty, since an empty string is found at every position.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The node's local position, with a UI node's rectangle layout applied first.
engine::Vec3 localPositionOf(engine::Node& node) {
  // Without this the local position could still be the one from before the latest change to the
  // rectangle.
  if (auto* rect = node.getComponent<engine::RectTransform>()) rect->syncPlacement();
  return node.localPosition();
}

}  // namespace

void EditLevel::declareBindings(FW::BindTable& t) {
  t.component("Imageback", Imageback);
  t.node("levels", levels);
}

// Imageback alone decides whether to bind: once it is set, an unset `levels` is not looked up
// again, and levelsnode throws.
void EditLevel::bindnodes() {
  if (!Imageback) FW::FC::UIFormat(*this, node());
}

engine::Node& EditLevel::levelsnode() {
  if (!levels) throw AuthoringError("the section has no node \"levels\"");
  return *levels;
}

// Children without the component are skipped and leave no gap, so an index in the list can differ
// from the child index. The pointers are not owned and hold only while the nodes exist.
std::vector<EditLevelNode*> EditLevel::getallnode() {
  std::vector<EditLevelNode*> nodes;
  engine::Node& parent = levelsnode();
  for (int i = 0; i < parent.childCount(); ++i) {
    if (auto* level = parent.child(i)->getComponent<EditLevelNode>()) nodes.push_back(level);
  }
  return nodes;
}

void EditLevel::updateallnodedata() {
  bindnodes();
  if (!Imageback) throw AuthoringError("the section has no image \"Imageback\"");
  backcolor = Imageback->color();
  std::vector<EditLevelNode*> nodes = getallnode();
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // In group 3 the first level gets 301 and the third 303. Ids stay distinct between groups up
    // to 100 levels: the hundredth gets 400, and group 4 starts at 401.
    nodes[k]->id = group * 100 + static_cast<std::int32_t>(k) + 1;
    nodes[k]->page = group;
    // This throws when an image or sprite is missing; the levels before this one then keep their
    // new values and the later ones their old.
    nodes[k]->initdata();
    nodes[k]->resize();
  }
}

// Alpha is left out of the file.
nlohmann::ordered_json EditLevel::getcolorjson(engine::Color color) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["r"] = static_cast<double>(color.r);
  json["g"] = static_cast<double>(color.g);
  json["b"] = static_cast<double>(color.b);
  return json;
}

// The ordered JSON type keeps insertion order, so the order of these assignments is the key order
// in the file.
nlohmann::ordered_json EditLevel::getNodeHsondata(EditLevelNode& level) {
  engine::Vec3 position = localPositionOf(*level.node());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // The cast cuts toward zero: 12.7 becomes 12 and -12.7 becomes -12.
  json["x"] = static_cast<std::int32_t>(position.x);
  json["y"] = static_cast<std::int32_t>(position.y);
  json["w"] = level.w;
  json["h"] = level.h;
  json["id"] = level.id;
  json["page"] = level.page;
  json["type"] = level.type;
  json["resname"] = level.resname;
  json["backcolor"] = getcolorjson(level.backcolor);
  json["linecolor"] = getcolorjson(level.linecolor);
  json["backname"] = level.backname;
  json["tilecount"] = level.tilecount;
  json["maxtext"] = level.maxtext;
  json["mintextcount"] = level.mintextcount;
  json["maxtextcount"] = level.maxtextcount;
  nlohmann::ordered_json cut = nlohmann::ordered_json::object();
  cut["tolerance"] = static_cast<double>(level.tolerance);
  cut["alpha"] = static_cast<double>(level.alpha);
  cut["mincell"] = level.mincell;
  cut["maxcell"] = level.maxcell;
  cut["maxw"] = level.maxw;
  cut["maxh"] = level.maxh;
  cut["mincount"] = level.mincount;
  json["cut"] = std::move(cut);
  return json;
}

std::string EditLevel::cleantext(std::string text) {
  // Backslashes go first so that escaped quotes turn into plain ones that the passes below can
  // match: \"{\"r\":1}\" becomes "{"r":1}" and ends as {"r":1}.
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  replaceAll(text, "[\"", "[");
  replaceAll(text, "\"]", "]");
  replaceAll(text, "}\"", "}");
  replaceAll(text, "\"{", "{");
  return text;
}

std::string EditLevel::exporttext() {
  std::vector<EditLevelNode*> nodes = getallnode();
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["id"] = group;
  root["name"] = lvname;
  root["backcolor"] = getcolorjson(backcolor);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (EditLevelNode* level : nodes) list.push_back(getNodeHsondata(*level));
  root["nodes"] = std::move(list);
  return cleantext(engine::JsonWriter::write(root));
}

// Group 3 gives AssetPackage/level/section3/level_3.json under the data folder. The disk is not
// touched.
std::filesystem::path EditLevel::sectionpath(const std::filesystem::path& datafolder, std::int32_t group) {
  std::string number = std::to_string(group);
  return datafolder / "AssetPackage" / "level" / ("section" + number) / ("level_" + number + ".json");
}

std::filesystem::path EditLevel::exportdata(const std::filesystem::path& datafolder) {
  // The text is built before the disk is looked at, so a section without `levels` fails here with
  // nothing written.
  std::string text = exporttext();
  std::filesystem::path path = sectionpath(datafolder, group);
  std::error_code ignored;
  // The error_code overload does not throw; a path that cannot be examined counts as a missing
  // folder and gets the message below.
  if (!std::filesystem::is_directory(path.parent_path(), ignored)) {
    throw AuthoringError("the folder " + path.parent_path().string() + " does not exist");
  }
  std::string problem;
  if (!engine::FileReplace::write(path, text, &problem)) {
    throw AuthoringError("section file not written (the old one is kept): " + problem);
  }
  engine::Log::info(kSavedMessage);
  return path;
}

}  // namespace hotfix
