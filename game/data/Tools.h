#pragma once
// Small operations of the game: colours from configuration records and colour
// texts, a level's new puzzle record from its picture (the screens' one entry
// into the puzzle engine's map builder), the visible size of a picture, and a
// world point as a point of a UI rectangle.
#include <memory>
#include <string>

#include "engine/util/Math.h"
#include "game/data/ColorVO.h"
#include "game/data/LevelVO.h"

namespace engine {
class Texture;
class RectTransform;
}  // namespace engine

namespace smap {
struct SArchiveMapData;
}

namespace hotfix {

class Tools {
 public:
  // (r, g, b, 1).
  static engine::Color getcolor(const ColorVO& vo);
  // The colour of an HTML colour text (engine::HtmlColor's forms); transparent
  // white (1, 1, 1, 0) when the text is none of them.
  static engine::Color getcolorstring(const std::string& cs);

  // A new puzzle record, no region finished, for the level's picture
  // (`vo.resname` through the resource provider) cut with `vo.cut`, whose
  // maxcell and maxw are capped at GData::GameW and maxh at GData::GameH.
  // Null, after a log line, when the picture is missing ("名字错误") or the
  // parameters carry no cut. The record is not written here. The map builder
  // draws random numbers: two calls give different maps.
  static std::shared_ptr<smap::SArchiveMapData> creategamedata(const LevelVO& vo);

  // "<w> X <h> Pixels" for the bounding box of the pixels with alpha above 0.
  // A picture without any gives the numbers 1 - width and 1 - height.
  static std::string getTextureTile(const engine::Texture& texture);

  // The world position as seen by the main camera, as a local point of the
  // parent of `rect` (of `rect` itself when it has no parent). (0, 0) when there is no
  // main camera or the rectangle is not under a scaled canvas.
  static engine::Vec2 ScreenPointToLocalPoint(const engine::RectTransform& rect, engine::Vec3 worldPosition);
};

}  // namespace hotfix
