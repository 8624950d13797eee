#pragma once
// Ctrl_Bag: the pack list, a scrolling grid of the packs of the configuration ("BagConfig"),
// with a back button to the home view, a settings button and the stamina bar. A tap on a pack
// chooses it and opens the level list.
//
// The pack nodes are made once, at the first opening, and kept for the run; every opening
// shows each pack's progress from its live entry in the pack progress record, so the
// percentages follow completed levels without the list being rebuilt.
//
// Grid: cols = (width + 20) / 360 and height = ceil(packs / cols) x 360 + 200, computed once.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"  // before ScrollRect.h, whose inline setter needs it
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_Tili.h"

namespace hotfix {

class Ctrl_Bag : public FW::ViewBase {
 public:
  static constexpr int kPitch = 360;
  static constexpr int kColumnGap = 20;

  engine::Handle<engine::ScrollRect> ScrollView1;
  engine::Handle<engine::Node> Content;  // the pack nodes' parent
  engine::Handle<engine::Button> ButtonBack;
  engine::Handle<engine::Button> ButtonSet;
  engine::Handle<engine::Text> Texttile;
  engine::Handle<engine::Node> TopGroup;  // carries the stamina bar

  std::vector<Ctrl_BagNode*> pointlist;  // one node per pack, in configuration order
  std::unique_ptr<Ctrl_Tili> tili;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void createallBag();
  void bagclick(Ctrl_BagNode* node);
  void bagcenter(const std::string& tile);
  void homeclick();
  void setclick();

  // The columns of a content `width` wide.
  static int columns(float width);
  // The content's height for `packs` packs in a content `width` wide.
  static float gridHeight(int packs, float width);

 protected:
  void Start() override;
  void onOpen() override;
  void Update(float deltaTime) override;
};

}  // namespace hotfix
