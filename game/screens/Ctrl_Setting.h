#pragma once
// Ctrl_Setting: the settings dialog: music and effects volume sliders that act at once, and an
// OK button that saves them, with the window flag and the background colour of the settings
// record, in "saved" and closes the dialog. There is no cancel. The window-mode toggle and the
// colour field are hidden at the first opening; their values are still loaded and saved.
//
// Every opening fills the controls from GArchive.config without firing their handlers, so
// opening the dialog never switches the screen mode or changes a volume.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_Setting : public FW::ViewBase {
 public:
  static constexpr int kFullScreenWidth = 1920;
  static constexpr int kFullScreenHeight = 1080;

  engine::Handle<engine::Button> Button1;  // OK
  engine::Handle<engine::Slider> Slider1;  // music volume
  engine::Handle<engine::Slider> Slider2;  // effects volume
  engine::Handle<engine::Toggle> Toggle1;  // window mode (hidden)
  engine::Handle<engine::InputField> InputField1;  // background colour text (hidden)

  std::string indexcolor = "#F3E5BC";  // the colour text OK saves

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void btnclick1();
  void soundchange1(float value);
  void soundchange2(float value);
  void viewclick(bool value);
  void iinputEndEdit(const std::string& value);

 protected:
  void Start() override;
  void onOpen() override;
};

}  // namespace hotfix
