/*
 * Serves assets by name from one package, looking in a cache per kind before asking the package.
 * Without a package every request gives null. Templates differ from the rest: the cached
 * description only shows that the name exists, and the package then builds a new node in the scene
 * on each call.
 */
#include "framework/BundleRes.h"

#include "engine/assets/AssetPackage.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"

namespace FW {
namespace {

// The cached asset of that name, or the package's answer, cached when there is one.
template <class T, class Load>
std::shared_ptr<T> cachedOrLoaded(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& name,
                                  Load&& load) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<T> asset = load();
  // Storing a null would make the miss permanent, since the lookup above returns whatever entry it
  // finds.
  if (asset) cache[name] = asset;
  return asset;
}

}  // namespace

BundleRes::BundleRes(std::shared_ptr<engine::AssetPackage> package, engine::Scene& liveScene)
    : package_(std::move(package)), scene_(liveScene) {}

engine::Node* BundleRes::getInstanceSync(const std::string& name) {
  if (!package_) return nullptr;
  // The description itself is not passed on; instantiate works from the name.
  auto desc = cachedOrLoaded(templates, name, [&] { return package_->loadTemplate(name); });
  return desc ? package_->instantiate(name, scene_) : nullptr;
}

std::shared_ptr<engine::Sprite> BundleRes::getSpriteSync(const std::string& sheet, const std::string& name) {
  if (!package_) return nullptr;
  auto it = sprites.find(sheet);
  if (it == sprites.end()) {
    std::shared_ptr<engine::SpriteSheet> loaded = package_->loadSheet(sheet);
    if (!loaded) return nullptr;
    // The whole list is stored under the sheet name, so later requests for other sprites of this
    // sheet skip the package.
    it = sprites.emplace(sheet, loaded->sprites()).first;
  }
  for (const auto& sprite : it->second) {
    // Null entries in the list are skipped.
    if (sprite && sprite->name() == name) return sprite;
  }
  return nullptr;
}

std::shared_ptr<engine::Sprite> BundleRes::getAloneSpriteSync(const std::string& name) {
  if (!package_) return nullptr;
  return cachedOrLoaded(alonesprite, name, [&] { return package_->loadSprite(name); });
}

std::shared_ptr<engine::AudioClip> BundleRes::getAudioClipSync(const std::string& name) {
  if (!package_) return nullptr;
  return cachedOrLoaded(audioclips, name, [&] { return package_->loadClip(name); });
}

std::shared_ptr<engine::TextAsset> BundleRes::getTextAssetSync(const std::string& name) {
  if (!package_) return nullptr;
  return cachedOrLoaded(textassets, name, [&] { return package_->loadText(name); });
}

}  // namespace FW
