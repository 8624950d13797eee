#pragma once
// InputField: a one-line text entry. A press on it starts editing (it takes the focus); typed
// text is appended while it edits. In the typed text a '\b' removes the last character and a
// '\n' or '\r' ends the editing, as does a press anywhere else. Ending the edit calls the
// end-edit listeners with the text. The text is shown by the Text component set as textComponent
// (with a caret '|' while editing); the placeholder graphic's node is shown while the text is
// empty and the field is not editing. setText changes the text without calling listeners.
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public ComponentOf<InputField, Selectable>, public TextInputHandler {
 public:
  static constexpr std::string_view TypeName = "InputField";

  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isEditing() const { return editing_; }

  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t);
  Node* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Node* n);

  void onSelect() override;
  void onDeselect() override;
  void onTextInput(std::string_view utf8) override;

 protected:
  void onCloned(const CloneMap& map) override;

 private:
  void endEdit();
  void show();

  std::string text_;
  bool editing_ = false;
  Handle<Text> textComponent_;
  Handle<Node> placeholder_;
};

}  // namespace engine
