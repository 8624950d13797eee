// Writes the fuzz target's seed corpus: record files of every kind, made by the
// record writer. Usage: record_fuzz_seeds DIR
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/NrbfWriter.h"
#include "tests/fuzz/FuzzRecords.h"

namespace {

template <class R>
void seed(const std::string& dir, const std::string& name, const R& record) {
  std::vector<std::uint8_t> bytes = hotfix::NrbfWriter::write(record);
  std::ofstream out(dir + "/" + name + ".dat", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

smap::SArchiveMapData level() {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  hotfix::GArchiveConfig config;
  seed(dir, "saved_default", config);
  for (int i = 1; i <= 5; ++i) config.lvidlist.add("lv1_" + std::to_string(i));
  config.lastlevel = "lv1_5";
  config.color = "#102030";
  seed(dir, "saved", config);

  hotfix::GArchiveBag bag;
  seed(dir, "bagdatas_empty", bag);
  for (int pack = 1; pack <= 3; ++pack) {
    hotfix::BagConfigData entry;
    entry.bagid = pack;
    for (int n = 1; n <= pack * 2; ++n) entry.idlist.add(n);
    entry.opencount = pack * 2;
    bag.baglist.add(entry);
  }
  seed(dir, "bagdatas", bag);

  hotfix::Game_Tili tili;
  seed(dir, "gametilidata_default", tili);
  tili.time = hotfix::TiliTime(2026, 12, 27, 15, 4, 5);
  tili.wxtltime = hotfix::TiliTime(2026, 12, 27, 0, 0, 1);
  seed(dir, "gametilidata", tili);

  hotfix::Game_AD ad;
  seed(dir, "gameaddata_empty", ad);
  ad.adidlist.add("lv1_3");
  ad.lvidlist.add("lv1_2");
  ad.lvidlist.add("lv1_3");
  ad.levelADCount = 1;
  seed(dir, "gameaddata", ad);

  seed(dir, "lv1_1", level());
  return 0;
}
