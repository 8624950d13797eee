#pragma once
// Test support for record files: fixture bytes, hex dumps for failure messages,
// and the three fixture records built in code.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_Tili.h"

namespace hotfix::testing {

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
  return fileBytes(std::filesystem::path(TILEPAINT_FIXTURE_DIR) / "records" / name);
}

// "offset: bytes" lines, sixteen bytes to a line, for readable mismatches.
inline std::string hexDump(const std::vector<std::uint8_t>& bytes) {
  std::ostringstream out;
  static const char* digits = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) out << (i ? "\n" : "") << i << ":";
    out << ' ' << digits[bytes[i] >> 4] << digits[bytes[i] & 15];
  }
  return out.str();
}

// bagdatas.dat: one pack, 12 levels, level 1 completed.
inline GArchiveBag fixtureBag() {
  BagConfigData entry;
  entry.bagid = 1;
  entry.buy = 2;
  entry.maxcount = 12;
  entry.opencount = 1;
  entry.idlist.add(1);
  GArchiveBag bag;
  bag.baglist.add(entry);
  return bag;
}

// saved_five.dat: defaults, tutorial done, five levels completed, the first of them last.
inline GArchiveConfig fixtureConfig() {
  GArchiveConfig config;
  config.newplay = true;
  for (int i = 1; i <= 5; ++i) config.lvidlist.add("lv1_" + std::to_string(i));
  config.lastlevel = "lv1_1";
  return config;
}

// gametilidata.dat.
inline Game_Tili fixtureTili() {
  Game_Tili tili;
  tili.tili = 2;
  tili.maxtili = 3;
  tili.time = TiliTime(2026, 12, 27, 15, 4, 5);
  tili.wxtlcount = 1;
  tili.wxtltime = TiliTime(2026, 12, 27, 0, 0, 1);
  tili.haswx = false;
  return tili;
}

}  // namespace hotfix::testing
