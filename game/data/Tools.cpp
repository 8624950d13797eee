/*
 * Turns level configuration, textures and world positions into values the screens can use. The
 * functions keep no state between calls, but some read shared data: the grid limits in GData, the
 * picture behind LevelPicture, the scene root and the main camera. Building a puzzle record is a
 * chain: look up the sprite, cap the cut parameters, wrap the texture as a picture, cut it into a
 * map, then wrap the map as a record.
 */
#include "game/data/Tools.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/HtmlColor.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "game/data/GData.h"
#include "game/data/LevelPicture.h"
#include "game/data/TexturePicture.h"
#include "puzzle/SMapManage.h"

namespace hotfix {

engine::Color Tools::getcolor(const ColorVO& vo) { return {vo.r, vo.g, vo.b, 1}; }

engine::Color Tools::getcolorstring(const std::string& cs) {
  engine::Color color;
  engine::HtmlColor::tryParse(cs, color);
  return color;
}

std::shared_ptr<smap::SArchiveMapData> Tools::creategamedata(const LevelVO& vo) {
  std::shared_ptr<engine::Sprite> sprite = LevelPicture::get(vo.resname);
  if (!sprite) {
    engine::Log::info("名字错误");
    return nullptr;
  }
  if (!vo.cut) {
    engine::Log::error("creategamedata: the level parameters of \"" + vo.resname + "\" carry no cut parameters");
    return nullptr;
  }
  const LevelCutVO& cut = *vo.cut;
  // The cell count of one region is capped by the grid's width, not its height; mincell, mincount,
  // tolerance and alpha pass through unchanged.
  std::int32_t maxcell = std::min(cut.maxcell, GData::GameW);
  std::int32_t maxw = std::min(cut.maxw, GData::GameW);
  std::int32_t maxh = std::min(cut.maxh, GData::GameH);
  engine::Log::info("-----------------:" + std::to_string(maxw) + "   " + std::to_string(maxh));
  // The picture only refers to the texture, so the local sprite pointer has to stay held until the
  // map is cut.
  TexturePicture picture(*sprite->texture());
  smap::SArchiveMap map =
      smap::SMapManage::CreateArchiveMap(picture, cut.tolerance, cut.alpha, cut.mincell, maxcell, maxw, maxh, cut.mincount);
  return std::make_shared<smap::SArchiveMapData>(smap::SMapManage::CreateArchiveMapData(std::move(map)));
}

std::string Tools::getTextureTile(const engine::Texture& texture) {
  int w = texture.width();
  int h = texture.height();
  std::vector<engine::Color> pixels = texture.getPixels();
  // The bounds start inverted, so the first visible pixel replaces both minimums. Both ends are
  // inclusive, hence the + 1 below: visible columns 2 to 5 give 5 - 2 + 1 = 4.
  int minX = w, minY = h, maxX = 0, maxY = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)].a <= 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  return std::to_string(maxX - minX + 1) + " X " + std::to_string(maxY - minY + 1) + " Pixels";
}

engine::Vec2 Tools::ScreenPointToLocalPoint(const engine::RectTransform& rect, engine::Vec3 worldPosition) {
  engine::Node* node = rect.node();
  if (!node) return {};
  // The main camera looks at the world scene; the UI may live in a scene of its own.
  engine::Node* world = FW::FScene::root();
  engine::Camera* camera = engine::Camera::main(world ? world->scene() : node->scene());
  if (!camera) return {};
  engine::Vec3 screen = camera->worldToScreen(worldPosition);
  const engine::RectTransform* parent = rect.parentRect();
  const engine::RectTransform& target = parent ? *parent : rect;
  engine::Canvas* canvas = engine::Canvas::of(*target.node());
  if (!canvas) return {};
  // A failed conversion also becomes (0, 0), which callers cannot tell from a real hit on the
  // local origin.
  return canvas->screenToLocal(target, screen.xy()).value_or(engine::Vec2{});
}

}  // namespace hotfix
