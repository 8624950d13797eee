#pragma once
// EditLevelNode: one level of a section layout. It carries the level's parameters as the
// section file writes them, and three images under its node (frame, background, picture)
// whose sprites name the level's backdrop and picture. The section (EditLevel) numbers the
// nodes and fills their names and colours from the images; pcount counts the picture's
// opaque pixels.
//
// The images are bound by name (FC.UIFormat) from the nodes ImageFrame, ImageBack and
// ImageIcon under the level node whenever an operation finds ImageFrame unset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"

namespace hotfix {

class EditLevelNode : public engine::ComponentOf<EditLevelNode>, public FW::Bindable {
 public:
  static constexpr std::string_view TypeName = "EditLevelNode";

  // 基础属性部分
  std::int32_t id = 0;    // set by EditLevel::updateallnodedata
  std::int32_t page = 0;  // the section number, set by EditLevel::updateallnodedata
  std::int32_t type = 1;  // 1: the level carries its own cut parameters
  std::string resname;    // the picture's sprite, from ImageIcon
  engine::Color backcolor{1, 1, 1, 1};  // from ImageBack
  engine::Color linecolor{1, 1, 1, 1};
  std::string backname;  // the backdrop's sprite, from ImageBack
  // 小块部分数据
  std::int32_t tilecount = 5;
  std::int32_t maxtext = 10;
  std::int32_t mintextcount = 4;
  std::int32_t maxtextcount = 15;
  // 图片切割配置
  float tolerance = 0.03f;
  float alpha = 0.5f;
  std::int32_t mincell = 3;
  std::int32_t maxcell = 8;
  std::int32_t maxw = 15;
  std::int32_t maxh = 15;
  std::int32_t mincount = 30;
  // 自动填写值
  std::int32_t w = 0;
  std::int32_t h = 0;
  // 放大倍数 (not exported)
  std::int32_t scale = 4;
  engine::Handle<engine::Image> ImageFrame;
  engine::Handle<engine::Image> ImageBack;
  engine::Handle<engine::Image> ImageIcon;

  void declareBindings(FW::BindTable& t) override;

  // Binds the images when ImageFrame is unset.
  void bindimages();
  // backcolor, backname and resname from the images.
  void initdata();
  void resize();
  // Logs "<picture sprite>:<opaque pixel count>" (alpha above 0.1, over the sprite's whole
  // texture) and returns the count; nothing when ImageIcon has no sprite.
  std::optional<int> pcount();

 private:
  engine::Image& image(const engine::Handle<engine::Image>& member, const char* name) const;
};

}  // namespace hotfix
