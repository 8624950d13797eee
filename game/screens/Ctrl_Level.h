#pragma once
// Ctrl_Level: the level list of the chosen pack, a scrolling grid of level nodes with a back
// button to the pack list, a settings button and the stamina bar. A tap decides what happens
// to the level: a finished level opens the completed-level dialog, a locked one the unlock
// dialog; a playable level costs one stamina (unless stamina is unlimited; without stamina the
// unlimited-stamina dialog opens) and opens the game screen.
//
// The node list grows and shrinks at its end through the node pool, so node n always shows
// level n of the chosen pack; every opening rebuilds every node's state from the records.
//
// Grid: cols = width / 420 and height = ceil(levels / cols) x 420 + 200, at every opening.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"  // before ScrollRect.h, whose inline setter needs it
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"
#include "game/screens/Ctrl_LevelNode.h"
#include "game/screens/Ctrl_Tili.h"

namespace hotfix {

class Ctrl_Level : public FW::ViewBase {
 public:
  static constexpr int kPitch = 420;

  engine::Handle<engine::Image> Imageback;
  engine::Handle<engine::Button> ButtonBack;
  engine::Handle<engine::Button> ButtonSet;
  engine::Handle<engine::ScrollRect> ScrollView1;
  engine::Handle<engine::Node> Content;  // the level nodes' parent
  engine::Handle<engine::Text> Texttile;
  engine::Handle<engine::Node> TopGroup;  // carries the stamina bar

  std::vector<Ctrl_LevelNode*> nodelist;  // entry n - 1 shows level n
  std::unique_ptr<Ctrl_Tili> tili;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  // Makes the node list exactly `count` long, sizes the grid and scrolls it to the top.
  void createAllCount(int count);
  void setNodeData();
  void nodeclick(Ctrl_LevelNode* node);
  void homeclick();
  void setclick();

  static int columns(float width);
  static float gridHeight(int levels, float width);

 protected:
  void Start() override;
  void onOpen() override;
  void Update(float deltaTime) override;
};

}  // namespace hotfix
