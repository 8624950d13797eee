#pragma once
// AssetPackage: assets loaded synchronously by kind and name from a package folder (the game's
// "DefaultPackage" is the assets/ folder; see README.md beside this file for the layout and
// the template format). Each kind has its own folder, so an asset of another kind is simply not
// found. Loaded assets are cached and shared; a miss is not cached (a later call looks again).
//
// Bad input never throws: an absent asset gives null, with one log line the first time that
// name is asked for; a damaged one (a PNG that does not decode, a sheet description that is not
// JSON, a template that does not parse) gives null with one log line naming the asset and what
// is wrong. Names are plain relative names; one with "..", a leading '/' or a backslash is
// refused (logged) so a name can never reach outside the package folder.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetOperation.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/TemplateDesc.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioClip;
class Material;
class Node;
class Sprite;
class SpriteSheet;

class AssetPackage {
 public:
  static constexpr const char* kDefaultName = "DefaultPackage";

  // A package over `root` (by default AssetDirectory::packageDir()).
  explicit AssetPackage(std::string name = kDefaultName, std::filesystem::path root = {});
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& root() const { return root_; }

  // Starts the package in offline mode (its content is the folder itself). The operation is
  // done at once; it fails, with a log line and an error() naming the folder, when the folder
  // does not exist, is not a folder, cannot be read or holds no templates folder.
  std::shared_ptr<AssetOperation> startOffline();
  bool isStarted() const { return started_; }

  // --- templates ---
  // The parsed template (parsed once, then cached).
  std::shared_ptr<const TemplateDesc> loadTemplate(const std::string& name);
  // A new, unparented copy of the template's node tree in `scene`, placed as the template is;
  // null on a miss. Every call gives a new copy of one cached tree.
  Node* instantiate(const std::string& name, Scene& scene);

  // --- sprites, sheets, clips, texts ---
  std::shared_ptr<Sprite> loadSprite(const std::string& name);
  std::shared_ptr<SpriteSheet> loadSheet(const std::string& name);
  // All sprites of a sheet in the sheet's order (empty on a miss).
  std::vector<std::shared_ptr<Sprite>> loadSheetSprites(const std::string& name);
  std::shared_ptr<AudioClip> loadClip(const std::string& name);
  std::shared_ptr<TextAsset> loadText(const std::string& name);

  // Where this package's templates look up the names they use: sprites and sheets here,
  // materials from BuiltinResources::shared() unless setMaterialSource chose another, clips here.
  TemplateSources sources();
  using MaterialSource = std::function<std::shared_ptr<Material>(const std::string&)>;
  void setMaterialSource(MaterialSource source) { materialSource_ = std::move(source); }

 private:
  struct Prototype {
    std::shared_ptr<const TemplateDesc> desc;
    Handle<Node> root;
  };
  // Why the package folder cannot be started, or nullopt.
  std::optional<std::string> whyUnusable() const;
  bool validName(const std::string& kind, const std::string& name);
  // The first existing file of `folder`/`name` with one of the extensions, or empty.
  std::filesystem::path findFile(const char* folder, const std::string& name, std::initializer_list<const char*> exts) const;
  void reportMissing(const std::string& kind, const std::string& name, const std::string& looked);
  void reportDamaged(const std::string& kind, const std::string& name, const std::string& what) const;
  Prototype* prototype(const std::string& name);

  std::string name_;
  std::filesystem::path root_;
  bool started_ = false;
  MaterialSource materialSource_;
  Scene store_{Scene::Role::Templates};
  std::map<std::string, Prototype> templates_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<SpriteSheet>> sheets_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<TextAsset>> texts_;
  std::set<std::string> reportedMisses_;
};

}  // namespace engine
