#pragma once
// Scene_GameBack: a part of the play board.

namespace hotfix {

class Scene_GameBack {
 public:
  Scene_GameBack() = default;
};

}  // namespace hotfix
