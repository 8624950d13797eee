#pragma once
// The rectangle shapes per area (2 to 16) with their weights, the weighted draw of a shape
// that fits at an anchor tile, and the step-down to smaller areas when none fits:
//   16 14 12 10 8 6 4 3 2, then 1 x 1; an odd start drops by one into that chain.
// Shapes are written width x height; a shape is placed with the anchor as its bottom-left
// tile. One random draw per shape tried.
#include <optional>
#include <vector>

namespace smap {

struct SGameTile;
struct SGameMap;

struct TileCut {
  int x = 0;     // width in tiles
  int y = 0;     // height in tiles
  int seed = 0;  // weight in the draw

  TileCut() = default;
  TileCut(int x_, int y_, int seed_) : x(x_), y(y_), seed(seed_) {}

  // A shape that fits at the anchor, trying the requested area (clamped to 2..16) and then
  // the smaller areas of the chain; never none (the 1 x 1 shape ends the chain).
  static TileCut getCutData(const SGameTile& anchor, const SGameMap& map, int area);
  // The weighted draw without replacement over one list: the first drawn shape that fits.
  static std::optional<TileCut> cutlist(const SGameTile& anchor, const SGameMap& map,
                                        std::vector<TileCut> list);
  // The fit test: inside the map, no tile marked `use`, every tile of the anchor's colour.
  static bool cut(const SGameTile& anchor, const SGameMap& map, const TileCut& shape);
  // The shape list of one area in table order (strips first); empty outside 2..16.
  static const std::vector<TileCut>& shapeList(int area);
  // A fresh copy of shapeList, for the draw to take shapes out of.
  static std::vector<TileCut> createList(int area) { return shapeList(area); }
  // cutlist over a fresh list of the area (the Cut2 ... Cut16 family).
  static std::optional<TileCut> cutArea(int area, const SGameTile& anchor, const SGameMap& map);
};

}  // namespace smap
