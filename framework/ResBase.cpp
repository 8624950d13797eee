/*
 * Answers each load by name from one folder package and puts template instances into a scene. The
 * folder and the scene are both looked up on each request, so a provider built before any loop
 * exists starts making instances once there is one.
 */
#include "framework/ResBase.h"

#include "engine/assets/AssetPackage.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/loop/Loop.h"

namespace FW {

ResBase::ResBase(engine::Scene* liveScene, engine::AssetPackage* folder) : scene_(liveScene), folder_(folder) {}

engine::AssetPackage& ResBase::folder() { return folder_ ? *folder_ : engine::BuiltinResources::shared().package(); }

engine::Scene* ResBase::targetScene() const {
  if (scene_) return scene_;
  engine::Loop* loop = engine::Loop::current();
  return loop ? &loop->scene() : nullptr;
}

engine::Node* ResBase::getInstanceSync(const std::string& name) {
  engine::Scene* scene = targetScene();
  // Checked first, so without a scene no template is loaded.
  if (!scene) return nullptr;
  auto it = templates.find(name);
  if (it == templates.end()) {
    std::shared_ptr<const engine::TemplateDesc> desc = folder().loadTemplate(name);
    // A miss is not cached, so the next request asks the folder again.
    if (!desc) return nullptr;
    templates.emplace(name, std::move(desc));
  }
  // Instantiation goes by name; the map entry only spares the repeated loadTemplate and keeps the
  // description alive.
  return folder().instantiate(name, *scene);
}

std::shared_ptr<engine::Sprite> ResBase::getSpriteSync(const std::string& sheet, const std::string& name) {
  return folder().loadSprite(name);
}

std::shared_ptr<engine::Sprite> ResBase::getAloneSpriteSync(const std::string& name) { return folder().loadSprite(name); }

std::shared_ptr<engine::AudioClip> ResBase::getAudioClipSync(const std::string& name) { return folder().loadClip(name); }

std::shared_ptr<engine::TextAsset> ResBase::getTextAssetSync(const std::string& name) {
  return folder().loadText(name);
}

}  // namespace FW
