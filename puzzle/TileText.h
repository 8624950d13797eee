#pragma once
// A candidate placement of a puzzle rectangle, and the list of placements a player could
// draw for one rectangle: every shape of its tile count (in the shape table's order) in
// every position that holds its number tile, over coloured tiles that no other candidate
// covers and that show no other number. Colours are not compared here.
#include <vector>

namespace smap {

struct SGameTile;
struct SGameMap;
struct SGameTileGroup;

struct TileText {
  int sx = 0;  // left column, inclusive
  int sy = 0;  // bottom row, inclusive
  int ex = 0;  // right edge, exclusive
  int ey = 0;  // top edge, exclusive

  TileText() = default;
  TileText(int sx_, int sy_, int ex_, int ey_) : sx(sx_), sy(sy_), ex(ex_), ey(ey_) {}
  TileText clone() const { return *this; }
  bool operator==(const TileText&) const = default;

  // The candidates of one rectangle against the map's current `usetext` marks. For each
  // shape W x H the first placement has the number tile in its top-right corner, the
  // placements move right first, then up; a rectangle of more than 16 tiles gets the
  // 16-tile shapes, one of 0 or fewer tiles none.
  static std::vector<TileText> getTileTextList(const SGameTileGroup& group, const SGameMap& map);
  // The same list, appended to `out`.
  static void appendTileTextList(const SGameTileGroup& group, const SGameMap& map,
                                 std::vector<TileText>& out);
  // The fit test: inside the map, and every tile is `t` itself or coloured, uncovered and
  // without a number.
  static bool cut(const SGameTile& t, const SGameMap& map, const TileText& c);
};

}  // namespace smap
