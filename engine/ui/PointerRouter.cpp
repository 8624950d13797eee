/*
 * Turns a frame of pointer state into handler calls. press() picks the press and drag nodes by
 * walking up from the raycast hit, and move() and release() work with those nodes until release()
 * resets them. Handlers are found by dynamic_cast over a node's components, so one event can reach
 * several components of the same node. The focus is a single component and is changed in
 * changeFocus().
 */
#include "engine/ui/PointerRouter.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

template <class H>
bool hasHandler(const Node& n) {
  for (int i = 0; i < n.componentCount(); ++i)
    if (dynamic_cast<H*>(n.component(i))) return true;
  return false;
}

// The nearest node from `from` up to the canvas node (inclusive) with an H, or nullptr.
template <class H>
Node* nearestWith(Node* from, const Node* canvasNode) {
  for (Node* n = from; n; n = n->parent()) {
    if (hasHandler<H>(*n)) return n;
    if (n == canvasNode) break;
  }
  return nullptr;
}

template <class H, class Call>
void callHandlers(Node* n, Call&& call) {
  if (!n || !n->activeInHierarchy()) return;
  for (int i = 0; i < n->componentCount(); ++i)
    if (auto* h = dynamic_cast<H*>(n->component(i))) call(*h);
}

Node* pressTarget(Node* hit, const Node* canvasNode) {
  for (Node* n = hit; n; n = n->parent()) {
    if (hasHandler<PointerPressHandler>(*n) || hasHandler<PointerClickHandler>(*n)) return n;
    if (n == canvasNode) break;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::route(Canvas& canvas, const PointerFrame& frame) {
  if (frame.down) {
    if (pressing_) release(canvas, lastPosition_);  // a release we never saw
    press(canvas, frame.position);
  }
  // A fresh press causes no move here, because press() has just set lastPosition_ to this same
  // position.
  if (pressing_ && frame.position != lastPosition_) move(canvas, frame.position);
  if ((frame.scroll.x != 0 || frame.scroll.y != 0) && !dragging_) scroll(canvas, frame.position, frame.scroll);
  if (!frame.text.empty())
    if (auto* h = dynamic_cast<TextInputHandler*>(focus_.get())) h->onTextInput(frame.text);
  // Checking held as well ends a press whose up was not reported.
  if (pressing_ && (frame.up || !frame.held)) release(canvas, frame.position);
}

void PointerRouter::clearFocus() { changeFocus(nullptr); }

PointerEvent PointerRouter::event(Canvas& canvas, Vec2 position) const {
  return {&canvas, position, pressPosition_, position - lastPosition_, {}};
}

void PointerRouter::press(Canvas& canvas, Vec2 position) {
  Node* hit = canvas.raycast(position);
  // The focus changes before onPointerDown, so a field being left ends its edit first; a press
  // that hits nothing clears the focus.
  changeFocus(hit ? nearestWith<TextInputHandler>(hit, canvas.node()) : nullptr);
  pressing_ = true;
  dragging_ = false;
  canClick_ = true;
  pressPosition_ = lastPosition_ = position;
  pressNode_ = hit ? pressTarget(hit, canvas.node()) : nullptr;
  dragNode_ = hit ? nearestWith<PointerDragHandler>(hit, canvas.node()) : nullptr;
  const PointerEvent e = event(canvas, position);
  callHandlers<PointerPressHandler>(pressNode_.get(), [&](auto& h) { h.onPointerDown(e); });
}

void PointerRouter::move(Canvas& canvas, Vec2 position) {
  // Built before lastPosition_ is updated, or the event's delta would be zero.
  const PointerEvent e = event(canvas, position);
  lastPosition_ = position;
  if (!dragging_) {
    const Vec2 d = position - pressPosition_;
    // For a press at (100, 100), a move to (106, 107) is about 9.2 pixels and returns; (106, 108)
    // is exactly 10 and starts the drag.
    if (!dragNode_ || std::hypot(d.x, d.y) < kDragThreshold) return;
    dragging_ = true;
    if (dragNode_ != pressNode_) canClick_ = false;
    callHandlers<PointerDragHandler>(dragNode_.get(), [&](auto& h) { h.onBeginDrag(e); });
  }
  // The movement that starts the drag gets here too, so onBeginDrag is followed at once by onDrag
  // with the same event.
  callHandlers<PointerDragHandler>(dragNode_.get(), [&](auto& h) { h.onDrag(e); });
}

void PointerRouter::release(Canvas& canvas, Vec2 position) {
  const PointerEvent e = event(canvas, position);
  // isPressing() already answers false while the up, end-drag and click handlers run.
  pressing_ = false;
  Node* pressed = pressNode_.get();
  callHandlers<PointerPressHandler>(pressed, [&](auto& h) { h.onPointerUp(e); });
  if (dragging_) callHandlers<PointerDragHandler>(dragNode_.get(), [&](auto& h) { h.onEndDrag(e); });
  dragging_ = false;
  if (canClick_ && pressed) {
    Node* hit = canvas.raycast(position);
    // Compares press targets, not raw hits, so a press on a button's label and a release on its
    // icon still click.
    if (hit && pressTarget(hit, canvas.node()) == pressed)
      callHandlers<PointerClickHandler>(pressed, [&](auto& h) { h.onPointerClick(e); });
  }
  pressNode_.reset();
  dragNode_.reset();
}

void PointerRouter::scroll(Canvas& canvas, Vec2 position, Vec2 notches) {
  Node* hit = canvas.raycast(position);
  Node* target = hit ? nearestWith<PointerScrollHandler>(hit, canvas.node()) : nullptr;
  // A wheel turn belongs to no press, so unlike event() this gives the current position as
  // pressPosition and a zero delta.
  PointerEvent e{&canvas, position, position, {}, notches};
  callHandlers<PointerScrollHandler>(target, [&](auto& h) { h.onScroll(e); });
}

void PointerRouter::changeFocus(Node* target) {
  Component* next = nullptr;
  if (target)
    for (int i = 0; i < target->componentCount() && !next; ++i)
      if (dynamic_cast<TextInputHandler*>(target->component(i))) next = target->component(i);
  // A press on the field that already has the focus stops here, so its edit goes on uninterrupted.
  if (next == focus_.get()) return;
  if (auto* old = dynamic_cast<TextInputHandler*>(focus_.get())) old->onDeselect();
  focus_ = next;
  if (auto* now = dynamic_cast<TextInputHandler*>(next)) now->onSelect();
}

}  // namespace engine
