#pragma once
// MaterialManage: the two materials the board shares, loaded once from the engine's built-in
// resources. Every caller gets the same material object, so a change to it shows on every user.
#include <memory>

#include "engine/gfx/Material.h"

namespace hotfix {

class MaterialManage {
 public:
  // "materials/Xianxingguang": the board back, the box sprites and the finished picture.
  static std::shared_ptr<engine::Material> getXianxingguang();
  // "materials/uitilematerial": the tile nodes' colour sprites.
  static std::shared_ptr<engine::Material> getuitilematerial();

 private:
  static inline std::shared_ptr<engine::Material> xxg;
  static inline std::shared_ptr<engine::Material> utm;
};

}  // namespace hotfix
