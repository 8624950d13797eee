/*
 * Draws at the node's world transform, or at a default Affine without a node.
 */
#include "engine/gfx/WorldDrawable.h"

#include "engine/scene/Node.h"

namespace engine {

void WorldDrawable::drawWorld(const WorldView& view, Renderer2D& out) const {
  drawPlaced(view, node() ? node()->worldTransform() : Affine{}, out);
}

}  // namespace engine
