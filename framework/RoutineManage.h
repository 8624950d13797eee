#pragma once
// RoutineManage: a component that can host timed routines. Start-up adds one to the UI root;
// its static instance is the component that woke last. Nothing in the game starts routines on
// it, but it is there for code that needs a host that lives for the whole run.
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/loop/Routines.h"
#include "engine/scene/Component.h"

namespace FW {

class RoutineManage : public engine::ComponentOf<RoutineManage> {
 public:
  static constexpr std::string_view TypeName = "RoutineManage";
  static inline RoutineManage* instance = nullptr;

  engine::RoutineHandle StartC(engine::Routine routine);
  void StopC(engine::RoutineHandle handle);

 protected:
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace FW
