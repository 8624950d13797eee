#pragma once
// Scene_Boxgroup: a part of the play board.

namespace hotfix {

class Scene_Boxgroup {
 public:
  Scene_Boxgroup() = default;
};

}  // namespace hotfix
