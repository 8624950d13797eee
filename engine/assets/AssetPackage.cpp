/*
 * Turns a kind and a name into a shared asset read from the package folder. The loaders follow one
 * path: look in the cache, check the name, find the file, read and decode it, and store the result
 * only on success, so a failure is tried again on the next call. Templates go one step further:
 * the parsed description is built into a node tree kept in the package's own scene, and
 * instantiating copies that tree. Building a template calls back into the sprite, sheet and clip
 * loaders through the source callbacks, which fills those caches too.
 */
#include "engine/assets/AssetPackage.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/AssetDirectory.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not
// nullopt: copying zero characters sets a fail flag on the output stream only, and the check below
// looks at the input stream.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Optional sprite settings shared by single sprites and sheets.
struct SpriteSettings {
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  // Pictures are pixel art: sharp texels unless a sprite asks for smoothing.
  FilterMode filter = FilterMode::Nearest;
};

// Reads the keys of SpriteSettings from `j`; `complain` gets a text for each malformed one.
void readSettings(const nlohmann::json& j, SpriteSettings& s, const std::function<void(const std::string&)>& complain) {
  if (j.contains("pixelsPerUnit")) {
    auto p = json_values::toFloat(j["pixelsPerUnit"]);
    // Zero is refused along with negatives, so 0 is reported and the earlier value stays.
    if (p && *p > 0)
      s.pixelsPerUnit = *p;
    else
      complain("\"pixelsPerUnit\" must be a number above 0");
  }
  if (j.contains("pivot")) {
    if (auto p = json_values::toVec2(j["pivot"]))
      s.pivot = *p;
    else
      complain("\"pivot\" must be [x, y]");
  }
  if (j.contains("border")) {
    const auto& b = j["border"];
    // An element that is no integer gives an empty optional, which compares less than 0 and so
    // fails the test; get<int>() is reached only after all four have passed.
    if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](auto& e) { return json_values::toInt(e) >= 0; }))
      s.border = {b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
    else
      complain("\"border\" must be [left, bottom, right, top] in pixels");
  }
  if (j.contains("filter")) {
    // Comparing JSON with a string is false for a value of another type, so a number here ends in
    // the complaint and does not throw.
    if (j["filter"] == "nearest")
      s.filter = FilterMode::Nearest;
    else if (j["filter"] == "linear")
      s.filter = FilterMode::Linear;
    else
      complain("\"filter\" must be \"nearest\" or \"linear\"");
  }
}

}  // namespace

// An empty root is resolved here, once: a later change of the directory override does not move a
// package that already exists.
AssetPackage::AssetPackage(std::string name, fs::path root)
    : name_(std::move(name)), root_(root.empty() ? AssetDirectory::packageDir() : std::move(root)) {}

// The checks go from general to specific so the message names the first thing that is wrong. The
// error_code overloads keep file system failures from throwing.
std::optional<std::string> AssetPackage::whyUnusable() const {
  const std::string folder = "package folder " + root_.string();
  std::error_code ec;
  if (!fs::exists(root_, ec)) return folder + " does not exist";
  if (!fs::is_directory(root_, ec)) return folder + " is not a folder";
  // Opening the listing shows whether the folder can be read, which the existence and type tests
  // above do not tell.
  fs::directory_iterator listing(root_, ec);
  if (ec) return folder + " cannot be read (" + ec.message() + ")";
  if (!fs::is_directory(root_ / "templates", ec)) return folder + " holds no templates folder";
  return std::nullopt;
}

std::shared_ptr<AssetOperation> AssetPackage::startOffline() {
  auto op = std::make_shared<AssetOperation>();
  if (std::optional<std::string> why = whyUnusable()) {
    Log::error("asset package \"" + name_ + "\": " + *why);
    op->finish(false, *why);
    return op;
  }
  started_ = true;
  op->finish(true);
  return op;
}

// A leading '/' matters because joining a path with an absolute one drops the left side, here the
// package root. The test for ".." is a plain text search, so "a..b" is refused as well as "../a".
// A single '/' inside is allowed: "ui/button" names a file in a subfolder.
bool AssetPackage::validName(const std::string& kind, const std::string& name) {
  const bool ok = !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
                  name.find('\0') == std::string::npos && (name.find("..") == std::string::npos);
  // The kind is part of the key, so the same bad name is logged once as a sprite and once as a
  // sheet. The set is shared with reportMissing.
  if (!ok && reportedMisses_.insert(kind + "\n" + name).second)
    Log::error("asset package \"" + name_ + "\": \"" + name + "\" is not a valid " + kind + " name");
  return ok;
}

// The order of the extensions is the order of preference. The extension is appended, not
// substituted, so a name with a dot keeps it: "a.b" with ".png" looks for "a.b.png".
fs::path AssetPackage::findFile(const char* folder, const std::string& name, std::initializer_list<const char*> exts) const {
  for (const char* ext : exts) {
    fs::path p = root_ / folder / (name + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

// insert() reports true only for a key not yet in the set, which limits the log to one line for
// each kind and name.
void AssetPackage::reportMissing(const std::string& kind, const std::string& name, const std::string& looked) {
  if (reportedMisses_.insert(kind + "\n" + name).second)
    Log::error("asset package \"" + name_ + "\": no " + kind + " named \"" + name + "\" (looked for " + looked + ")");
}

// Unlike a miss, damage is logged each time it is met. Since failed loads are not cached, asking
// again for a damaged asset logs again.
void AssetPackage::reportDamaged(const std::string& kind, const std::string& name, const std::string& what) const {
  Log::error("asset package \"" + name_ + "\": " + kind + " \"" + name + "\" " + what);
}

// The returned pointer goes into a std::map, whose elements stay in place when others are added,
// so loading another template does not invalidate it.
AssetPackage::Prototype* AssetPackage::prototype(const std::string& name) {
  // The entry counts only while its handle still gives a root node; otherwise the template is read
  // and built again and the entry is replaced.
  if (auto it = templates_.find(name); it != templates_.end() && it->second.root) return &it->second;
  if (!validName("template", name)) return nullptr;
  const fs::path file = findFile("templates", name, {".json"});
  if (file.empty()) {
    reportMissing("template", name, "templates/" + name + ".json");
    return nullptr;
  }
  auto text = readFile(file);
  if (!text) {
    reportDamaged("template", name, "could not be read from " + file.string());
    return nullptr;
  }
  auto desc = TemplateParser::parse(name, *text);
  if (!desc) return nullptr;  // the parser named the template and the fault
  auto shared = std::make_shared<const TemplateDesc>(std::move(*desc));
  // The tree is built in store_, apart from the scenes callers pass in. Names used by the template
  // are resolved now, so later copies need no further lookups here.
  Node* root = TemplateBuilder::build(*shared, store_, sources());
  return &(templates_[name] = Prototype{shared, root});
}

// Goes through prototype(), so asking for the description alone also builds the node tree and
// loads the assets it uses.
std::shared_ptr<const TemplateDesc> AssetPackage::loadTemplate(const std::string& name) {
  Prototype* p = prototype(name);
  return p ? p->desc : nullptr;
}

Node* AssetPackage::instantiate(const std::string& name, Scene& scene) {
  Prototype* p = prototype(name);
  return p ? scene.instantiate(*p->root) : nullptr;
}

std::shared_ptr<Sprite> AssetPackage::loadSprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (!validName("sprite", name)) return nullptr;
  const fs::path png = findFile("sprites", name, {".png"});
  if (png.empty()) {
    reportMissing("sprite", name, "sprites/" + name + ".png");
    return nullptr;
  }
  SpriteSettings settings;
  // The settings file is optional. One that is unreadable or not an object is reported, and the
  // sprite still loads with the defaults.
  if (fs::path meta = findFile("sprites", name, {".json"}); !meta.empty()) {
    auto text = readFile(meta);
    // The last argument turns exceptions off: bad JSON gives a discarded value, which is not an
    // object and so fails the test below, as does the null value used when reading failed.
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object())
      reportDamaged("sprite", name, "settings " + meta.filename().string() + " are not a JSON object; defaults used");
    else
      readSettings(j, settings, [&](const std::string& what) { reportDamaged("sprite", name, "settings: " + what); });
  }
  auto texture = Texture::loadPng(png.string(), name);
  if (!texture) return nullptr;  // the loader named the file and the reason
  texture->setFilter(settings.filter);
  auto sprite = std::make_shared<Sprite>(name, texture, PixelRect{0, 0, texture->width(), texture->height()},
                                         settings.pivot, settings.pixelsPerUnit, settings.border);
  return sprites_[name] = sprite;
}

std::shared_ptr<SpriteSheet> AssetPackage::loadSheet(const std::string& name) {
  if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
  if (!validName("sheet", name)) return nullptr;
  const fs::path meta = findFile("sheets", name, {".json"});
  const fs::path png = findFile("sheets", name, {".png"});
  // Both files are required, unlike for a single sprite, because the description holds the frames.
  if (meta.empty() || png.empty()) {
    reportMissing("sheet", name, "sheets/" + name + ".png and sheets/" + name + ".json");
    return nullptr;
  }
  auto text = readFile(meta);
  auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
    reportDamaged("sheet", name, "description " + meta.filename().string() + " needs a \"sprites\" list");
    return nullptr;
  }
  SpriteSettings sheetSettings;
  readSettings(j, sheetSettings, [&](const std::string& what) { reportDamaged("sheet", name, what); });
  auto texture = Texture::loadPng(png.string(), name);
  if (!texture) return nullptr;
  texture->setFilter(sheetSettings.filter);
  std::vector<SheetEntry> entries;
  int index = 0;
  for (const auto& e : j["sprites"]) {
    // Counted from 0 and advanced for skipped entries too, so the number in a message is the
    // position in the file's list.
    const std::string where = "sprite " + std::to_string(index++);
    auto number = [&](const char* key) { return e.is_object() && e.contains(key) ? json_values::toInt(e[key]) : std::nullopt; };
    auto x = number("x"), y = number("y"), w = number("w"), h = number("h");
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !x || !y || !w || !h) {
      reportDamaged("sheet", name, where + " needs \"name\", \"x\", \"y\", \"w\" and \"h\"; skipped");
      continue;
    }
    // In 64 bits: a frame near INT_MAX wide must not wrap around into the picture.
    const auto right = static_cast<std::int64_t>(*x) + *w, bottom = static_cast<std::int64_t>(*y) + *h;
    // Touching the edge is allowed: in a picture 64 wide, x 48 with w 16 ends at 64 and is kept,
    // while w 17 ends at 65 and is skipped. One bad entry does not fail the sheet.
    if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || right > texture->width() || bottom > texture->height()) {
      reportDamaged("sheet", name, where + " (\"" + e["name"].get<std::string>() + "\") lies outside the picture; skipped");
      continue;
    }
    // Each entry starts from the sheet's settings and may override them, but only pivot and border
    // are taken from it. The filter is set on the one shared texture, and pixelsPerUnit is passed
    // for the whole sheet.
    SpriteSettings s = sheetSettings;
    readSettings(e, s, [&](const std::string& what) { reportDamaged("sheet", name, where + ": " + what); });
    entries.push_back({e["name"].get<std::string>(), PixelRect{*x, *y, *w, *h}, s.pivot, s.border});
  }
  return sheets_[name] = std::make_shared<SpriteSheet>(name, texture, sheetSettings.pixelsPerUnit, entries);
}

std::vector<std::shared_ptr<Sprite>> AssetPackage::loadSheetSprites(const std::string& name) {
  auto sheet = loadSheet(name);
  return sheet ? sheet->sprites() : std::vector<std::shared_ptr<Sprite>>{};
}

std::shared_ptr<AudioClip> AssetPackage::loadClip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!validName("audio clip", name)) return nullptr;
  // When both files exist, the .ogg is used.
  const fs::path file = findFile("clips", name, {".ogg", ".wav"});
  if (file.empty()) {
    reportMissing("audio clip", name, "clips/" + name + ".ogg or .wav");
    return nullptr;
  }
  auto clip = AudioClip::load(file.string(), name);
  if (!clip) return nullptr;  // the loader named the file and the reason
  return clips_[name] = clip;
}

std::shared_ptr<TextAsset> AssetPackage::loadText(const std::string& name) {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  if (!validName("text", name)) return nullptr;
  const fs::path file = findFile("texts", name, {".json", ".txt"});
  if (file.empty()) {
    reportMissing("text", name, "texts/" + name + ".json or .txt");
    return nullptr;
  }
  auto text = readFile(file);
  if (!text) {
    reportDamaged("text", name, "could not be read from " + file.string());
    return nullptr;
  }
  return texts_[name] = std::make_shared<TextAsset>(name, std::move(*text));
}

// The callbacks hold a plain pointer to this package, so they must not be called after it is
// destroyed.
TemplateSources AssetPackage::sources() {
  TemplateSources s;
  s.sprite = [this](const std::string& n) { return loadSprite(n); };
  s.sheetSprite = [this](const std::string& sheet, const std::string& n) -> std::shared_ptr<Sprite> {
    auto sh = loadSheet(sheet);
    return sh ? sh->find(n) : nullptr;
  };
  // The material source is looked up at each call, so one set later also serves callbacks handed
  // out earlier. Templates already built keep the materials they were given.
  s.material = [this](const std::string& n) {
    return materialSource_ ? materialSource_(n) : BuiltinResources::shared().loadMaterial(n);
  };
  s.clip = [this](const std::string& n) { return loadClip(n); };
  return s;
}

}  // namespace engine
