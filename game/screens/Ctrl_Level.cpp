/*
 * Fills the level grid for the pack in GData::indexbag and turns a tap into the shared state that
 * the game screen and dialogs work from. Opening first sizes the pooled node list, then names the
 * nodes, because naming walks only the nodes that exist. A tapped node calls back into nodeclick,
 * which copies its level into GData before choosing what to open.
 */
#include "game/screens/Ctrl_Level.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/FPool.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/ListGrid.h"
#include "game/screens/StaminaGate.h"
#include "game/screens/TipFlow.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

void Ctrl_Level::init() {
  layer = GValue::layer_level;
  template_ = GValue::ViewLevel;
}

void Ctrl_Level::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("Imageback", Imageback);
  t.component("ButtonBack", ButtonBack);
  t.component("ButtonSet", ButtonSet);
  t.component("ScrollView1", ScrollView1);
  t.node("Content", Content);
  t.component("Texttile", Texttile);
  t.node("TopGroup", TopGroup);
}

void Ctrl_Level::Start() {
  if (ButtonBack) ButtonBack->onClick.addListener([this] { homeclick(); });
  if (ButtonSet) ButtonSet->onClick.addListener([this] { setclick(); });
  tili = std::make_unique<Ctrl_Tili>(TopGroup.get());
}

void Ctrl_Level::onOpen() {
  if (Texttile) Texttile->setText("");
  if (!GData::indexbag) {
    engine::Log::error("level list: no pack is chosen; the list is empty");
    createAllCount(0);
  } else {
    createAllCount(GData::indexbag->count);
    setNodeData();
  }
  if (tili) tili->changeValue();
}

void Ctrl_Level::Update(float deltaTime) {
  if (tili) tili->Update(deltaTime);
}

// Integer division drops a partial column: a whole width of 1300 gives 1300 / 420 = 3 columns.
int Ctrl_Level::columns(float width) { return ListGrid::wholeWidth(width) / kPitch; }

float Ctrl_Level::gridHeight(int levels, float width) {
  return ListGrid::height(ListGrid::rows(levels, columns(width)), kPitch);
}

// A negative count empties the list. Surplus nodes leave from the end, so going from 5 to 3
// returns the fifth, then the fourth, and the others keep their places.
void Ctrl_Level::createAllCount(int count) {
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  while (nodelist.size() > wanted) {
    FW::FPool<Ctrl_LevelNode>::PutNode(nodelist.back());
    nodelist.pop_back();
  }
  while (nodelist.size() < wanted) {
    Ctrl_LevelNode* node = FW::FPool<Ctrl_LevelNode>::GetNode(Content.get(), GValue::LevelNode);
    // Without this exit the list would never reach the wanted length and the loop would not end.
    if (!node) break;  // the template is missing (logged by the pool)
    node->clickcall = [this](Ctrl_LevelNode* n) { nodeclick(n); };
    nodelist.push_back(node);
  }
  if (auto* rect = Content ? Content->getComponent<engine::RectTransform>() : nullptr)
    rect->setHeight(gridHeight(count, rect->width()));
  if (ScrollView1) ScrollView1->setVerticalNormalizedPosition(1);
}

void Ctrl_Level::setNodeData() {
  // In the pack with id 2, the third node gets "lv2_3" and the next name "lv2_4".
  const std::string prefix = "lv" + std::to_string(GData::indexbag->id) + "_";
  for (std::size_t i = 0; i < nodelist.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    nodelist[i]->setData(prefix + std::to_string(n), prefix + std::to_string(n + 1), n);
  }
}

void Ctrl_Level::nodeclick(Ctrl_LevelNode* node) {
  if (!node || !GData::levelvo) return;
  // This is a reference to the one shared record, so the cut and color settings stay and only the
  // level's identity changes.
  LevelVO& vo = *GData::levelvo;
  vo.levelname = node->levelname;
  vo.leveltile = node->getLevelTile();
  vo.resname = node->levelname;
  vo.id = node->levelid;
  GData::gamemode = 1;
  GData::asmapdata = node->asmapdata;
  GData::nextlevel = node->nextlevelname;
  // A level without a record gets a new one built from vo, so the fields above must be filled
  // first.
  if (!GData::asmapdata) GData::asmapdata = Tools::creategamedata(vo);
  if (!GData::asmapdata) return;  // the picture is missing: nothing opens, nothing is spent
  // This comes before the lock test, so a finished level opens its dialog even when usetype is 2.
  // Either sign of completion is enough.
  if (GData::asmapdata->finishcount == GData::asmapdata->allcount || GArchive::holdsEveryRegion(*GData::asmapdata)) {
    FW::FView::open<Ctrl_LevelTip>();
    return;
  }
  if (node->usetype != 1) {
    FW::FView::open<Ctrl_TipJiesuoguanqia>();
    return;
  }
  // The charge comes last, so finished, locked or pictureless levels cost nothing.
  if (!StaminaGate::spendOrOpenDialog(2)) return;
  TipFlow::enterGameFromLevelList();
}

void Ctrl_Level::homeclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  FW::FView::open<Ctrl_Bag>();
}

void Ctrl_Level::setclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  FW::FView::open<Ctrl_Setting>();
}

}  // namespace hotfix
