// Writes the fuzz target's seed corpus: record files of every kind, made by the
// record writer, both fresh and at the largest size the game's packs give them:
// every level completed in "saved", "bagdatas" and "gameaddata", and the level
// records of the largest level picture and of the picture whose record is the
// largest, fresh and with every region but one completed and a number puzzle in
// play.
// Usage: record_fuzz_seeds DIR ASSET_DIR
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/NrbfWriter.h"
#include "puzzle/SLog.h"
#include "puzzle/SMapManage.h"
#include "puzzle/SPixelPicture.h"
#include "puzzle/SRandom.h"
#include "tests/fuzz/FuzzRecords.h"
#include "tools/pixelart/PngFile.h"

namespace {

// The game's cut parameters, with the board limits of the tall and the wide screen.
constexpr float kTolerance = 0.03f, kAlpha = 0.5f;
constexpr int kMinCell = 3, kMaxCell = 9, kMaxH = 14, kMinCount = 40;
constexpr int kScreenWidths[] = {9, 12};
// The board's generator arguments.
constexpr int kTileCount = 6, kMaxText = 16, kMinTextCount = 5, kMaxTextCount = 15, kRecount = 3;

template <class R>
std::size_t seed(const std::string& dir, const std::string& name, const R& record) {
  std::vector<std::uint8_t> bytes = hotfix::NrbfWriter::write(record);
  std::ofstream out(dir + "/" + name + ".dat", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes.size();
}

struct Pack {
  int id = 0;
  int count = 0;
};

std::vector<Pack> packsOf(const std::string& assetDir) {
  std::ifstream in(assetDir + "/texts/BagConfig.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  std::vector<Pack> packs;
  if (!doc.is_object() || !doc.contains("Bags")) return packs;
  auto number = [](const nlohmann::json& v) { return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>(); };
  for (const auto& bag : doc["Bags"]) packs.push_back({number(bag.at("id")), number(bag.at("count"))});
  return packs;
}

std::string levelName(const Pack& pack, int n) { return "lv" + std::to_string(pack.id) + "_" + std::to_string(n); }

// The level picture as the game hands it to the cut: rows from the bottom.
bool readPicture(const std::string& path, smap::SPixelPicture& picture) {
  std::string error;
  pixelart::PixelImage image = pixelart::PngFile::read(path, error);
  if (!error.empty()) return false;
  picture = smap::SPixelPicture(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      auto c = image.at(x, image.height() - 1 - y);
      picture.setPixel(x, y, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    }
  }
  return true;
}

// A small hand-made level record of two regions, one of them in play.
smap::SArchiveMapData smallLevel() {
  smap::SArchiveMapData data;
  data.am = std::make_shared<smap::SArchiveMap>();
  data.am->w = 6;
  data.am->h = 4;
  data.am->colors = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 0.5f, 1, 1}};
  for (int id = 1; id <= 2; ++id) {
    smap::SArchiveMapGroup group;
    group.id = id;
    group.x = (id - 1) * 3;
    group.w = 3;
    group.h = 2;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) group.tiles.emplace_back(x, y, id);
    }
    data.am->groups.push_back(group);
  }
  data.cglist = {1};
  data.finishcount = 6;
  data.allcount = 12;
  data.gamemap = std::make_shared<smap::SArchiveGameMap>();
  data.gamemap->id = 2;
  data.gamemap->x = 3;
  data.gamemap->w = 3;
  data.gamemap->h = 2;
  for (int i = 0; i < 6; ++i) data.gamemap->tiles.emplace_back(i % 3, i / 3, 2, i == 0 ? 6 : 0, 1);
  return data;
}

// The record of a level played up to its last region: every other region completed.
smap::SArchiveMapData playedToTheLastRegion(smap::SArchiveMap map) {
  smap::SArchiveMapData data = smap::SMapManage::CreateArchiveMapData(std::move(map));
  const std::vector<smap::SArchiveMapGroup>& groups = data.am->groups;
  std::size_t largest = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].tiles.size() > groups[largest].tiles.size()) largest = i;
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i == largest) continue;
    data.cglist.push_back(groups[i].id);
    data.finishcount += static_cast<int>(groups[i].tiles.size());
  }
  if (!groups.empty()) {
    const smap::SArchiveMapGroup& last = groups[largest];
    int q = static_cast<int>(last.tiles.size()) / kTileCount;
    int mincount = std::max(q + 1, kMinTextCount);
    int maxcount = std::min(static_cast<int>(static_cast<float>(q) * 1.5f), kMaxTextCount);
    data.gamemap = smap::SMapManage::CreateArchiveGameMap(last, mincount, maxcount, kMaxText, kRecount);
  }
  return data;
}

struct LevelCut {
  std::string name;
  smap::SArchiveMap map;
  std::size_t recordSize = 0;
  int pixels = 0;
};

// Of the cuts of every level picture on both screens, the one with the largest
// record and the one of the largest picture.
std::vector<LevelCut> largestCuts(const std::string& assetDir, const std::vector<Pack>& packs) {
  LevelCut largestRecord, largestPicture;
  smap::SRandom::seed(1);
  smap::SLog::setSink([](const std::string&) {});  // the cut's progress lines
  for (const Pack& pack : packs) {
    for (int n = 1; n <= pack.count; ++n) {
      smap::SPixelPicture picture;
      if (!readPicture(assetDir + "/sprites/" + levelName(pack, n) + ".png", picture)) continue;
      for (int width : kScreenWidths) {
        LevelCut cut{levelName(pack, n),
                     smap::SMapManage::CreateArchiveMap(picture, kTolerance, kAlpha, kMinCell, std::min(kMaxCell, width),
                                                        width, kMaxH, kMinCount),
                     0, picture.width() * picture.height()};
        cut.recordSize = hotfix::NrbfWriter::write(smap::SMapManage::CreateArchiveMapData(cut.map)).size();
        if (cut.pixels > largestPicture.pixels ||
            (cut.pixels == largestPicture.pixels && cut.recordSize > largestPicture.recordSize)) {
          largestPicture = cut;
        }
        if (cut.recordSize > largestRecord.recordSize) largestRecord = std::move(cut);
      }
    }
  }
  if (largestRecord.name.empty()) return {};
  if (largestPicture.name == largestRecord.name) return {largestRecord};
  return {largestRecord, largestPicture};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR ASSET_DIR\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::string assetDir = argv[2];
  std::vector<Pack> packs = packsOf(assetDir);
  if (packs.empty()) {
    std::fprintf(stderr, "%s: no packs in %s/texts/BagConfig.json\n", argv[0], assetDir.c_str());
    return 1;
  }

  hotfix::GArchiveConfig config;
  seed(dir, "saved_default", config);
  hotfix::GArchiveBag bag;
  seed(dir, "bagdatas_empty", bag);
  hotfix::Game_AD ad;
  seed(dir, "gameaddata_empty", ad);
  for (const Pack& pack : packs) {
    hotfix::BagConfigData entry;
    entry.bagid = pack.id;
    entry.buy = 2;
    entry.maxcount = pack.count;
    for (int n = 1; n <= pack.count; ++n) {
      entry.idlist.add(n);
      config.lvidlist.add(levelName(pack, n));
      ad.lvidlist.add(levelName(pack, n));
      if (n % 2 == 0) ad.adidlist.add(levelName(pack, n));
    }
    entry.opencount = pack.count;
    bag.baglist.add(entry);
  }
  config.lastlevel = config.lvidlist.back();
  config.color = "#102030";
  config.newplay = true;
  seed(dir, "saved", config);
  seed(dir, "bagdatas", bag);
  ad.tiliADCount = 40;
  ad.levelADCount = static_cast<std::uint32_t>(ad.adidlist.size());
  ad.tishiADCount = 7;
  ad.timeADCount = 3;
  seed(dir, "gameaddata", ad);

  hotfix::Game_Tili tili;
  seed(dir, "gametilidata_default", tili);
  tili.tili = 2;
  tili.time = hotfix::TiliTime(2026, 12, 27, 15, 4, 5);
  tili.wxtlcount = 4;
  tili.wxtltime = hotfix::TiliTime(2026, 12, 27, 0, 0, 1);
  seed(dir, "gametilidata", tili);

  seed(dir, "level_small", smallLevel());
  std::vector<LevelCut> cuts = largestCuts(assetDir, packs);
  if (cuts.empty()) {
    std::fprintf(stderr, "%s: no level picture could be read from %s/sprites\n", argv[0], assetDir.c_str());
    return 1;
  }
  for (const LevelCut& cut : cuts) {
    seed(dir, cut.name + "_fresh", smap::SMapManage::CreateArchiveMapData(cut.map));
    std::size_t size = seed(dir, cut.name, playedToTheLastRegion(cut.map));
    std::printf("level record of %s (%d pixels): %zu bytes\n", cut.name.c_str(), cut.pixels, size);
  }
  return 0;
}
