#pragma once
// Scene_Tile: a part of the play board.

namespace hotfix {

class Scene_Tile {
 public:
  Scene_Tile() = default;
};

}  // namespace hotfix
