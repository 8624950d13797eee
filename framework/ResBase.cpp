#include "framework/ResBase.h"

namespace FW {

engine::Node* ResBase::getInstanceSync(const std::string& name) { return nullptr; }
std::shared_ptr<engine::Sprite> ResBase::getSpriteSync(const std::string& sheet, const std::string& name) {
  return nullptr;
}
std::shared_ptr<engine::Sprite> ResBase::getAloneSpriteSync(const std::string& name) { return nullptr; }
std::shared_ptr<engine::AudioClip> ResBase::getAudioClipSync(const std::string& name) { return nullptr; }
std::shared_ptr<engine::TextAsset> ResBase::getTextAssetSync(const std::string& name) { return nullptr; }

}  // namespace FW
