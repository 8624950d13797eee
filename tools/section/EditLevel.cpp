/*
 * Turns a section's node tree into the text of a section file and writes it to disk. Work runs in
 * two passes over the same level nodes: updateallnodedata refreshes ids, pages and colours in the
 * components, and exporttext later reads those fields as they stand, so the refresh has to come
 * first for the file to be current. Values the file cannot hold are refused by the small checking
 * helpers, which throw AuthoringError with the name of the offending item. exportdata builds the
 * complete text before it looks at the disk.
 */
#include "tools/section/EditLevel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/JsonWriter.h"
#include "framework/FC.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/ToolFiles.h"

namespace hotfix {

namespace {

// Searching resumes after the inserted text, so a quote that moves up against a bracket is not
// matched again: [""x becomes ["x, not [x. An empty search string would match everywhere, so
// callers pass a non-empty one.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The node's local position, with a UI node's rectangle layout applied first.
engine::Vec3 localPositionOf(engine::Node& node) {
  if (auto* rect = node.getComponent<engine::RectTransform>()) rect->syncPlacement();
  return node.localPosition();
}

std::string levelName(EditLevelNode& level) { return "level node \"" + level.node()->name() + "\""; }

// The clean-up of the written text drops every backslash and the quotes beside brackets and
// braces, so a name holding one of these (or a control character, which the writer escapes)
// would not read back as given, or would break the file: such a name is refused.
const std::string& checkedName(const std::string& name, const std::string& what) {
  for (char c : name) {
    // Plain char may be signed, which would make UTF-8 bytes from 128 up negative and fail the
    // test below 32. The cast lets names in Chinese through.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || std::string_view("\"\\[]{}").find(c) != std::string_view::npos) {
      throw AuthoringError(what + " \"" + name + "\" holds a character the section file cannot keep: names may not hold " +
                           "\" \\ [ ] { } or control characters");
    }
  }
  return name;
}

// The coordinate truncated toward zero, which must fit the file's 32-bit whole number.
std::int32_t wholeCoordinate(float value, const std::string& what) {
  // Comparing as double keeps both 32-bit limits exact, which float cannot do for 2147483647. For
  // example, -3.7 gives -3, while 2147483648 is refused. NaN fails both range comparisons, so it
  // needs the separate finite test.
  const double truncated = std::trunc(static_cast<double>(value));
  if (!std::isfinite(truncated) || truncated < std::numeric_limits<std::int32_t>::min() ||
      truncated > std::numeric_limits<std::int32_t>::max()) {
    throw AuthoringError(what + " " + std::to_string(value) + " does not fit a 32-bit whole number");
  }
  return static_cast<std::int32_t>(truncated);
}

// A float the file can hold (the writer would put null for an infinity or NaN).
double finiteNumber(float value, const std::string& what) {
  if (!std::isfinite(value)) throw AuthoringError(what + " is not a finite number");
  return static_cast<double>(value);
}

// Alpha is not tested because getcolorjson does not write it.
nlohmann::ordered_json checkedColour(engine::Color colour, const std::string& what) {
  finiteNumber(colour.r, what + " (red)");
  finiteNumber(colour.g, what + " (green)");
  finiteNumber(colour.b, what + " (blue)");
  return EditLevel::getcolorjson(colour);
}

}  // namespace

void EditLevel::declareBindings(FW::BindTable& t) {
  t.component("Imageback", Imageback);
  t.node("levels", levels);
}

void EditLevel::bindnodes() {
  if (!Imageback) FW::FC::UIFormat(*this, node());
}

engine::Node& EditLevel::levelsnode() {
  if (!levels) throw AuthoringError("the section has no node \"levels\"");
  return *levels;
}

std::vector<EditLevelNode*> EditLevel::getallnode() {
  std::vector<EditLevelNode*> nodes;
  engine::Node& parent = levelsnode();
  for (int i = 0; i < parent.childCount(); ++i) {
    // Children without the component are skipped, so an index in the result counts levels, not
    // children of the parent.
    if (auto* level = parent.child(i)->getComponent<EditLevelNode>()) nodes.push_back(level);
  }
  return nodes;
}

void EditLevel::checkgroup(std::size_t levelcount) const {
  // Computed in 64 bits so the test itself cannot overflow. Section 21474836 may have 47 levels,
  // the last being 2147483647; a 48th is refused. The lower limit matters for negative section
  // numbers, where the first id is the smallest. With no levels there is nothing to number and any
  // section passes.
  const std::int64_t last = static_cast<std::int64_t>(group) * 100 + static_cast<std::int64_t>(levelcount);
  if (levelcount > 0 && (last > std::numeric_limits<std::int32_t>::max() ||
                         last - static_cast<std::int64_t>(levelcount) + 1 < std::numeric_limits<std::int32_t>::min())) {
    throw AuthoringError("section " + std::to_string(group) + " cannot number its " + std::to_string(levelcount) +
                         " levels: the ids " + std::to_string(group) + " * 100 + 1, 2, ... do not fit 32 bits");
  }
}

void EditLevel::updateallnodedata() {
  bindnodes();
  if (!Imageback) throw AuthoringError("the section has no image \"Imageback\"");
  std::vector<EditLevelNode*> nodes = getallnode();
  checkgroup(nodes.size());
  // The colours go into the layout file, which can hold only finite numbers.
  checkedColour(Imageback->color(), "the section's backcolor");
  backcolor = Imageback->color();
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // Section 3 gives its first level 301 and its second 302. checkgroup has already shown that
    // these sums fit.
    nodes[k]->id = group * 100 + static_cast<std::int32_t>(k) + 1;
    nodes[k]->page = group;
    nodes[k]->initdata();
    nodes[k]->resize();
    // Checked after initdata and resize so that the value they leave is the one tested. A throw
    // here comes when this level and those before it have already been updated.
    checkedColour(nodes[k]->backcolor, levelName(*nodes[k]) + ": backcolor");
  }
}

nlohmann::ordered_json EditLevel::getcolorjson(engine::Color color) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["r"] = static_cast<double>(color.r);
  json["g"] = static_cast<double>(color.g);
  json["b"] = static_cast<double>(color.b);
  return json;
}

// The ordered object keeps insertion order, so the order of these statements is the order of keys
// in the file.
nlohmann::ordered_json EditLevel::getNodeHsondata(EditLevelNode& level) {
  const std::string name = levelName(level);
  engine::Vec3 position = localPositionOf(*level.node());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["x"] = wholeCoordinate(position.x, name + ": position x");
  json["y"] = wholeCoordinate(position.y, name + ": position y");
  json["w"] = level.w;
  json["h"] = level.h;
  json["id"] = level.id;
  json["page"] = level.page;
  json["type"] = level.type;
  json["resname"] = checkedName(level.resname, name + ": picture name");
  json["backcolor"] = checkedColour(level.backcolor, name + ": backcolor");
  json["linecolor"] = checkedColour(level.linecolor, name + ": linecolor");
  json["backname"] = checkedName(level.backname, name + ": backdrop name");
  json["tilecount"] = level.tilecount;
  json["maxtext"] = level.maxtext;
  json["mintextcount"] = level.mintextcount;
  json["maxtextcount"] = level.maxtextcount;
  nlohmann::ordered_json cut = nlohmann::ordered_json::object();
  cut["tolerance"] = finiteNumber(level.tolerance, name + ": tolerance");
  cut["alpha"] = finiteNumber(level.alpha, name + ": alpha");
  cut["mincell"] = level.mincell;
  cut["maxcell"] = level.maxcell;
  cut["maxw"] = level.maxw;
  cut["maxh"] = level.maxh;
  cut["mincount"] = level.mincount;
  json["cut"] = std::move(cut);
  return json;
}

// Backslashes go first, because an escaped quote only touches its brace once they are gone:
// "{\"a\":1}" becomes "{"a":1}" and then {"a":1}. Plain objects such as {"r":1} match none of the
// four patterns and stay as they are.
std::string EditLevel::cleantext(std::string text) {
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
  root["name"] = checkedName(lvname, "the section name");
  root["backcolor"] = checkedColour(backcolor, "the section's backcolor");
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (EditLevelNode* level : nodes) list.push_back(getNodeHsondata(*level));
  root["nodes"] = std::move(list);
  return cleantext(engine::JsonWriter::write(root));
}

std::filesystem::path EditLevel::sectionpath(const std::filesystem::path& datafolder, std::int32_t group) {
  std::string number = std::to_string(group);
  return datafolder / "AssetPackage" / "level" / ("section" + number) / ("level_" + number + ".json");
}

std::filesystem::path EditLevel::exportdata(const std::filesystem::path& datafolder) {
  // Built first, so a refused name or number throws before the existing file is touched.
  std::string text = exporttext();
  std::filesystem::path path = sectionpath(datafolder, group);
  std::error_code ignored;
  // The error_code overload returns false instead of throwing, so a folder that cannot be examined
  // is reported like an absent one.
  if (!std::filesystem::is_directory(path.parent_path(), ignored)) {
    throw AuthoringError("the folder " + path.parent_path().string() + " does not exist");
  }
  if (std::optional<std::string> failure = ToolFiles::replace(path, text, "section file")) throw AuthoringError(*failure);
  engine::Log::info(kSavedMessage);
  return path;
}

}  // namespace hotfix
