#pragma once
// ViewLayer: one numbered UI layer: a rectangle named "layer_<n>" under the UI root that holds
// the UI objects of the open views of that number, in the order they were opened. FView makes
// and sorts the layers; views enter and leave them through addChild and removeChild only.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace FW {

class ViewBase;

class ViewLayer {
 public:
  int layer = 0;
  engine::Handle<engine::Node> go;
  std::vector<ViewBase*> vblist;

  // Re-parents the view's UI object here, at local position 0 and scale 1 with the UI area's
  // size, and appends the view to vblist.
  void addChild(ViewBase& view);
  // Parks the view's UI object under layer 0 and drops the view from vblist.
  void removeChild(ViewBase& view);
};

}  // namespace FW
