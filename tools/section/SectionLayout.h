#pragma once
// SectionLayout: a section layout file, a node tree in the engine's template format whose
// root (or some node) carries the EditLevel component, with its `levels` node holding one
// child per level carrying EditLevelNode and its three images. Sprites are package names.
//
// load builds the tree in a scene of its own, with sprites from the given package, and binds
// every EditLevel and EditLevelNode to their same-named nodes (as an editor's saved
// references would be). save writes the fields that updateallnodedata fills (the section's
// backcolor; each level's id, page, backcolor, backname and resname) back into the layout
// file, everything else kept as it was, through a temporary file (ToolFiles).
//
// A layout nested deeper than kMaxNesting levels of JSON objects and lists is refused before
// anything is built: real layouts are a few levels deep, and neither the readers nor the
// writer of the layout need to take any depth then.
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
  static constexpr int kMaxNesting = 100;

  // The layout, or null with the reason in *error (unreadable file, not JSON, nested too deep,
  // not a node tree, a section field that cannot be used, no EditLevel).
  static std::unique_ptr<SectionLayout> load(const std::filesystem::path& path, engine::AssetPackage& package,
                                             std::string* error);

  EditLevel& section() { return *section_; }
  engine::Node& root() { return *root_; }

  // False with the message in *error when the file could not be written (see ToolFiles).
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
