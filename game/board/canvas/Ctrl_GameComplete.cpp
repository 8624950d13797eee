/*
 * Keeps a list of pooled picture tiles in step with the level record and paints them.
 * CreateCompleteTile only stores the origin and palette; createallcompletetile sizes the list and
 * setAllMapTile paints it with the stored values, so they need to run in that order.
 */
#include "game/board/canvas/Ctrl_GameComplete.h"

#include <string>

#include "engine/platform/Log.h"
#include "framework/FPool.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

void Ctrl_GameComplete::CreateCompleteTile(engine::Vec2 origin, std::vector<engine::Color> colours) {
  if (!GData::asmapdata) return;
  orgin = origin;
  colorlist = std::move(colours);
  engine::Log::info("Count:  " + std::to_string(completelist.size()));
}

void Ctrl_GameComplete::createallcompletetile() {
  if (!GData::asmapdata) return;
  // A negative count is raised to 0 first, because cast to an unsigned size it would become huge.
  const std::size_t wanted = static_cast<std::size_t>(std::max(GData::asmapdata->allcount, 0));
  while (completelist.size() > wanted) {
    FW::FPool<Ctrl_ImageCompleteTile>::PutNode(completelist.front());
    completelist.erase(completelist.begin());
  }
  while (completelist.size() < wanted) {
    auto* node = FW::FPool<Ctrl_ImageCompleteTile>::GetNode(go.get(), GValue::ImageCompleteTile);
    if (!node) return;
    completelist.push_back(node);
  }
}

void Ctrl_GameComplete::setAllMapTile() {
  if (!GData::asmapdata || !GData::asmapdata->am) return;
  // One index runs on across the regions: after a first region of 7 cells, the second starts at
  // node 7.
  std::size_t index = 0;
  for (const smap::SArchiveMapGroup& group : GData::asmapdata->am->groups) {
    for (const smap::SArchiveMapTile& cell : group.tiles) {
      if (index >= completelist.size()) return;
      completelist[index++]->setMapTile(cell, group, colorlist, orgin);
    }
  }
}

}  // namespace hotfix
