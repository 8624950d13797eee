/*
 * Applies GridPlacement's arithmetic to the children of a node. The column count and the
 * arrangement use the same filtered child list, so inactive children and those without a
 * RectTransform leave no gap in the grid.
 */
#include "engine/ui/GridLayout.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<RectTransform*> placedChildren(const Node& n) {
  std::vector<RectTransform*> out;
  for (int i = 0; i < n.childCount(); ++i) {
    Node* c = n.child(i);
    if (!c->activeSelf()) continue;
    if (auto* rt = c->getComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

float ownWidth(const Node& n) {
  auto* rt = n.getComponent<RectTransform>();
  return rt ? rt->width() : 0;
}

}  // namespace

int GridLayout::columns() const {
  if (!node()) return 1;
  return placement_.columns(ownWidth(*node()), static_cast<int>(placedChildren(*node()).size()));
}

void GridLayout::arrange() {
  if (!node()) return;
  const auto children = placedChildren(*node());
  const int count = static_cast<int>(children.size());
  const float width = ownWidth(*node());
  const Vec2 cell = placement_.cellSize;
  for (int i = 0; i < count; ++i) {
    RectTransform* rt = children[i];
    const Vec2 corner = placement_.cellTopLeft(i, width, count);
    const Vec2 pivot = rt->pivot();
    rt->setAnchors({0, 1}, {0, 1});
    rt->setSizeDelta(cell);
    // Moves from the cell's upper-left corner to the child's pivot: corner (110, -50), cell 100 x
    // 40 and pivot (0.5, 0.5) give (160, -70).
    rt->setAnchoredPosition({corner.x + pivot.x * cell.x, corner.y - (1 - pivot.y) * cell.y});
  }
}

}  // namespace engine
