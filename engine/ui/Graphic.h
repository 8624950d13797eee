#pragma once
// Graphic: the base of every UI component that draws (Image, RawImage, Text). It carries the
// colour, whether pointer presses can land on it (raycastTarget), and the tint a widget's
// transition lays over it (a button's pressed or disabled look). The drawn colour is
// color() x transitionTint(), so code that sets the colour and a button that tints it never
// undo each other's work.
//
// Drawing happens only through Canvas, in hierarchy order, into the rectangle of the node's
// RectTransform; a Graphic on a node without one draws nothing and takes no presses.
//
// A subclass keeps what its drawing reads behind setters that signal SceneChanges, so that a
// changed look is drawn and an unchanged one lets the screen rest.
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"
#include "engine/util/Math.h"

namespace engine {

class RectTransform;
struct UIDrawContext;
struct ScreenRect;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { SceneChanges::assign(color_, c); }
  // Alpha alone (the animator's "alpha" track writes this).
  void setAlpha(float a) { SceneChanges::assign(color_.a, a); }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  Color transitionTint() const { return tint_; }
  void setTransitionTint(Color c) { SceneChanges::assign(tint_, c); }
  // color() x transitionTint(), component by component.
  Color drawColor() const;

  RectTransform* rectTransform() const;

  // Draws into `dest`, the node's rectangle in screen pixels. Called by Canvas only.
  virtual void draw(UIDrawContext& context, const ScreenRect& dest) const = 0;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
