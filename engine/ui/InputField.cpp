/*
 * Edits a line of text on behalf of the router: onSelect() opens an edit, onTextInput() changes
 * text_, and endEdit() closes the edit and reports the result. show() derives both the label and
 * the placeholder from text_ and editing_, so a change to either has to be followed by it.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Drops the last UTF-8 character (its lead byte and continuation bytes).
void popCharacter(std::string& s) {
  // Stops after the first byte that is not of the form 10xxxxxx, so the three bytes E2 82 AC go
  // together.
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

void InputField::setText(std::string text) {
  text_ = std::move(text);
  show();
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = t;
  show();
}

void InputField::setPlaceholder(Node* n) {
  placeholder_ = n;
  show();
}

void InputField::onSelect() {
  if (!interactable()) return;
  editing_ = true;
  show();
}

void InputField::onDeselect() { endEdit(); }

void InputField::onTextInput(std::string_view utf8) {
  if (!editing_ || !node() || !node()->activeInHierarchy()) return;
  for (char c : utf8) {
    if (c == '\b') {
      popCharacter(text_);
    } else if (c == '\n' || c == '\r') {
      // Through the router, so that it forgets the focus and calls onDeselect (endEdit).
      if (Canvas* canvas = Canvas::of(*node())) canvas->router().clearFocus();
      // Still needed when there is no canvas or the router's focus was elsewhere; otherwise
      // onDeselect() has already cleared editing_.
      if (editing_) endEdit();
      return;
    } else {
      text_.push_back(c);
    }
  }
  show();
}

void InputField::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  textComponent_ = map.mapAs(textComponent_.get());
  placeholder_ = map.map(placeholder_.get());
}

void InputField::endEdit() {
  if (!editing_) return;
  // Cleared before the listeners run, so a call back into endEdit() returns at once.
  editing_ = false;
  show();
  onEndEdit.invoke(text_);
}

void InputField::show() {
  if (Text* t = textComponent_.get()) t->setText(editing_ ? text_ + "|" : text_);
  if (Node* p = placeholder_.get()) p->setActive(text_.empty() && !editing_);
}

}  // namespace engine
