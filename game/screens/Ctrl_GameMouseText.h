#pragma once
// Ctrl_GameMouseText: the drag readout. While a box is drawn or amended on the board, a label
// 110 units left of and above the pointer shows how many cells the box spans, tinted by how that
// count compares with the box's number. It keeps no state between fixed steps.
#include "engine/util/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Bindable.h"

namespace hotfix {

class Ctrl_GameMouseText : public FW::Bindable {
 public:
  // Where the label sits from the pointer, in the reference rectangle's units.
  static constexpr float kOffset = 110;

  engine::Handle<engine::Image> Imageicon;
  engine::Handle<engine::Text> Textvalue;

  engine::Handle<engine::Node> go;
  engine::Handle<engine::RectTransform> rect;
  engine::Color color1{1.0f, 0.976f, 0.878f, 1.0f};  // fewer cells than the number, or no number
  engine::Color color2{0.63f, 0.77f, 0.35f, 1.0f};   // as many cells as the number
  engine::Color color3{0.92f, 0.298f, 0.298f, 1.0f}; // an error, or more cells than the number

  Ctrl_GameMouseText(engine::Node* readout, engine::RectTransform* reference);

  void declareBindings(FW::BindTable& t) override;

  void FixedUpdate();

  // The tint for a box spanning `cells` cells with number `number` (0: none yet).
  engine::Color tintFor(int cells, int number, bool iserror) const;

 private:
  // The label's local position: kOffset left of and above the pointer in the reference
  // rectangle's space ((0, 0) when the pointer cannot be converted).
  void placeNearPointer();
};

}  // namespace hotfix
