#include "engine/app/FrameGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/loop/Routines.h"
#include "engine/loop/TestDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A small game screen: a world camera over a board (a tilemap and a sprite) and a canvas with
// a panel, a label and a pulsing badge. Frames run as the window runner runs them: the loop
// frame, then drawing (headless) only when the gate asks for it.
struct Stage {
  TestDriver driver{300, 600};
  std::unique_ptr<Renderer2D> out = Renderer2D::createHeadless(300, 600);
  FrameGate gate;
  Camera* camera;
  Tilemap* board;
  SpriteRenderer* marker;
  Node* ui;
  Image* panel;
  Text* label;
  Animator* badge;
  std::shared_ptr<Tile> red = std::make_shared<Tile>(nullptr, Color{1, 0, 0, 1});
  std::shared_ptr<Material> shared = Material::create();
  std::shared_ptr<Texture> picture = std::make_shared<Texture>(4, 4, "picture");

  Stage() {
    Scene& s = driver.scene();
    camera = s.createNode("Main Camera")->addComponent<Camera>();
    Node* grid = s.createNode("Board");
    board = grid->addComponent<Tilemap>();
    grid->addComponent<TilemapRenderer>();
    board->setTile(0, 0, red);
    marker = s.createNode("Marker", grid)->addComponent<SpriteRenderer>();
    marker->setMaterial(shared);
    ui = s.createNode("UIRoot");
    ui->addComponent<RectTransform>();
    ui->addComponent<Canvas>();
    panel = rect("Panel", {800, 600})->addComponent<Image>();
    label = rect("Label", {800, 200})->addComponent<Text>();
    label->setText("3 / 5");
    Node* badgeNode = rect("Badge", {100, 100});
    badgeNode->addComponent<Image>();
    badge = badgeNode->addComponent<Animator>();
    badge->addState({"still", 0, false, {{"", AnimProperty::Scale, {{0, {1, 1, 1}}}}}, {}});
    badge->addState({"pop", 0.5f, false, {{"", AnimProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}}}}, {}});
    badge->addState({"pulse", 1, true, {{"", AnimProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}, {1, {1, 1, 1}}}}}, {}});
    badge->setDefaultState("still");
  }
  Node* rect(const char* name, Vec2 size) {
    Node* n = driver.scene().createNode(name, ui);
    n->addComponent<RectTransform>()->setSizeDelta(size);
    return n;
  }

  // Runs `n` frames of 1/60 s; returns how many were drawn.
  int frames(int n, bool input = false) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
      driver.step(1.0f / 60.0f);
      if (gate.mustDraw(input)) {
        FrameRenderer::drawFrame(driver.scene(), *out);
        gate.drawn();
        ++drawn;
      }
    }
    return drawn;
  }
  // Frames until a frame is not drawn (at most `limit`); the count of those drawn.
  int framesUntilRest(int limit = 200) {
    for (int i = 0; i < limit; ++i)
      if (frames(1) == 0) return i;
    return limit;
  }
};

TEST(FrameGate, AStillSceneComesToRestAndStaysThere) {
  Stage stage;
  EXPECT_LE(stage.framesUntilRest(), 3);
  EXPECT_EQ(stage.frames(120), 0);  // two seconds: the canvas refits, lays out, routes; nothing new
}

TEST(FrameGate, InputAndALostPictureDrawAFrame) {
  Stage stage;
  stage.framesUntilRest();
  EXPECT_EQ(stage.frames(1, true), 1);
  EXPECT_EQ(stage.frames(1), 0);
  stage.gate.forget();  // a window exposed or resized
  EXPECT_EQ(stage.frames(1), 1);
  EXPECT_EQ(stage.frames(1), 0);
}

// One change made later by ordinary code, between frames: it is drawn, then the scene rests
// again. Each change is also made a second time with the same values, which is no change.
TEST(FrameGate, EveryKindOfChangeIsDrawnOnceAndTheSameValueAgainIsNot) {
  struct Case {
    const char* what;
    std::function<void(Stage&)> change;
    bool repeatChanges = false;  // adding things and writing pixels change the scene every time
  };
  const Case cases[] = {
      {"panel colour", [](Stage& s) { s.panel->setColor({0, 1, 0, 1}); }},
      {"label text", [](Stage& s) { s.label->setText("4 / 5"); }},
      {"panel alpha", [](Stage& s) { s.panel->setAlpha(0.5f); }},
      {"panel hidden", [](Stage& s) { s.panel->node()->setActive(false); }},
      {"label moved", [](Stage& s) { s.label->node()->getComponent<RectTransform>()->setAnchoredPosition({0, 300}); }},
      {"panel resized", [](Stage& s) { s.panel->node()->getComponent<RectTransform>()->setSizeDelta({900, 600}); }},
      {"panel brought to the front", [](Stage& s) { s.panel->node()->setSiblingIndex(2); }},
      {"a view opened", [](Stage& s) { s.rect("Dialog", {500, 500})->addComponent<Image>(); }, true},
      {"a view copied in", [](Stage& s) { s.driver.scene().instantiate(*s.panel->node())->setParent(s.ui); }, true},
      {"a board tile painted", [](Stage& s) { s.board->setTile(3, 2, s.red); }},
      {"a board tile cleared", [](Stage& s) { s.board->clearTile(0, 0); }},
      {"board tint", [](Stage& s) { s.board->setColor({1, 1, 1, 0.5f}); }},
      {"marker colour", [](Stage& s) { s.marker->setColor({0, 0, 1, 1}); }},
      {"marker moved", [](Stage& s) { s.marker->node()->setLocalPosition({1, 2, 0}); }},
      {"marker scaled", [](Stage& s) { s.marker->node()->setLocalScale({2, 2, 1}); }},
      {"shared material", [](Stage& s) { s.shared->setColor({1, 0.5f, 0.5f, 1}); }},
      {"camera zoom", [](Stage& s) { s.camera->setOrthographicSize(8); }},
      {"picture pixels", [](Stage& s) { s.picture->setPixel(1, 1, {1, 1, 1, 1}); }, true},
      {"image sprite type", [](Stage& s) { s.panel->setType(Image::Type::Filled); }},
      {"image fill", [](Stage& s) { s.panel->setFillAmount(0.25f); }},
      {"label font size", [](Stage& s) { s.label->setFontSize(60); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    stage.framesUntilRest();
    c.change(stage);
    EXPECT_EQ(stage.frames(1), 1);
    EXPECT_LE(stage.framesUntilRest(), 2);
    if (c.repeatChanges) continue;
    c.change(stage);
    EXPECT_EQ(stage.frames(3), 0);
  }
}

TEST(FrameGate, AFreedNodeIsDrawnAway) {
  Stage stage;
  stage.framesUntilRest();
  stage.label->node()->destroy();
  EXPECT_EQ(stage.frames(1), 1);
  EXPECT_LE(stage.framesUntilRest(), 2);
}

// Things that run over time keep every frame drawn while they run, then let the scene rest.
TEST(FrameGate, TweensRoutinesAndAnimatorsKeepDrawingWhileTheyRun) {
  struct Case {
    const char* what;
    std::function<void(Stage&)> begin;
    int drawnFrames;  // of 60 frames (one second)
  };
  const Case cases[] = {
      {"a half-second move", [](Stage& s) { s.driver.tweens().localMove(*s.marker->node(), {3, 0, 0}, 0.5f); }, 30},
      {"a delayed call", [](Stage& s) { s.driver.tweens().delayedCall(0.5f, [] {}); }, 30},
      {"a routine every frame",
       [](Stage& s) {
         startRoutine(*s.panel, [](int frames) -> Routine {
           for (int i = 0; i < frames; ++i) co_await nextFrame();
         }(20));
       },
       20},
      {"a half-second animation", [](Stage& s) { s.badge->play("pop"); }, 30},
      {"a looping animation", [](Stage& s) { s.badge->play("pulse"); }, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    stage.framesUntilRest();
    c.begin(stage);
    EXPECT_NEAR(stage.frames(60), c.drawnFrames, 2);
    if (c.drawnFrames < 60) {
      EXPECT_EQ(stage.frames(30), 0);
    }
  }
}

TEST(FrameGate, ARoutineWaitingForTimeDrawsOnlyWhenItWakes) {
  Stage stage;
  stage.framesUntilRest();
  startRoutine(*stage.panel, [](Text* label) -> Routine {
    co_await waitSeconds(0.5f);
    label->setText("time is up");
  }(stage.label));
  EXPECT_LE(stage.frames(25), 1);  // the start itself may draw
  EXPECT_GE(stage.frames(10), 1);  // it woke and changed the label
  EXPECT_EQ(stage.label->text(), "time is up");
  EXPECT_EQ(stage.frames(30), 0);
}

}  // namespace
}  // namespace engine
