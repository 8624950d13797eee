#pragma once
// RectTransform: the rectangle of a UI node (every node under a Canvas carries one). It holds
// the anchors, pivot, sizeDelta and anchored position of RectLayout and keeps the node's local
// position in step with them.
//
// The rectangle is computed on demand from the parent chain: a width read right after the node
// was re-parented, or after an ancestor was resized, is already exact; there is no layout pass to
// wait for. The anchored position is the truth for placement; the node's local x and y follow it
// whenever the rectangle is read or drawn. When other code sets the node's local position
// directly (or re-parents it keeping its world placement), the next read takes that position as
// the new anchored position. The local z and the node's scale are left alone.
//
// Until the layout is first set, the node's own local position counts: adding a RectTransform
// to a placed node keeps the node where it is.
//
// A RectTransform whose parent has none measures against an empty parent rectangle at the
// origin: stretched anchors then add nothing and sizeDelta is the size.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"
#include "engine/util/Math.h"

namespace engine {

class RectTransform : public ComponentOf<RectTransform> {
 public:
  static constexpr std::string_view TypeName = "RectTransform";

  // --- layout values (design units; see RectLayout) ---
  Vec2 anchorMin() const { return layout_.anchorMin; }
  Vec2 anchorMax() const { return layout_.anchorMax; }
  Vec2 pivot() const { return layout_.pivot; }
  Vec2 sizeDelta() const { return layout_.sizeDelta; }
  Vec2 anchoredPosition() const;
  // Changing anchors or pivot keeps sizeDelta and the anchored position, so the rectangle
  // moves; set them before the size and position, as a template does.
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setSizeDelta(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  // Edges measured from the anchors (lower-left and upper-right corner).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 lowerLeft, Vec2 upperRight);

  // --- the computed rectangle ---
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // Sets the size with the current anchors (with anchors apart, sizeDelta takes the rest).
  void setSize(Vec2 size);
  void setWidth(float width);
  void setHeight(float height);
  // The rectangle in the node's local space (the pivot is the origin).
  Rect rect() const;

  // --- placement ---
  // The RectTransform of the parent node, or nullptr.
  RectTransform* parentRect() const;
  // Brings this node's local x and y, and those of every ancestor with a RectTransform, in
  // line with their layouts, so the node's world transform is exact. Readers of positions
  // (drawing, hit tests, conversions) call it; other code rarely needs to.
  void syncPlacement() const;
  // The rectangle's corners in world space after syncPlacement (lower-left, extent).
  Rect worldRect() const;

 protected:
  void awake() override;

 private:
  Rect parentLocalRect() const;
  Vec2 parentSize() const;
  // Takes a local position set from outside as the new anchored position.
  void adoptNodePosition() const;
  void writeNodePosition() const;

  mutable RectLayout layout_;
  // The layout as last written out; a difference is a change SceneChanges hears of.
  mutable RectLayout markedLayout_;
  // The local x, y this component last wrote to (or read from) the node.
  mutable Vec2 syncedLocal_;
  mutable bool synced_ = false;
  // Set when the layout was changed before the component had a node: the layout then wins
  // over the node's position at the first sync.
  mutable bool layoutFirst_ = false;
};

}  // namespace engine
