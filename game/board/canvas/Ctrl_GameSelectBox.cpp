/*
 * Draws one box of the board and holds its number, colour and error state. A drag starts with
 * beginDraw or beginAmend, goes on with gobyDraw and is closed by endDraw, after which candraw can
 * judge it; drawaloneTile does the whole course at once for a fixed box. The node stays at the
 * anchor cell while the images are resized and shifted around it.
 */
#include "game/board/canvas/Ctrl_GameSelectBox.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/board/canvas/CanvasPlacement.h"
#include "game/data/GValue.h"

namespace hotfix {

namespace {

void show(const engine::Handle<engine::Image>& image, bool visible) {
  if (image) image->node()->setActive(visible);
}

void shape(const engine::Handle<engine::Image>& image, engine::Vec2 size, engine::Vec2 local) {
  if (!image) return;
  if (auto* rect = image->node()->getComponent<engine::RectTransform>()) rect->setSize(size);
  canvas::placeAt(*image->node(), local);
}

}  // namespace

void Ctrl_GameSelectBox::declareBindings(FW::BindTable& t) {
  t.component("ImageLine", ImageLine);
  t.component("ImageIcon", ImageIcon);
  t.component("Imageerror", Imageerror);
}

void Ctrl_GameSelectBox::Start() {
  show(ImageLine, false);
  show(Imageerror, false);
  show(ImageIcon, true);
}

// The span and origin are left as they are, because beginDraw and drawaloneTile set them again on
// the next use.
void Ctrl_GameSelectBox::clear() {
  Textvalue = 0;
  color = engine::Color::white();
  iserror = false;
  aloneTile = false;
  show(Imageerror, false);
  // A box handed out again shows white until it takes a number, not its last colour.
  if (ImageIcon) ImageIcon->setColor(color);
}

void Ctrl_GameSelectBox::beginDraw(int x, int y, engine::Vec2 origin) {
  drawsx = drawex = x;
  drawsy = drawey = y;
  orgin = origin;
  setPostion();
  drawimage();
}

// The anchor does not change during a drag, so the node stays put and only the images are redrawn.
void Ctrl_GameSelectBox::gobyDraw(int x, int y) {
  drawex = x;
  drawey = y;
  drawimage();
}

void Ctrl_GameSelectBox::drawaloneTile(int x, int y, engine::Vec2 origin, int text, engine::Color c) {
  drawsx = drawex = x;
  drawsy = drawey = y;
  aloneTile = true;
  orgin = origin;
  setPostion();
  drawimage();
  // No release follows for a fixed box, so the covered range is brought up to date here;
  // getGameBox could not rely on it otherwise.
  endDraw();
  setTextAndColor(text, c);
}

void Ctrl_GameSelectBox::beginAmend(int x, int y) {
  reanchor(x, y);
  // Re-anchoring changes drawsx and drawsy, from which the image offsets are measured, so the node
  // has to move with them.
  setPostion();
  drawimage();
}

void Ctrl_GameSelectBox::setTextAndColor(int text, engine::Color c) {
  Textvalue = text;
  color = c;
  if (ImageIcon) ImageIcon->setColor(c);
}

void Ctrl_GameSelectBox::setError(bool error) {
  iserror = error;
  show(Imageerror, error);
}

// Valid only after endDraw, as the area comes from the covered range. The error flag is needed
// besides the area: a box of 4 cells holding a 4 and a 2 matches its area but has two numbers.
bool Ctrl_GameSelectBox::candraw() const {
  return Textvalue != 0 && !iserror && Textvalue == area();
}

void Ctrl_GameSelectBox::setPostion() {
  if (engine::Node* node = go.get()) canvas::placeAt(*node, canvas::cellCentre(orgin, drawsx, drawsy));
}

void Ctrl_GameSelectBox::drawimage() {
  const float dx = static_cast<float>(spanWidth());
  const float dy = static_cast<float>(spanHeight());
  // The offset from the anchor is signed, so a drag to the left shifts the images left. Three
  // cells to the right give an offset of 64, a frame 196 wide and a fill 190 wide.
  const engine::Vec2 centre{GValue::tilehalf * static_cast<float>(drawex - drawsx),
                            GValue::tilehalf * static_cast<float>(drawey - drawsy)};
  shape(ImageLine, {GValue::tilesize * dx + framesize, GValue::tilesize * dy + framesize}, centre);
  shape(ImageIcon, {GValue::tilesize * dx - 2, GValue::tilesize * dy - 2}, centre);
}

}  // namespace hotfix
