/*
 * Builds the pack grid once and refreshes it at each opening. Start wires the buttons, has
 * createallBag fill the list and creates the stamina bar, while onOpen links each node to its
 * progress entry and redraws it. A tap on a linked pack closes this view, stores the choice in
 * GData::indexbag and opens the level list.
 */
#include "game/screens/Ctrl_Bag.h"

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/FPool.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/ListGrid.h"

namespace hotfix {

void Ctrl_Bag::init() {
  layer = GValue::layer_level;
  template_ = GValue::ViewBag;
}

void Ctrl_Bag::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("ScrollView1", ScrollView1);
  t.node("Content", Content);
  t.component("ButtonBack", ButtonBack);
  t.component("ButtonSet", ButtonSet);
  t.component("Texttile", Texttile);
  t.node("TopGroup", TopGroup);
}

void Ctrl_Bag::Start() {
  if (ButtonBack) ButtonBack->onClick.addListener([this] { homeclick(); });
  if (ButtonSet) ButtonSet->onClick.addListener([this] { setclick(); });
  createallBag();
  if (Texttile) Texttile->setText("");
  tili = std::make_unique<Ctrl_Tili>(TopGroup.get());
}

int Ctrl_Bag::columns(float width) {
  // The last column needs no gap after it, so one gap is added before dividing: a whole width of
  // 1060 gives (1060 + 20) / 360 = 3 columns, 1059 gives 2.
  return static_cast<int>((static_cast<std::int64_t>(ListGrid::wholeWidth(width)) + kColumnGap) / kPitch);
}

float Ctrl_Bag::gridHeight(int packs, float width) {
  return ListGrid::height(ListGrid::rows(packs, columns(width)), kPitch);
}

void Ctrl_Bag::createallBag() {
  if (!GData::bagconfig) {
    engine::Log::error("pack list: the pack configuration \"BagConfig\" was not loaded; the list stays empty");
    return;
  }
  std::vector<BagConfigNodeVO>& bags = GData::bagconfig->bags;
  for (BagConfigNodeVO& bag : bags) {
    Ctrl_BagNode* node = FW::FPool<Ctrl_BagNode>::GetNode(Content.get(), GValue::bagNode);
    if (!node) continue;
    node->clickaction = [this](Ctrl_BagNode* n) { bagclick(n); };
    node->enteraction = [this](const std::string& tile) { bagcenter(tile); };
    // Points into the configuration's vector, which must not be resized while nodes hold these
    // addresses.
    node->vo = &bag;
    // Called only so that the entry exists. Its address is taken later, in onOpen, because adding
    // further entries may move this one.
    GArchive::getBagConfigData(bag.id, bag.count);
    pointlist.push_back(node);
  }
  auto* rect = Content ? Content->getComponent<engine::RectTransform>() : nullptr;
  if (rect) rect->setHeight(gridHeight(static_cast<int>(bags.size()), rect->width()));
}

void Ctrl_Bag::onOpen() {
  for (Ctrl_BagNode* node : pointlist) {
    // The entries were all made by createallBag; linking again at every opening keeps each
    // node on the live entry even if the progress record grew since.
    if (node->vo) node->data = &GArchive::getBagConfigData(node->vo->id, node->vo->count);
    node->change();
  }
  if (tili) tili->changeValue();
}

void Ctrl_Bag::Update(float deltaTime) {
  if (tili) tili->Update(deltaTime);
}

void Ctrl_Bag::bagclick(Ctrl_BagNode* node) {
  // A node that onOpen has not linked yet has no data and ignores the tap.
  if (!node || !node->data) return;
  close();
  // Stored before the level list opens, so that its opening code can already read the choice.
  GData::indexbag = node->vo;
  FW::FView::open<Ctrl_Level>();
}

void Ctrl_Bag::bagcenter(const std::string&) {}

void Ctrl_Bag::homeclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  FW::FView::open<Ctrl_Home>();
}

void Ctrl_Bag::setclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  FW::FView::open<Ctrl_Setting>();
}

}  // namespace hotfix
