/*
 * Reads a level's colour and names from its bound images and counts the visible pixels of its
 * picture. Each operation binds first and then fetches images through image(), which turns a
 * missing one into an AuthoringError naming the level node.
 */
#include "tools/section/EditLevelNode.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "framework/FC.h"
#include "tools/section/AuthoringError.h"

namespace hotfix {

void EditLevelNode::declareBindings(FW::BindTable& t) {
  t.component("ImageFrame", ImageFrame);
  t.component("ImageBack", ImageBack);
  t.component("ImageIcon", ImageIcon);
}

// ImageFrame stands for all three: once it is set, the other two are not looked up again even if
// they are unset.
void EditLevelNode::bindimages() {
  if (!ImageFrame) FW::FC::UIFormat(*this, node());
}

engine::Image& EditLevelNode::image(const engine::Handle<engine::Image>& member, const char* name) const {
  if (!member) throw AuthoringError("level node \"" + node()->name() + "\" has no image " + name);
  return *member;
}

// All checks come before the first assignment, so a throw leaves the three fields as they were.
void EditLevelNode::initdata() {
  bindimages();
  engine::Image& back = image(ImageBack, "ImageBack");
  engine::Image& icon = image(ImageIcon, "ImageIcon");
  if (!back.sprite()) throw AuthoringError("level node \"" + node()->name() + "\": ImageBack has no sprite");
  if (!icon.sprite()) throw AuthoringError("level node \"" + node()->name() + "\": ImageIcon has no sprite");
  backcolor = back.color();
  backname = back.sprite()->name();
  resname = icon.sprite()->name();
}

// Only binds; w and h keep their values.
void EditLevelNode::resize() { bindimages(); }

// A missing image throws, an image without a sprite gives nullopt, and a sprite without a texture
// logs and returns 0.
std::optional<int> EditLevelNode::pcount() {
  bindimages();
  const auto& sprite = image(ImageIcon, "ImageIcon").sprite();
  if (!sprite) return std::nullopt;
  int count = 0;
  if (const auto& texture = sprite->texture()) {
    for (int y = 0; y < texture->height(); ++y) {
      for (int x = 0; x < texture->width(); ++x) {
        if (texture->getPixel(x, y).a > 0.1f) ++count;
      }
    }
  }
  engine::Log::info(sprite->name() + ":" + std::to_string(count));
  return count;
}

}  // namespace hotfix
