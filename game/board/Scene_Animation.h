#pragma once
// Scene_Animation: a part of the play board.

namespace hotfix {

class Scene_Animation {
 public:
  Scene_Animation() = default;
};

}  // namespace hotfix
