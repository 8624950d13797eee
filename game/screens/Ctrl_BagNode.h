#pragma once
// Ctrl_BagNode: one pack of the pack list: its icon, its name and how much of it is completed,
// as a whole percentage. A tap chooses the pack. Taken from the node pool by the pack list,
// which sets the pack's configuration record and its live progress record.
#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PoolBase.h"
#include "game/data/BagConfigData.h"
#include "game/data/BagConfigNodeVO.h"

namespace hotfix {

class Ctrl_BagNode : public FW::PoolBase {
 public:
  engine::Handle<engine::Image> ImageIcon;  // the pack's icon
  engine::Handle<engine::Text> Textname;    // the pack's name
  engine::Handle<engine::Text> Textbfb;     // the completion percentage
  engine::Handle<engine::Button> Button1;   // the tap

  BagConfigNodeVO* vo = nullptr;       // inside GData.bagconfig, which lives for the run
  const BagConfigData* data = nullptr;  // the pack's entry in GArchive.bagdata (not a copy)
  std::function<void(Ctrl_BagNode*)> clickaction;
  std::function<void(const std::string&)> enteraction;  // nothing invokes it

  void declareBindings(FW::BindTable& t) override;

  // Shows the pack: icon, name and percentage.
  void change();
  void btnclick();
  // Stores both records; nothing calls it (the list sets the two fields itself).
  void setdata(BagConfigNodeVO* vo, const BagConfigData* data);

  // The percentage text: completed * 100 / count truncated toward zero (a count of 0 gives 0).
  static std::string percentText(int opencount, int count);

 protected:
  void Start() override;
};

}  // namespace hotfix
