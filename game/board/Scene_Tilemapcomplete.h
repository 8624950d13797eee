#pragma once
// Scene_Tilemapcomplete: a part of the play board.

namespace hotfix {

class Scene_Tilemapcomplete {
 public:
  Scene_Tilemapcomplete() = default;
};

}  // namespace hotfix
