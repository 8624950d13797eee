#pragma once
// Scene_Tilemapline: a part of the play board.

namespace hotfix {

class Scene_Tilemapline {
 public:
  Scene_Tilemapline() = default;
};

}  // namespace hotfix
