#pragma once
// EditLevel: the section of a level layout. Its node holds the section's background image
// (Imageback) and the node `levels`, whose direct children are the level nodes
// (EditLevelNode). updateallnodedata numbers the levels and fills their names and colours
// from their images; exportdata writes the section file that the game's section reader
// (SectionVO) reads:
//
//   <data folder>/AssetPackage/level/section<group>/level_<group>.json
//
// The file is one line of compact JSON: the section's "id", "name", "backcolor" ("r", "g",
// "b" of the colour's floats widened to 64 bits) and "nodes", one object per level node in
// child order (its position truncated to integers, its numbers, names, colours and "cut").
// The text then has every backslash removed and the quotes next to '[', ']', '{' and '}'
// dropped (`cleantext`). Text outside ASCII is written as raw UTF-8, so removing the
// backslashes leaves it intact. The file is replaced through a temporary file (ToolFiles), so
// a failed write keeps the old one; the folder must exist.
//
// What the file could not hold as given is refused with AuthoringError before anything is
// written: a name (section, picture, backdrop) holding a quote, backslash, bracket, brace or
// control character, which the clean-up would break; a position that does not fit a 32-bit
// whole number; a colour or cut number that is not finite; and, in updateallnodedata, a
// section number whose level ids would not fit 32 bits.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "tools/section/EditLevelNode.h"

namespace hotfix {

class EditLevel : public engine::ComponentOf<EditLevel>, public FW::Bindable {
 public:
  static constexpr std::string_view TypeName = "EditLevel";
  static constexpr const char* kSavedMessage = "文件保存成功";

  // 关卡信息
  std::int32_t group = 0;  // the section number: names the file and prefixes the level ids
  std::string lvname;
  engine::Color backcolor{0, 0, 0, 0};  // from Imageback
  engine::Handle<engine::Image> Imageback;
  engine::Handle<engine::Node> levels;

  void declareBindings(FW::BindTable& t) override;

  // Binds Imageback and levels when Imageback is unset.
  void bindnodes();
  // The level nodes: the EditLevelNode of each direct child of `levels` that has one.
  std::vector<EditLevelNode*> getallnode();
  // backcolor from Imageback; level k (from 0) gets id group * 100 + k + 1 and page group,
  // then its initdata and resize. Nothing changes when the ids do not fit (checkgroup).
  void updateallnodedata();
  // Throws AuthoringError when group * 100 + 1 ... group * 100 + levelcount do not fit 32 bits.
  void checkgroup(std::size_t levelcount) const;
  // Writes the section file under `datafolder` and logs kSavedMessage; returns its path.
  std::filesystem::path exportdata(const std::filesystem::path& datafolder);

  // The file's text as exportdata writes it.
  std::string exporttext();
  static std::filesystem::path sectionpath(const std::filesystem::path& datafolder, std::int32_t group);
  static nlohmann::ordered_json getcolorjson(engine::Color color);
  static nlohmann::ordered_json getNodeHsondata(EditLevelNode& node);
  // Removes every backslash, then drops the quote of each `["`, `"]`, `}"` and `"{`.
  static std::string cleantext(std::string text);

 private:
  engine::Node& levelsnode();
};

}  // namespace hotfix
