/*
 * Adds up frame time until a stamina tick is due, and finds sections by a linear scan where the
 * first match wins.
 */
#include "game/data/GData.h"

#include "game/data/TiliManage.h"

namespace hotfix {

void GData::run(float deltaTime) {
  tiliruntime += deltaTime;
  if (tiliruntime >= 10) {
    tiliruntime = 0;
    TiliManage::AddTimeTili(true);
  }
}

SectionVO* GData::getsvo(std::int32_t id) {
  for (SectionVO& section : svolist) {
    if (section.id == id) return &section;
  }
  return nullptr;
}

}  // namespace hotfix
