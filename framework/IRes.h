#pragma once
// IRes: the resource provider interface that every load by name goes through (FC.Res).
// A provider returns a new instance of a named template, a sprite of a sprite sheet, a single
// sprite, an audio clip or a text asset; a miss gives null. Nothing is ever released: loaded
// assets stay cached by the provider, and the instances getInstanceSync returns belong to the
// caller (they are new, unparented nodes of the live scene, placed as the template is).
//
// The five asynchronous forms are declared for completeness and are not implemented by either
// provider: they throw NotImplemented. Nothing in the game calls them.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class Node;
class Sprite;
class AudioClip;
class TextAsset;
}  // namespace engine

namespace FW {

class NotImplemented : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class IRes {
 public:
  virtual ~IRes() = default;

  virtual engine::Node* getInstanceSync(const std::string& name) = 0;
  virtual std::shared_ptr<engine::Sprite> getSpriteSync(const std::string& sheet, const std::string& name) = 0;
  virtual std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) = 0;
  virtual std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) = 0;
  virtual std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) = 0;

  virtual engine::Node* getInstance(const std::string& name) { throw NotImplemented("IRes.getInstance"); }
  virtual std::shared_ptr<engine::Sprite> getSprite(const std::string& sheet, const std::string& name) {
    throw NotImplemented("IRes.getSprite");
  }
  virtual std::shared_ptr<engine::Sprite> getAloneSprite(const std::string& name) {
    throw NotImplemented("IRes.getAloneSprite");
  }
  virtual std::shared_ptr<engine::AudioClip> getAudioClip(const std::string& name) {
    throw NotImplemented("IRes.getAudioClip");
  }
  virtual std::shared_ptr<engine::TextAsset> getTextAsset(const std::string& name) {
    throw NotImplemented("IRes.getTextAsset");
  }
};

}  // namespace FW
