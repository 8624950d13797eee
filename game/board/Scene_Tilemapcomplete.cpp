/*
 * Turns a level record into a painted picture. setData comes first, because it supplies the
 * palette that every painted colour is checked against. A region is then either painted at once or
 * put in a queue, whose length decides how many cells a frame takes and how long the reveal is
 * said to last. Update drains the queue, and both ways end in the same paint step.
 */
#include "game/board/Scene_Tilemapcomplete.h"

#include <algorithm>
#include <string>

#include "engine/gfx/TilemapRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/util/Random.h"
#include "framework/FC.h"
#include "game/board/MaterialManage.h"
#include "game/data/GValue.h"

namespace hotfix {

Scene_Tilemapcomplete::Scene_Tilemapcomplete(engine::Handle<engine::Tilemap> map) : tilemap(map) {
  sprite = FW::FC::Res->getAloneSpriteSync(GValue::TileIcon);
  if (tilemap)
    if (auto* renderer = tilemap->node()->getComponent<engine::TilemapRenderer>())
      renderer->setMaterial(MaterialManage::getXianxingguang());
}

void Scene_Tilemapcomplete::setData(std::shared_ptr<smap::SArchiveMapData> record) {
  data = std::move(record);
  reportedColour_ = false;
  if (tilemap) tilemap->clearAllTiles();
  if (!data || !data->am) return;
  const auto& colors = data->am->colors;
  while (tiles.size() < colors.size()) tiles.push_back(engine::Tile::create(sprite));
  // Tiles left from a larger earlier palette keep their old colours; paint checks against the
  // current palette's size, so they are not picked.
  for (std::size_t i = 0; i < colors.size(); ++i) tiles[i]->setColor({colors[i].r, colors[i].g, colors[i].b, colors[i].a});
}

void Scene_Tilemapcomplete::paint(int x, int y, int color) {
  const std::size_t palette = data && data->am ? data->am->colors.size() : 0;
  if (color < 0 || static_cast<std::size_t>(color) >= palette) {
    if (!reportedColour_)
      engine::Log::error("board: the picture names palette colour " + std::to_string(color) + " of " +
                         std::to_string(palette) + "; such cells stay unpainted");
    reportedColour_ = true;
    return;
  }
  if (tilemap) tilemap->setTile(x, y, tiles[color]);
}

void Scene_Tilemapcomplete::drawgrouptile(const smap::SArchiveMapGroup& group) {
  for (const auto& cell : group.tiles) paint(group.x + cell.x, group.y + cell.y, cell.color);
}

void Scene_Tilemapcomplete::queueGroup(const smap::SArchiveMapGroup& group) {
  for (const auto& cell : group.tiles) tilelist.emplace_back(group.x + cell.x, group.y + cell.y, cell.color);
}

float Scene_Tilemapcomplete::drawcompletenode() {
  tilelist.clear();
  if (!data || !data->am || data->cglist.empty()) return 0;
  for (int id : data->cglist)
    for (const auto& group : data->am->groups)
      if (group.id == id) queueGroup(group);
  return pace();
}

void Scene_Tilemapcomplete::drawallnode() {
  tilelist.clear();
  if (!data || !data->am) return;
  for (const auto& group : data->am->groups) queueGroup(group);
  pace();
}

// The figures fit 60 frames a second: 600 cells give t = 0.33 and count 20, done in 30 frames or
// 0.5 s; 7200 cells give t = 4 and count 60, done in 120 frames or 2 s.
float Scene_Tilemapcomplete::pace() {
  const int n = static_cast<int>(tilelist.size());
  const float t = static_cast<float>(n) / 1800.0f;
  count = 30;
  if (t < 0.5f) {
    count = std::max(n / 30, 1);
    return 0.5f;
  }
  if (t > 2.0f) {
    count = n / 120;
    return 2.0f;
  }
  return t;
}

void Scene_Tilemapcomplete::Update(float) {
  const std::size_t n = tilelist.size();
  if (n == 0) return;
  // The last batch is painted whole, so the loop below starts with more than count cells and does
  // not run out of entries to pick.
  if (n <= static_cast<std::size_t>(count)) {
    for (const TileDrawNode& c : tilelist) paint(c.x, c.y, c.color);
    tilelist.clear();
    return;
  }
  for (int i = 0; i < count; ++i) {
    const int index = engine::Random::range(0, static_cast<int>(tilelist.size()));
    // Copied before the erase, which moves later entries into this slot.
    const TileDrawNode c = tilelist[index];
    tilelist.erase(tilelist.begin() + index);
    paint(c.x, c.y, c.color);
  }
}

void Scene_Tilemapcomplete::clear() {
  if (tilemap) tilemap->clearAllTiles();
}

}  // namespace hotfix
