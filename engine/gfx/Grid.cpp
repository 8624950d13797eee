/*
 * Converts between cell indices and points by scaling with the cell size; the world versions add
 * the node's transform around the local ones, or take world as local without a node.
 */
#include "engine/gfx/Grid.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Vec3 Grid::cellToLocal(int x, int y) const {
  return {static_cast<float>(x) * cellSize_.x, static_cast<float>(y) * cellSize_.y, 0};
}

Vec3 Grid::cellCenterLocal(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f) * cellSize_.x, (static_cast<float>(y) + 0.5f) * cellSize_.y, 0};
}

void Grid::localToCell(Vec3 local, int& x, int& y) const {
  // Floor keeps negative cells apart: with size 2, -0.5 gives -0.25 and cell -1, where a plain
  // cast would give 0. A zero size yields cell 0 instead of a division by zero.
  x = cellSize_.x != 0 ? static_cast<int>(std::floor(local.x / cellSize_.x)) : 0;
  y = cellSize_.y != 0 ? static_cast<int>(std::floor(local.y / cellSize_.y)) : 0;
}

Vec3 Grid::cellCenterWorld(int x, int y) const {
  const Vec3 local = cellCenterLocal(x, y);
  return node() ? node()->worldTransform().apply(local) : local;
}

void Grid::worldToCell(Vec3 world, int& x, int& y) const {
  localToCell(node() ? node()->worldTransform().applyInverse(world) : world, x, y);
}

const Grid* Grid::of(const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (const Grid* g = n->getComponent<Grid>()) return g;
  }
  return nullptr;
}

}  // namespace engine
