#pragma once
// PointerRouter: turns one frame of primary-pointer state into widget calls for one canvas.
// Per frame, in this order: a press (down), movement (drag start and drag), the wheel, typed text
// for the focused widget, a release (up). A press and release within one frame is a tap and
// clicks.
//
//   press    the topmost raycast target under the pointer (Canvas::raycast, draw order) is
//            the hit; the nearest node from it upwards with a press or click handler gets
//            onPointerDown; the nearest with a drag handler is remembered.
//   drag     starts once the pointer has moved kDragThreshold pixels from the press; the
//            drag node gets begin / drag / end. If it is not the press node, the press can no
//            longer click.
//   release  the press node gets onPointerUp; it gets onPointerClick when the release hits
//            the same node again and the press could still click.
//   wheel    goes to the nearest node with a scroll handler from the topmost raycast target
//            under the pointer upwards; not while a drag is under way (the drag holds the
//            content).
// Nodes are held by handle: a node destroyed or hidden mid-press is simply not called again.
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

struct PointerFrame {
  bool down = false;  // went down this frame
  bool held = false;  // down at the end of the frame
  bool up = false;    // went up this frame
  Vec2 position;      // screen pixels, top-left origin, y down
  std::string_view text;
  Vec2 scroll;        // wheel notches this frame
};

class PointerRouter {
 public:
  static constexpr float kDragThreshold = 10.0f;  // screen pixels

  void route(Canvas& canvas, const PointerFrame& frame);
  // Drops the focus (the focused widget hears onDeselect).
  void clearFocus();
  bool isPressing() const { return pressing_; }

 private:
  void press(Canvas& canvas, Vec2 position);
  void move(Canvas& canvas, Vec2 position);
  void release(Canvas& canvas, Vec2 position);
  void scroll(Canvas& canvas, Vec2 position, Vec2 notches);
  void changeFocus(Node* hit);
  PointerEvent event(Canvas& canvas, Vec2 position) const;

  bool pressing_ = false;
  bool dragging_ = false;
  bool canClick_ = false;
  Handle<Node> pressNode_;
  Handle<Node> dragNode_;
  Handle<Component> focus_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
};

}  // namespace engine
