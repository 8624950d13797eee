#pragma once
// SectionLayout: a section layout file, a node tree in the engine's template format whose
// root (or some node) carries the EditLevel component, with its `levels` node holding one
// child per level carrying EditLevelNode and its three images. Sprites are package names.
//
// load builds the tree in a scene of its own, with sprites from the given package, and binds
// every EditLevel and EditLevelNode to their same-named nodes (as an editor's saved
// references would be). save writes the fields that updateallnodedata fills (the section's
// backcolor; each level's id, page, backcolor, backname and resname) back into the layout
// file, everything else kept as it was, through a temporary file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPackage.h"
#include "engine/scene/Scene.h"
#include "tools/section/EditLevel.h"

namespace hotfix {

class SectionLayout {
 public:
  // The layout, or null with the reason in *error (unreadable file, not JSON, not a node
  // tree, no EditLevel).
  static std::unique_ptr<SectionLayout> load(const std::filesystem::path& path, engine::AssetPackage& package,
                                             std::string* error);

  EditLevel& section() { return *section_; }
  engine::Node& root() { return *root_; }

  bool save(std::string* error);

 private:
  SectionLayout() = default;
  void writeBack(nlohmann::ordered_json& json, engine::Node& node);

  std::filesystem::path path_;
  nlohmann::ordered_json json_;
  std::unique_ptr<engine::Scene> scene_;
  engine::Node* root_ = nullptr;
  EditLevel* section_ = nullptr;
};

}  // namespace hotfix
