#pragma once
// An in-memory resource provider for tests above the engine: templates are node trees built in
// a template store, instantiated into the test's live scene. It counts every lookup, so tests
// can tell a cached answer from a fresh one. Clips are silent clips of a chosen length, single
// sprites blank pictures of a chosen size, texts the strings given; sheets always miss.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/IRes.h"

namespace fwtest {

class FakeRes : public FW::IRes {
 public:
  explicit FakeRes(engine::Scene& live) : live_(live) {}

  // A new template root of that name; build its children on the returned node.
  engine::Node* addTemplate(const std::string& name) {
    engine::Node* root = store_.createNode(name);
    templates_[name] = root;
    return root;
  }

  engine::Node* getInstanceSync(const std::string& name) override {
    ++lookups[name];
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : live_.instantiate(*it->second);
  }
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string&, const std::string&) override { return nullptr; }
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override {
    ++lookups[name];
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
  }
  void addSprite(const std::string& name, int width, int height) {
    sprites_[name] = engine::Sprite::whole(std::make_shared<engine::Texture>(width, height, name));
  }
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) override {
    ++lookups[name];
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
  }
  void addClip(const std::string& name, float seconds) { clips_[name] = engine::AudioClip::silent(name, seconds); }
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) override {
    ++lookups[name];
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : it->second;
  }
  void addText(const std::string& name, std::string text) {
    texts_[name] = std::make_shared<engine::TextAsset>(name, std::move(text));
  }

  std::map<std::string, int> lookups;

 private:
  engine::Scene& live_;
  engine::Scene store_{engine::Scene::Role::Templates};
  std::map<std::string, engine::Node*> templates_;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<engine::TextAsset>> texts_;
};

}  // namespace fwtest
