#pragma once
// BoardNode: makes the node of one board part (a tile, a box, an outline cell) from its
// template, as a child of the part's parent at scale 1, and binds the part's members from it.
// A template missing from the package (logged by the provider) gives an empty node, so the part
// still has a node and the board's lists stay whole.
#include "engine/scene/Node.h"
#include "framework/Bindable.h"

namespace hotfix {

class BoardNode {
 public:
  static engine::Node* make(const char* templateName, engine::Node* parent, FW::Bindable& part);
};

}  // namespace hotfix
