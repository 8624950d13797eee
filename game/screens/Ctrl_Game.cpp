#include "game/screens/Ctrl_Game.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "framework/IRes.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/GameNewPlay.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "game/screens/GameScreenRoutes.h"
#include "game/screens/LevelProgress.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

namespace {

// Gives 0 without a level record, so callers need no check of their own.
int finishcount() { return GData::asmapdata ? GData::asmapdata->finishcount : 0; }
int allcount() { return GData::asmapdata ? GData::asmapdata->allcount : 0; }

// The count-up time for a climb from `from` to `to`: one tile a frame at 60 frames a second,
// plus 2 s during which the slider stays up.
float countUpTime(int from, int to) { return static_cast<float>(to - from) / 60.0f + 2.0f; }

}  // namespace

Ctrl_Game::Ctrl_Game() = default;

Ctrl_Game::~Ctrl_Game() {
  // The game keeps its views for the whole run; a registry dropped by a test must not leave the
  // bus calling into a freed view.
  FW::GlobalEventSystem::Unsubscribe<Game_AD_Event>({this, &Ctrl_Game::adPlayerComplete});
}

void Ctrl_Game::init() {
  layer = GValue::Layer_game;
  template_ = GValue::ViewGame;
}

void Ctrl_Game::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.node("ImageTime", ImageTime);
  t.node("ImageTishiAD", ImageTishiAD);
  t.component("ButtonPause", ButtonPause);
  t.component("ButtonTips", ButtonTips);
  t.component("ButtonReset", ButtonReset);
  t.component("ButtonSave", ButtonSave);
  t.component("ButtonComplete", ButtonComplete);
  t.component("SliderProgress", SliderProgress);
  t.component("TextProgress", TextProgress);
  t.node("boxtext", boxtext);
  t.component("Texttile", Texttile);
  t.component("Imagebar", Imagebar);
  t.component("ButtonSaveImage", ButtonSaveImage);
  t.node("newplay", newplay);
  t.component("TopBar", TopBar);
  t.component("BottomBar", BottomBar);
}

void Ctrl_Game::Start() {
  if (ButtonPause) ButtonPause->onClick.addListener([this] { pauseclick(); });
  if (ButtonTips) ButtonTips->onClick.addListener([this] { tipsclick(); });
  if (ButtonReset) ButtonReset->onClick.addListener([this] { resetclick(); });
  if (ButtonSave) ButtonSave->onClick.addListener([this] { saveclick(); });
  if (ButtonComplete) ButtonComplete->onClick.addListener([this] { completeclick(); });
  // Replaces whatever the binding table supplied: the view-toggle sprites are drawn on the save
  // button's own image.
  ButtonSaveImage = ButtonSave ? engine::Handle<engine::Image>(ButtonSave->node()->getComponent<engine::Image>())
                               : engine::Handle<engine::Image>();
  // This view's own rectangle serves as the space in which the drag readout is placed.
  gmt = std::make_unique<Ctrl_GameMouseText>(boxtext.get(), go()->getComponent<engine::RectTransform>());
  gametime = std::make_unique<Ctrl_GameTime>(ImageTime.get());
  GameNewPlay::setUI(newplay.get());
  // The destructor has to name the same object and method pair to undo this.
  FW::GlobalEventSystem::Subscribe<Game_AD_Event>({this, &Ctrl_Game::adPlayerComplete});
}

void Ctrl_Game::onOpen() {
  if (!GData::scene || !GData::asmapdata) {
    // Every caller sets up the board and the level record first; without them there is
    // nothing to play or look at.
    engine::Log::error("game screen: no board or no level record to show; the screen stays closed");
    close();
    return;
  }
  if (SliderProgress) SliderProgress->node()->setActive(false);
  showCompleteButton(false);
  openADTishi();
  GameNewPlay::onOpen();
  gametime->resetTime();
  showtime = 0;
  isComplete = false;
  oldcount = newcount = finishcount();
  maxcount = allcount();
  GData::islookmode = false;
  showToggleSprite(kRegionViewSprite);
  // The bar and its percentage show the level being opened; the text would otherwise keep what
  // the previous level's count-up wrote ("100%" beside an empty bar).
  const float opened = LevelProgress::percent(finishcount(), allcount());
  if (Imagebar) Imagebar->setFillAmount(opened * 0.01f);
  if (TextProgress) TextProgress->setText(LevelProgress::percentText(opened));
  if (Texttile && GData::levelvo) Texttile->setText(GData::levelvo->leveltile);
  if (boxtext) boxtext->setActive(false);
  fitBoard();
  if (GData::gamemode == 2) {
    GData::scene->lookgame(GData::asmapdata);
  } else {
    GData::scene->startgame(GData::asmapdata);
  }
  FW::FSound::randomMusic();
}

void Ctrl_Game::showCompleteButton(bool shown) {
  if (ButtonComplete) ButtonComplete->node()->setActive(shown);
  // A finished level has no use for hint, reset and look: the complete button takes their
  // place in the bottom bar.
  for (const auto* tool : {&ButtonTips, &ButtonReset, &ButtonSave})
    if (*tool) (*tool)->node()->setActive(!shown);
}

engine::Vec2 Ctrl_Game::boardArea() const {
  const engine::Camera* camera = go() ? engine::Camera::main(go()->scene()) : nullptr;
  if (!camera) return {};
  const engine::Vec2 view = camera->viewSize(engine::Screen::width(), engine::Screen::height());
  const auto* screen = go()->getComponent<engine::RectTransform>();
  const float screenHeight = screen ? screen->size().y : 0;
  if (screenHeight <= 0) return view;
  float band = 0;
  if (TopBar) band = std::max(band, TopBar->size().y);
  if (BottomBar) band = std::max(band, BottomBar->size().y);
  if (GameNewPlay::isnewplay()) band = std::max(band, kTutorialPromptReach);
  const float free = std::max(0.0f, 1.0f - 2 * band / screenHeight);
  return {view.x, view.y * free};
}

void Ctrl_Game::fitBoard() {
  if (GData::scene) GData::scene->setPlayArea(boardArea());
}

void Ctrl_Game::Update(float dt) {
  // The board goes first, so that anything it reports during its tick already counts for the timer
  // and the count-up in the same frame.
  if (GData::scene) GData::scene->Update(dt);
  gametime->Update();
  progressani(dt);
}

void Ctrl_Game::FixedUpdate(float dt) {
  if (GData::scene) GData::scene->FixedUpdate(dt);
  gmt->FixedUpdate();
}

void Ctrl_Game::progressani(float dt) {
  if (showtime <= 0) return;
  showtime -= dt;
  // The minimum stops the climb at the target. With 10 tiles shown and 40 finished, showtime
  // starts at 30 / 60 + 2 = 2.5 s; at 60 frames a second the count arrives after 30 frames and the
  // slider stays for about 2 s more.
  const int shown = std::min(newcount, oldcount + 1);
  oldcount = shown;
  const float p = LevelProgress::percent(shown, maxcount);
  if (TextProgress) TextProgress->setText(LevelProgress::percentText(p));
  const float f = p * 0.01f;
  if (SliderProgress) {
    SliderProgress->setValue(f);
    // Goes away with the frame that uses up showtime, and stays hidden when the target is the full
    // count; Imagebar still climbs in that case.
    SliderProgress->node()->setActive(showtime > 0 && newcount != maxcount);
  }
  if (Imagebar) Imagebar->setFillAmount(f);
}

void Ctrl_Game::startPlay() {
  // The hint and add-time dialogs pause the countdown while they are open and resume it when
  // they close; one opened between two regions must not see the next region's time run.
  const auto* hint = FW::FView::getView<Ctrl_TipHuodetishi>();
  const auto* addTime = FW::FView::getView<Ctrl_TipZengjiashijian>();
  if (gametime) gametime->setPlaying(!(hint && hint->isOpen()) && !(addTime && addTime->isOpen()));
  GameNewPlay::onStartPlay();
}

void Ctrl_Game::completeMiniLevel() {
  FW::FSound::playSound(GValue::Sound_GameWin1);
  newcount = finishcount();
  showtime = countUpTime(oldcount, newcount);
  openADTishi();
  if (gametime) gametime->resetTime();
  GameNewPlay::Complete();
  // The tutorial may have ended with this region: the next one may use the room its prompts took.
  fitBoard();
}

void Ctrl_Game::completeLevel() {
  engine::Log::info("全部完成");
  isComplete = true;
  if (gametime) gametime->setPlaying(false);
  FW::FSound::playSound(GValue::Sound_GameWin2);
  newcount = finishcount();
  showtime = countUpTime(oldcount, newcount);
  showCompleteButton(true);
  // Finishing the tutorial level's last region ends the tutorial as well.
  GameNewPlay::Complete();
}

void Ctrl_Game::adPlayerComplete(const Game_AD_Event& e) {
  // Subscribers share this event: the region timer handles type time, so only a successful tishi
  // event may pass here.
  if (!e.ret || e.type != Game_AD_Type::tishi) return;
  // Hints are free from now until the region or level changes, and the first one is given at once.
  closeADTishi();
  FW::FSound::playSound(GValue::Sound_BtnTS);
  if (GData::scene) GData::scene->showtips();
}

// Together with closeADTishi this keeps ImageTishiAD visible exactly when hastishi is false, so
// change the two only through this pair.
void Ctrl_Game::openADTishi() {
  hastishi = false;
  if (ImageTishiAD) ImageTishiAD->setActive(true);
}

void Ctrl_Game::closeADTishi() {
  hastishi = true;
  if (ImageTishiAD) ImageTishiAD->setActive(false);
}

void Ctrl_Game::leaveToLevelList() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  // The board lies in world space, apart from this view, so closing the view does not hide it.
  if (GData::scene) GData::scene->setActive(false);
  GameScreenRoutes::openLevelList();
}

void Ctrl_Game::pauseclick() {
  // The tutorial cannot be left through the pause button.
  if (GameNewPlay::isnewplay()) return;
  leaveToLevelList();
}

void Ctrl_Game::completeclick() { leaveToLevelList(); }

void Ctrl_Game::freeHint() {
  FW::FSound::playSound(GValue::Sound_BtnTS);
  if (GData::scene) GData::scene->showtips();
}

void Ctrl_Game::tipsclick() {
  if (isComplete) return;
  if (GameNewPlay::isnewplay()) {
    // In the tutorial the button answers only at steps 5 and 7, where ClickTip takes the tap, and
    // from step 9 on, where hints are free. At step 6 or 8 a tap does nothing, and the hint dialog
    // is not reached at any step.
    if (GameNewPlay::step == 5 || GameNewPlay::step == 7) {
      FW::FSound::playSound(GValue::Sound_BtnTS);
      GameNewPlay::ClickTip();
    } else if (GameNewPlay::step >= 9) {
      freeHint();
    }
    return;
  }
  if (hastishi) {
    freeHint();
  } else {
    GameScreenRoutes::openHintDialog();
  }
}

void Ctrl_Game::resetclick() {
  if (isComplete || GameNewPlay::isnewplay()) return;
  FW::FSound::playSound(GValue::Sound_BtnSX);
  if (GData::scene) GData::scene->restart();
}

void Ctrl_Game::saveclick() {
  if (isComplete || GameNewPlay::isnewplay()) return;
  FW::FSound::playSound(GValue::Sound_Btn);
  // The click sound has played by now, but the view toggles only in mode 1 and while tiles remain
  // unfinished.
  if (GData::gamemode != 1 || finishcount() >= allcount()) return;
  // The flag, the button's sprite and the board's view change together; onOpen starts from the
  // region view, with the flag false.
  if (GData::islookmode) {
    GData::islookmode = false;
    showToggleSprite(kRegionViewSprite);
    if (GData::scene) GData::scene->lookGame();
  } else {
    GData::islookmode = true;
    showToggleSprite(kPictureViewSprite);
    if (GData::scene) GData::scene->lookAll();
  }
}

void Ctrl_Game::showToggleSprite(const char* name) {
  if (ButtonSaveImage) ButtonSaveImage->setSprite(FW::FC::Res->getAloneSpriteSync(name));
}

}  // namespace hotfix
