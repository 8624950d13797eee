#include "game/screens/Ctrl_Home.h"

#include "engine/assets/TextAsset.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Back.h"
#include "game/board/Scene_Game.h"
#include "game/data/ConfigText.h"
#include "game/data/FinishedLevels.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/data/LevelPicture.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/PictureFit.h"
#include "game/screens/GameNewPlay.h"

namespace hotfix {

// Defined here rather than in the header because the unique_ptr members need the complete
// Scene_Back and Scene_Game types, which the header only forward-declares.
Ctrl_Home::Ctrl_Home() = default;

Ctrl_Home::~Ctrl_Home() {
  // GData holds plain pointers to objects this view owns. They are cleared before the members are
  // destroyed, and only if they still point at this view's own objects.
  if (GData::scene == scene_.get()) GData::scene = nullptr;
  if (GData::back == back_.get()) GData::back = nullptr;
}

void Ctrl_Home::init() {
  layer = GValue::Layer_scene;
  template_ = GValue::ViewHome;
}

void Ctrl_Home::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("Button1", Button1);
  t.component("Button2", Button2);
  t.component("Button3", Button3);
  t.node("lastlevel", lastlevel);
  t.component("ImageFrame", ImageFrame);
  t.component("ImageBack", ImageBack);
  t.component("ImageIcon", ImageIcon);
  t.component("Textmsg", Textmsg);
}

void Ctrl_Home::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick1(); });
  if (Button2) Button2->onClick.addListener([this] { btnclick2(); });
  if (Button3) Button3->onClick.addListener([this] { btnclick3(); });
  if (Textmsg) Textmsg->node()->setActive(false);
  addscene();
  loadconfig();
  loadlevelconfig();
  loadbagconfig();
  creategameconfig();
  loadTiliAndAD();
  // Every record is read: a stop or a failed write may have left them disagreeing on which
  // levels are finished, or a damaged "saved" or "bagdatas" may have been set aside.
  if (GData::bagconfig) FinishedLevels::mendAll(*GData::bagconfig);
  FW::FSound::randomMusic();
}

void Ctrl_Home::onOpen() { zhanshitu(); }

void Ctrl_Home::addscene() {
  // Under the world-scene root, keeping the templates' own placement.
  auto place = [](engine::Node* object) {
    if (object) object->setParent(FW::FScene::root(), engine::KeepPlacement::Local);
    return object;
  };
  engine::Node* backObject = place(FW::FC::Res->getInstanceSync(GValue::SceneBack));
  // The backdrop object exists even when its template is missing, so GData::back is set either
  // way; only init needs the node. The board differs: without its node no Scene_Game is made and
  // GData::scene is not set here.
  back_ = std::make_unique<Scene_Back>();
  GData::back = back_.get();
  if (backObject) back_->init(backObject);
  engine::Node* boardObject = place(FW::FC::Res->getInstanceSync(GValue::SceneGame));
  if (!boardObject) return;  // the provider has logged the missing template; there is no board
  scene_ = std::make_unique<Scene_Game>();
  GData::scene = scene_.get();
  scene_->init(boardObject);
}

void Ctrl_Home::loadconfig() {
  GArchive::removeStaleTemporaries();
  GArchive::readSetting();
  GArchive::readBag();
  // Uses the colour that readSetting has just loaded, so the read has to come first.
  if (GData::back) GData::back->setColor(GArchive::config.color);
  // The saved volumes are taken as they are stored.
  FW::FSound::volume1 = GArchive::config.sound1;
  FW::FSound::volume2 = GArchive::config.sound2;
}

void Ctrl_Home::loadlevelconfig() { loadConfigText("loadlevelconfig", "LevelConfig", GData::levelconfig); }

void Ctrl_Home::loadbagconfig() { loadConfigText("loadbagconfig", "BagConfig", GData::bagconfig); }

// The template can stay in this source file because its only callers are the two loaders above.
template <class VO>
void Ctrl_Home::loadConfigText(const std::string& step, const std::string& asset, std::shared_ptr<VO>& target) {
  // The log shows how far a load got: the step and asset names without an "OK" after them mean
  // that the text was not found.
  addmsg(step);
  auto text = FW::FC::Res->getTextAssetSync(asset);
  addmsg(asset);
  if (!text) return;
  addmsg("OK");
  // The old record is replaced only once the text is there, and the new one is filled in place.
  target = std::make_shared<VO>();
  ConfigText::read(asset, text->text(), *target);
}

void Ctrl_Home::creategameconfig() {
  // Only the parameters common to all levels are set here. Ctrl_Level::nodeclick later writes the
  // tapped level's name, size text and id into this same record, so it must exist before a level
  // can be chosen.
  auto vo = std::make_shared<LevelVO>();
  vo->tilecount = 6;
  vo->maxtext = 16;
  vo->mintextcount = 5;
  vo->maxtextcount = 15;
  vo->backcolor = ColorVO{0.12f, 0.3f, 0.37f};
  LevelCutVO cut;
  cut.tolerance = 0.03f;
  cut.alpha = 0.5f;
  cut.mincell = 3;
  cut.maxcell = 9;
  cut.maxw = 14;
  cut.maxh = 14;
  cut.mincount = 40;
  vo->cut = cut;
  GData::levelvo = vo;
}

void Ctrl_Home::loadTiliAndAD() {
  TiliManage::read();
  Game_ADManage::read();
}

void Ctrl_Home::zhanshitu() {
  engine::Node* frame = lastlevel.get();
  const std::string& name = GArchive::config.lastlevel;
  if (name.empty()) {
    if (frame) frame->setActive(false);
    return;
  }
  std::shared_ptr<engine::Sprite> picture = LevelPicture::get(name);
  if (!picture) {
    // A record naming a picture the package does not hold: show no showcase rather than an
    // empty frame.
    engine::Log::error("home showcase: no picture \"" + name + "\" to show");
    if (frame) frame->setActive(false);
    return;
  }
  if (frame) frame->setActive(true);
  PictureFit::show(ImageIcon.get(), frame, picture, kShowcaseWidth, kShowcaseHeight);
}

void Ctrl_Home::btnclick1() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // Both the tutorial and the pack list are built from the pack configuration: without it the
  // home view stays, rather than closing onto an empty screen.
  if (!GData::bagconfig || GData::bagconfig->bags.empty()) {
    engine::Log::error("home: the pack configuration \"BagConfig\" is missing or holds no pack; the game cannot start");
    return;
  }
  close();
  if (GameNewPlay::isnewplay()) {
    GameNewPlay::play();
  } else {
    FW::FView::open<Ctrl_Bag>();
  }
}

void Ctrl_Home::btnclick2() {
  FW::FSound::playSound(GValue::Sound_Btn);
  FW::FView::open<Ctrl_Setting>();
}

void Ctrl_Home::btnclick3() {
  FW::FSound::playSound(GValue::Sound_Btn);
  engine::Platform::requestQuit();
}

void Ctrl_Home::addmsg(const std::string& msg) {
  // The text component itself is the log's only storage, so each line is added to what it already
  // holds.
  if (Textmsg) Textmsg->setText(Textmsg->text() + msg + "\n");
}

}  // namespace hotfix
