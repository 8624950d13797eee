/*
 * Each slot is filled on its first request and the same shared pointer is handed out afterwards; a
 * load that returns null leaves the slot empty, so the next request tries again.
 */
#include "game/board/MaterialManage.h"

#include "engine/assets/BuiltinResources.h"

namespace hotfix {

namespace {

std::shared_ptr<engine::Material> cached(std::shared_ptr<engine::Material>& slot, const char* path) {
  if (!slot) slot = engine::BuiltinResources::shared().loadMaterial(path);
  return slot;
}

}  // namespace

std::shared_ptr<engine::Material> MaterialManage::getXianxingguang() { return cached(xxg, "materials/Xianxingguang"); }

std::shared_ptr<engine::Material> MaterialManage::getuitilematerial() { return cached(utm, "materials/uitilematerial"); }

}  // namespace hotfix
