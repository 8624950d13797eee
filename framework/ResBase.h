#pragma once
// ResBase: the default resource provider, over the engine's built-in resources folder, loaded
// by path name. It is FC.Res until start-up installs the package-backed BundleRes. It caches
// templates only (the other kinds are asked of the folder each time), and a sprite is found by
// its own name alone: the sheet name is ignored.
//
// Template instances go into the live scene given at construction, or, without one, into the
// scene of the current loop; with neither there is nowhere to put them and the answer is null.
#include <map>
#include <memory>
#include <string>

#include "framework/IRes.h"

namespace engine {
class AssetPackage;
class Scene;
struct TemplateDesc;
}  // namespace engine

namespace FW {

class ResBase : public IRes {
 public:
  // Over BuiltinResources::shared(), unless another folder's package is given (tests).
  explicit ResBase(engine::Scene* liveScene = nullptr, engine::AssetPackage* folder = nullptr);

  engine::Node* getInstanceSync(const std::string& name) override;
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string& sheet, const std::string& name) override;
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override;
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) override;
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) override;

 private:
  engine::AssetPackage& folder();
  engine::Scene* targetScene() const;

  engine::Scene* scene_;
  engine::AssetPackage* folder_;
  std::map<std::string, std::shared_ptr<const engine::TemplateDesc>> templates;
};

}  // namespace FW
