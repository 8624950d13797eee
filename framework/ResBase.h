#pragma once
// ResBase: the default resource provider, over the engine's built-in resources folder.
// It caches templates only; the other loads go to the folder each time.
#include "framework/IRes.h"

namespace FW {

class ResBase : public IRes {
 public:
  engine::Node* getInstanceSync(const std::string& name) override;
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string& sheet, const std::string& name) override;
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override;
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) override;
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) override;
};

}  // namespace FW
