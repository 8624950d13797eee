/*
 * PlayAD only reports an outcome and changes no record; counting the advert is a separate call to
 * AddLockADCount. That method and openLevels change `ad` in memory and then write the whole
 * record, while getOpenType answers from memory alone. A stored record replaces `ad` whole in
 * read(), so read() has to run before any change that is to be kept.
 */
#include "game/data/Game_ADManage.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/GArchive.h"
#include "game/data/Saturating.h"
#include "sdk/MarvekSDKManager.h"

namespace hotfix {
namespace {

// The SDK bridge's advert call, or nothing when the start scene has no bridge.
Game_ADManage::SdkPlayAD bridgePlayAD() {
  sdk::MarvekSDKManager* bridge = sdk::MarvekSDKManager::instance;
  if (!bridge) return nullptr;
  return [bridge](const std::string& position, Game_ADManage::Callback done) {
    bridge->PlayAD(position, std::move(done));
  };
}

}  // namespace

void Game_ADManage::read() {
  if (std::optional<Game_AD> stored = GArchive::read<Game_AD>(std::string(ADFileName))) ad = std::move(*stored);
}

bool Game_ADManage::save() { return GArchive::save(ad, std::string(ADFileName)); }

void Game_ADManage::PlayAD(Game_AD_Type type, Callback callback) {
  if (!engine::Platform::isAndroid()) {
    if (callback) callback(true);
    return;
  }
  const SdkPlayAD play = sdkPlayAD ? sdkPlayAD : bridgePlayAD();
  if (!play) {
    // Without a bridge no advert can be shown, so none can be rewarded.
    engine::Log::error("PlayAD: no SDK bridge is installed; the advert \"" + getADTypeName(type) + "\" ends unrewarded");
    if (callback) callback(false);
    return;
  }
  // The lambda holds its own copy of the callback, so the answer may arrive after PlayAD has
  // returned.
  play(getADTypeName(type), [callback](bool rewarded) {
    if (callback) callback(rewarded);
  });
}

std::string Game_ADManage::getADTypeName(Game_AD_Type type) {
  switch (type) {
    case Game_AD_Type::tili: return "无限体力";
    case Game_AD_Type::level: return "开启关卡";
    case Game_AD_Type::tishi: return "显示提示";
    case Game_AD_Type::time: return "增加时间";
  }
  return "AD";
}

void Game_ADManage::AddLockADCount(Game_AD_Type type, const std::string& levelid) {
  switch (type) {
    case Game_AD_Type::tili:
      ad.tiliADCount = saturatingAdd(ad.tiliADCount, 1);
      break;
    case Game_AD_Type::level:
      ad.levelADCount = saturatingAdd(ad.levelADCount, 1);
      // A second advert for the same level raises levelADCount from 1 to 2 but leaves its single
      // entry in adidlist.
      if (!ad.adidlist.contains(levelid)) ad.adidlist.add(levelid);
      break;
    case Game_AD_Type::tishi:
      ad.tishiADCount = saturatingAdd(ad.tishiADCount, 1);
      break;
    case Game_AD_Type::time:
      ad.timeADCount = saturatingAdd(ad.timeADCount, 1);
      break;
  }
  save();
}

bool Game_ADManage::OpenLvid(const std::string& levelid) { return openLevels({levelid}); }

bool Game_ADManage::openLevels(const std::vector<std::string>& levelids) {
  // The copy is taken before the first addition, so one failed write undoes the whole batch.
  const Game_AD before = ad;
  bool added = false;
  for (const std::string& levelid : levelids) {
    // The check sees ids added earlier in this loop, so {"a", "a"} adds one entry.
    if (ad.lvidlist.contains(levelid)) continue;
    ad.lvidlist.add(levelid);
    added = true;
  }
  if (!added) return true;
  if (save()) return true;
  ad = before;
  return false;
}

std::int32_t Game_ADManage::getOpenType(const std::string& levelid) {
  // Completion is tested first: a level on both lists answers 1.
  if (ad.lvidlist.contains(levelid)) return 1;
  if (ad.adidlist.contains(levelid)) return 2;
  return 0;
}

}  // namespace hotfix
