#pragma once
// Ctrl_LevelPoint: a pooled page dot of a paged level browser: the first icon on the current
// page, the second on the others; reports a tap with its page. No view lays it out.
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/PoolBase.h"

namespace hotfix {

class Ctrl_LevelPoint : public FW::PoolBase {
 public:
  engine::Handle<engine::Image> Imageicon1;  // the current page
  engine::Handle<engine::Image> Imageicon2;  // the other pages
  engine::Handle<engine::Button> Button1;

  int index = 0;  // the dot's page
  int lvid = 0;   // not read
  std::function<void(int)> action;

  void declareBindings(FW::BindTable& t) override;
  void btnclick();
  // Marks the dot as the current page exactly when useindex is its own page.
  void setindex(int useindex);

 protected:
  void Start() override;
};

}  // namespace hotfix
