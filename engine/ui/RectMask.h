#pragma once
// RectMask: clips everything below its node to its node's rectangle, for drawing and for
// pointer presses alike (a scroll area's viewport carries one). The node's own graphics are
// clipped too. Masks nest: the visible area is the intersection.
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public ComponentOf<RectMask> {
 public:
  static constexpr std::string_view TypeName = "RectMask";
};

}  // namespace engine
