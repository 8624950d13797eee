/*
 * Starts routines with this component as their host and stops them by handle.
 */
#include "framework/RoutineManage.h"

namespace FW {

engine::RoutineHandle RoutineManage::StartC(engine::Routine routine) {
  return engine::startRoutine(*this, std::move(routine));
}

void RoutineManage::StopC(engine::RoutineHandle handle) { engine::stopRoutine(handle); }

}  // namespace FW
