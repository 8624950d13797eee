/*
 * Feeds taps and typed text frame by frame into a field whose text is mirrored by a Text
 * component, recording each finished edit.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testui::UiFixture;

struct ColourField {
  UiFixture ui;
  InputField* field;
  Text* shown;
  std::vector<std::string> ended;
  ColourField() {
    RectTransform* rt = ui.panel(ui.root, "InputField1", {600, 100});
    field = rt->node()->addComponent<InputField>();
    shown = ui.rect(rt->node(), "Text", {600, 100})->node()->addComponent<Text>();
    shown->setRaycastTarget(false);
    field->setTextComponent(shown);
    field->setText("#F3E5BC");
    // The listener keeps the address of this fixture, so a ColourField must not be copied or moved
    // while its field can end an edit.
    field->onEndEdit.addListener([this](const std::string& t) { ended.push_back(t); });
  }
};

TEST(InputField, TypedTextEditsUntilEnterOrAPressElsewhere) {
  ColourField f;
  f.ui.frame(false, false, false, {0, 0}, "ignored while not editing");
  f.ui.tap({0, 0});
  EXPECT_TRUE(f.field->isEditing());
  f.ui.frame(false, false, false, {0, 0}, "\b\b\b\b\b\b");
  f.ui.frame(false, false, false, {0, 0}, "FFFFFF");
  // While editing, the shown text ends in a caret that the reported text does not contain.
  EXPECT_EQ(f.shown->text(), "#FFFFFF|");
  f.ui.frame(false, false, false, {0, 0}, "\n");
  EXPECT_FALSE(f.field->isEditing());
  f.ui.tap({0, 0});
  // Backspace removes a whole character, here the three UTF-8 bytes of 色, not just its last byte.
  f.ui.frame(false, false, false, {0, 0}, "颜色\b");
  f.ui.tap({0, 1000});  // elsewhere
  EXPECT_EQ(f.ended, (std::vector<std::string>{"#FFFFFF", "#FFFFFF颜"}));
  EXPECT_EQ(f.shown->text(), "#FFFFFF颜");
}

TEST(InputField, ANonInteractableFieldDoesNotEdit) {
  ColourField f;
  f.field->setInteractable(false);
  f.ui.tap({0, 0});
  f.ui.frame(false, false, false, {0, 0}, "x");
  f.ui.tap({0, 1000});
  EXPECT_EQ(f.field->text(), "#F3E5BC");
  EXPECT_TRUE(f.ended.empty());
}

}  // namespace
}  // namespace engine
