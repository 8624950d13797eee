#pragma once
// Ctrl_LevelFolder: a pooled folder button of a paged level browser (two icon pairs and a
// name) that reports a tap with its index. No view lays it out; the level list uses level nodes.
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PoolBase.h"

namespace hotfix {

class Ctrl_LevelFolder : public FW::PoolBase {
 public:
  // Four images whose names differ only in the case of one letter; none is ever set.
  engine::Handle<engine::Image> Imageicon1;
  engine::Handle<engine::Image> Imageicon2;
  engine::Handle<engine::Image> ImageIcon1;
  engine::Handle<engine::Image> ImageIcon2;
  engine::Handle<engine::Text> TextName;
  engine::Handle<engine::Button> Button1;

  int index = 0;  // passed to action on a tap
  int lvid = 0;   // not read
  std::function<void(int)> action;

  void declareBindings(FW::BindTable& t) override;
  void btnclick();

 protected:
  void Start() override;
};

}  // namespace hotfix
