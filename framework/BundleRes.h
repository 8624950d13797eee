#pragma once
// BundleRes: the resource provider over the asset package that start-up opens; it serves the
// game for the rest of the run. Each kind has its own cache, filled by successful loads only
// (a miss is asked of the package again next time), except sprite sheets: a sheet's sprite list
// is cached as soon as it is read, even when empty, so a sprite missing from a sheet is a quick
// null. A sheet the package does not hold at all is not cached and gives null.
//
// Templates are instantiated into the live scene the provider was made for; every request gives
// a new, unparented copy placed as the template is.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/IRes.h"

namespace engine {
class AssetPackage;
class Scene;
struct TemplateDesc;
}  // namespace engine

namespace FW {

class BundleRes : public IRes {
 public:
  BundleRes(std::shared_ptr<engine::AssetPackage> package, engine::Scene& liveScene);

  engine::Node* getInstanceSync(const std::string& name) override;
  // The first sprite of that name in the sheet, in the sheet's order.
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string& sheet, const std::string& name) override;
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override;
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) override;
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) override;

 private:
  std::shared_ptr<engine::AssetPackage> package_;
  engine::Scene& scene_;
  std::map<std::string, std::shared_ptr<const engine::TemplateDesc>> templates;
  std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>> sprites;
  std::map<std::string, std::shared_ptr<engine::Sprite>> alonesprite;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> audioclips;
  std::map<std::string, std::shared_ptr<engine::TextAsset>> textassets;
};

}  // namespace FW
