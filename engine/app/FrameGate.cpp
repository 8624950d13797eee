/*
 * An empty shown_ forces a draw, so the first frame needs no input or change.
 */
#include "engine/app/FrameGate.h"

#include "engine/scene/SceneChanges.h"

namespace engine {

bool FrameGate::mustDraw(bool inputArrived) const {
  return inputArrived || !shown_ || *shown_ != SceneChanges::count();
}

void FrameGate::drawn() { shown_ = SceneChanges::count(); }

}  // namespace engine
