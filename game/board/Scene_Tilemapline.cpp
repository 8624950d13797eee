#include "game/board/Scene_Tilemapline.h"

#include <set>
#include <utility>

namespace hotfix {

Scene_Tilemapline::Scene_Tilemapline(engine::Node* parent) : transform(parent) {}

void Scene_Tilemapline::drawline(const smap::SArchiveMapGroup& group) {
  drawNormalBox(group);
  jisuanboxvalue();
}

void Scene_Tilemapline::erasureline() {
  for (auto& node : linelist) node->show(false);
}

void Scene_Tilemapline::clear() { erasureline(); }

void Scene_Tilemapline::drawNormalBox(const smap::SArchiveMapGroup& group) {
  const std::size_t count = group.tiles.size();
  while (linelist.size() < count) {
    auto node = std::make_unique<SceneLineNode>();
    node->init(transform.get());
    linelist.push_back(std::move(node));
  }
  for (std::size_t i = 0; i < linelist.size(); ++i) linelist[i]->show(i < count);
  for (std::size_t i = 0; i < count; ++i) linelist[i]->setPosition(group.x + group.tiles[i].x, group.y + group.tiles[i].y);
}

void Scene_Tilemapline::jisuanboxvalue() {
  // Every shown node counts as a neighbour of every other; a set makes the lookups cheap for
  // large regions and gives the same masks as comparing each pair.
  std::set<std::pair<int, int>> cells;
  for (const auto& node : linelist)
    if (node->isshow) cells.insert({node->x, node->y});
  for (auto& node : linelist) {
    if (!node->isshow) continue;
    const int x = node->x, y = node->y;
    const CornerMasks m = masksAt(x, y, [&](int cx, int cy) { return cells.count({cx, cy}) != 0; });
    node->setboxvalue(m.v1, m.v2, m.v3, m.v4);
  }
}

}  // namespace hotfix
