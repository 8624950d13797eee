#pragma once
// What the canvas tells widgets about the primary pointer, and the interfaces a component
// implements to hear it. Positions are screen pixels (top-left origin, y down), as input
// reports them; Canvas::screenToLocal turns them into a rectangle's local point.
//
// Routing (see PointerRouter): a press goes to the nearest node, from the topmost raycast
// target upwards, that has a press or click handler; a drag goes to the nearest node with a
// drag handler; a click is a press and a release on the same node, unless a drag handled by
// another node (a scroll area around a button) began in between.
#include <string_view>

#include "engine/util/Math.h"

namespace engine {

class Canvas;

struct PointerEvent {
  Canvas* canvas = nullptr;
  Vec2 position;       // now
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous event of this press
  Vec2 scroll;         // wheel notches of this frame (InputSnapshot::scroll); zero otherwise
};

class PointerPressHandler {
 public:
  virtual ~PointerPressHandler() = default;
  virtual void onPointerDown(const PointerEvent& e) = 0;
  // Always follows a down, wherever the pointer is then (also after a drag).
  virtual void onPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEvent& e) = 0;
};

class PointerDragHandler {
 public:
  virtual ~PointerDragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& e) = 0;
  virtual void onDrag(const PointerEvent& e) = 0;
  virtual void onEndDrag(const PointerEvent& e) = 0;
};

// A widget the mouse wheel moves (a scroll area). The wheel goes to the nearest node with one,
// from the topmost raycast target under the pointer upwards, as a drag does.
class PointerScrollHandler {
 public:
  virtual ~PointerScrollHandler() = default;
  virtual void onScroll(const PointerEvent& e) = 0;
};

// A widget that takes typed text while it has the focus (an input field). A press on it gives
// it the focus; a press anywhere else takes the focus away.
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void onSelect() = 0;
  virtual void onDeselect() = 0;
  virtual void onTextInput(std::string_view utf8) = 0;
};

}  // namespace engine
