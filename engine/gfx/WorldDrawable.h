#pragma once
// Base of every component the world camera draws (SpriteRenderer, TilemapRenderer): a shared
// material (null = the default look), a sorting order and an enabled flag. The camera draws
// the drawables of active nodes sorted by sorting order (lower first), then by world depth
// (larger z lies further back, so it is drawn first), then in tree order (pre-order, sibling
// order). The component holds its look only; it keeps no backend state. Subclasses keep what
// they draw behind setters that signal SceneChanges.
#include <memory>

#include "engine/gfx/DrawKey.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/WorldView.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

class WorldDrawable : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { SceneChanges::assign(enabled_, on); }

  // Shared: a change to the material shows on every drawable holding it.
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { SceneChanges::assign(material_, std::move(material)); }

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { SceneChanges::assign(sortingOrder_, order); }

  // Draws this component through `view` onto `out`, at its place in the world. Called by the
  // camera only.
  virtual void drawWorld(const WorldView& view, Renderer2D& out) const;
  // The same drawing with `place` mapping the node's space into the space `view` looks at (the
  // world, or the space of a CachedLayer that composes it).
  virtual void drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const = 0;
  // The rectangle it draws in, in the space `place` maps into; false when it draws nothing.
  virtual bool placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const = 0;
  // Writes down everything its pixels depend on besides its place: two drawings of equal keys
  // at the same place are the same.
  virtual void writeLookKey(DrawKey& key) const = 0;

 protected:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable&) = default;

 private:
  bool enabled_ = true;
  std::shared_ptr<Material> material_;
  int sortingOrder_ = 0;
};

}  // namespace engine
