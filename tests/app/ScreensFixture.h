/*
 * Gives each test a clean set of views and sounds built from templates in memory instead of the
 * asset package. SetUp swaps the global resource provider for a fake, fills it with the two
 * templates and then starts the view and sound systems on a new root node. TearDown clears both
 * systems before putting the old provider back.
 */
#pragma once
// A small UI set-up for tests of the first views: a fresh view registry over a test UI root,
// an in-memory provider with stand-ins for the "ViewLoading" and "ViewHome" templates (their
// bound nodes only), a temporary data directory and the silent audio backend.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "tests/common/FakeRes.h"

namespace apptest {

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    FW::FView::reset();
    FW::FSound::reset();
    hotfix::GArchive::config = {};
    auto fake = std::make_unique<fwtest::FakeRes>(driver.scene());
    // The raw pointer is taken before ownership moves to the global provider, because the template
    // builders still need the fake's own type.
    res = fake.get();
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::move(fake);
    buildLoadingTemplate();
    buildHomeTemplate();
    uiRoot = driver.scene().createNode("UIRoot");
    FW::FView::init(uiRoot, 1500, 3000);
    FW::FSound::init(uiRoot);
  }
  void TearDown() override {
    // The global provider is replaced here, while the driver and its scene are still alive,
    // because the fake was built over that scene.
    FW::FView::reset();
    FW::FSound::reset();
    FW::FC::Res = std::move(previousRes);
  }

  // Creates a named node with a rectangle under the parent, in the parent's scene.
  engine::Node* child(engine::Node* parent, const char* name) {
    engine::Node* n = parent->scene().createNode(name, parent);
    n->addComponent<engine::RectTransform>();
    return n;
  }
  void buildLoadingTemplate() {
    engine::Node* root = res->addTemplate("ViewLoading");
    root->addComponent<engine::RectTransform>();
    child(root, "Textmsg")->addComponent<engine::Text>()->setText("Loading");
  }
  void buildHomeTemplate() {
    engine::Node* root = res->addTemplate("ViewHome");
    root->addComponent<engine::RectTransform>();
    for (const char* b : {"Button1", "Button2", "Button3"}) child(root, b)->addComponent<engine::Button>();
    engine::Node* frame = child(root, "lastlevel");
    child(frame, "ImageFrame")->addComponent<engine::Image>();
    child(frame, "ImageIcon")->addComponent<engine::Image>();
    child(root, "ImageBack")->addComponent<engine::Image>();
    child(root, "Textmsg")->addComponent<engine::Text>();
  }

  engine::TestDriver driver;
  engine::TemporaryDataDir dataDir;
  engine::Node* uiRoot = nullptr;
  // Borrowed: the global provider owns the fake, so this is valid only until TearDown.
  fwtest::FakeRes* res = nullptr;
  std::unique_ptr<FW::IRes> previousRes;
};

}  // namespace apptest
