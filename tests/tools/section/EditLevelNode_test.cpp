// The picture pixel count of a level node.
#include "tools/section/EditLevelNode.h"

#include <gtest/gtest.h>

#include "engine/gfx/Texture.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

class LevelPixelCount : public ::testing::Test {
 protected:
  LevelPixelCount() {
    engine::Node* root = scene.createNode("level");
    level = root->addComponent<hotfix::EditLevelNode>();
    // The node under test finds its pictures among children with these names, so the fixture
    // builds all three, each with an image that has no sprite yet.
    for (const char* name : {"ImageFrame", "ImageBack", "ImageIcon"}) {
      engine::Node* child = scene.createNode(name, root);
      child->addComponent<engine::RectTransform>();
      child->addComponent<engine::Image>();
    }
  }
  engine::Image* icon() { return scene.find("ImageIcon")->getComponent<engine::Image>(); }

  engine::Scene scene;
  hotfix::EditLevelNode* level = nullptr;
};

TEST_F(LevelPixelCount, CountsPixelsAboveAlphaOneTenthOverTheWholeTexture) {
  // 20 x 10 pixels cycling through the alpha bytes 0, 25 (0.098), 26 (0.102), 128 and 255:
  // three of every five are above 0.1, so 120 of the 200 pixels count.
  auto texture = std::make_shared<engine::Texture>(20, 10, "pic");
  // Bytes 25 and 26 lie on either side of the 0.1 limit. A row of 20 pixels holds the cycle of
  // five exactly four times, so each row adds 12.
  const float alphas[] = {0, 25 / 255.0f, 26 / 255.0f, 128 / 255.0f, 1};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) texture->setPixel(x, y, engine::Color{1, 0, 0, alphas[(x + y * 20) % 5]});
  }
  icon()->setSprite(engine::Sprite::whole(texture, 100, "lvtest"));
  engine::LogCapture log;
  EXPECT_EQ(level->pcount(), 120);
  // The count is also logged, after the sprite's name and a colon.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"lvtest:120"});
}

TEST_F(LevelPixelCount, APictureImageWithoutSpriteCountsNothing) {
  engine::LogCapture log;
  // No sprite gives an empty result rather than a count of zero, and no log line is written.
  EXPECT_EQ(level->pcount(), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
