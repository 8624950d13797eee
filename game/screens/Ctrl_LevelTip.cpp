/*
 * Fills the dialog from GData::levelvo whenever it opens and turns its buttons into a replay or a
 * plain close. A replay runs resetclick, gameclick and enterGame in turn: a new record replaces
 * GData::asmapdata, is saved under the level's name, and TipFlow then enters the game. Level,
 * record and mode pass through GData, not as arguments.
 */
#include "game/screens/Ctrl_LevelTip.h"

#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/LevelPicture.h"
#include "game/data/Tools.h"
#include "game/screens/PictureFit.h"
#include "game/screens/TipFlow.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

void Ctrl_LevelTip::init() {
  layer = GValue::layer_leveltip;
  template_ = GValue::ViewLevelTip;
}

void Ctrl_LevelTip::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.node("content", content);
  t.component("ImageFrame", ImageFrame);
  t.component("ImageBack", ImageBack);
  t.component("ImageIcon", ImageIcon);
  t.component("Buttonreset", Buttonreset);
  t.component("Buttonclose", Buttonclose);
  t.component("Texttile", Texttile);
}

void Ctrl_LevelTip::Start() {
  if (Buttonreset) Buttonreset->onClick.addListener([this] { resetclick(); });
  if (Buttonclose) Buttonclose->onClick.addListener([this] { closeclick(); });
}

void Ctrl_LevelTip::onOpen() { setData(); }

void Ctrl_LevelTip::setData() {
  // With no level set, the controls keep what they showed before.
  if (!GData::levelvo) return;
  const LevelVO& vo = *GData::levelvo;
  if (Texttile) Texttile->setText(vo.leveltile);
  std::shared_ptr<engine::Sprite> picture = LevelPicture::get(vo.levelname);
  // A missing picture does not stop the opening: it is logged and the null goes on to
  // PictureFit::show.
  if (!picture) engine::Log::error("completed-level dialog: no picture \"" + vo.levelname + "\" to show");
  PictureFit::show(ImageIcon.get(), content.get(), picture, kPictureBox, kPictureBox);
}

void Ctrl_LevelTip::resetclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (!GData::levelvo) return;
  GData::asmapdata = Tools::creategamedata(*GData::levelvo);
  // On null nothing is saved, and gameclick returns at its own check, so the dialog stays open.
  if (GData::asmapdata) {
    setData();
    GArchive::SaveMapData(*GData::asmapdata, GData::levelvo->levelname);
  }
  gameclick();
}

void Ctrl_LevelTip::gameclick() {
  if (!GData::asmapdata) return;
  GArchive::saveSetting();
  enterGame(1);
}

void Ctrl_LevelTip::lookclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (!GData::asmapdata) return;
  enterGame(2);
}

void Ctrl_LevelTip::enterGame(int mode) {
  // Stored before TipFlow runs, so the mode is in place when the game is entered: 1 from
  // gameclick, 2 from lookclick.
  GData::gamemode = mode;
  close();
  TipFlow::enterGameFromLevelList();
}

void Ctrl_LevelTip::closeclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
}

}  // namespace hotfix
