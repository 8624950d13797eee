/*
 * Connects the settings controls to the sound system, the screen and the saved configuration.
 * onOpen copies the configuration into the controls, the change handlers act on the running game
 * at once, and btnclick1 gathers the values and stores them together. The colour takes a detour
 * through indexcolor, which holds the last acceptable text.
 */
#include "game/screens/Ctrl_Setting.h"

#include "engine/platform/Screen.h"
#include "framework/FSound.h"
#include "game/board/Scene_Back.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Tools.h"

namespace hotfix {

void Ctrl_Setting::init() {
  layer = GValue::layer_set;
  template_ = GValue::ViewSetting;
}

void Ctrl_Setting::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("Button1", Button1);
  t.component("Slider1", Slider1);
  t.component("Slider2", Slider2);
  t.component("Toggle1", Toggle1);
  t.component("InputField1", InputField1);
}

void Ctrl_Setting::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick1(); });
  // Only the nodes are switched off; the handles stay bound, so the listeners below and the reads
  // in btnclick1 still work.
  if (InputField1) InputField1->node()->setActive(false);
  if (Toggle1) Toggle1->node()->setActive(false);
  if (Slider1) Slider1->onValueChanged.addListener([this](float v) { soundchange1(v); });
  if (Slider2) Slider2->onValueChanged.addListener([this](float v) { soundchange2(v); });
  if (Toggle1) Toggle1->onValueChanged.addListener([this](bool on) { viewclick(on); });
  if (InputField1) InputField1->onEndEdit.addListener([this](const std::string& text) { iinputEndEdit(text); });
}

void Ctrl_Setting::onOpen() {
  const GArchiveConfig& config = GArchive::config;
  if (Slider1) Slider1->setValueWithoutNotify(config.sound1);
  if (Slider2) Slider2->setValueWithoutNotify(config.sound2);
  if (Toggle1) Toggle1->setIsOnWithoutNotify(config.window);
  if (InputField1) InputField1->setText(config.color);
  // Reloaded with the controls, so OK without a colour edit saves the stored colour again.
  indexcolor = config.color;
}

// Heard at once but not stored; the configuration changes only in btnclick1.
void Ctrl_Setting::soundchange1(float value) { FW::FSound::changeVolume1(value); }

void Ctrl_Setting::soundchange2(float value) { FW::FSound::changeVolume2(value); }

// The size asked for is the same both ways; the value decides only the screen mode, with true
// meaning full screen.
void Ctrl_Setting::viewclick(bool value) {
  engine::Screen::setResolution(kFullScreenWidth, kFullScreenHeight, value);
  engine::Screen::setFullScreen(value);
}

void Ctrl_Setting::iinputEndEdit(const std::string& value) {
  // Text whose colour comes out with zero alpha is ignored, so indexcolor keeps its previous value
  // and that is what OK saves.
  if (Tools::getcolorstring(value).a > 0) indexcolor = value;
}

void Ctrl_Setting::btnclick1() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // A control missing from the template falls back to the stored value, so saving does not
  // overwrite that setting with a default.
  const float music = Slider1 ? Slider1->value() : GArchive::config.sound1;
  const float effects = Slider2 ? Slider2->value() : GArchive::config.sound2;
  const bool window = Toggle1 ? Toggle1->isOn() : GArchive::config.window;
  GArchive::saveSetting(music, effects, window, indexcolor);
  if (GData::back) GData::back->setColor(indexcolor);
  // Applies the same values that were just saved, which also covers a missing slider, whose
  // handler can never have run.
  FW::FSound::changeVolume1(music);
  FW::FSound::changeVolume2(effects);
  close();
}

}  // namespace hotfix
