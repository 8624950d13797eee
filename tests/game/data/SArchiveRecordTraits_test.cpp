/*
 * Checks how the record classes map to stored binary data. The first test reads each class's
 * schema and compares its member names and order; the second builds a level through the puzzle
 * code, writes it, reads it back and compares the two. Flattener turns a record into a list of
 * strings by the same describe calls the traits offer, so records can be compared without equality
 * operators of their own.
 */
#include "game/data/SArchiveRecordTraits.h"

#include <gtest/gtest.h>

#include "game/data/ClassSchema.h"
#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_AD.h"
#include "game/data/Game_Tili.h"
#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "puzzle/SMapManage.h"
#include "puzzle/SPixelPicture.h"
#include "puzzle/SRandom.h"

namespace hotfix {
namespace {

using Names = std::vector<std::string>;

template <class R>
Names memberNames() {
  // The schema comes from the type alone, so no record has to be built to ask for its names.
  return nrbf::recordSchema<R>().memberNames;
}

TEST(RecordClasses, StoreTheirMembersUnderTheseNamesInThisOrder) {
  EXPECT_EQ(memberNames<GArchiveConfig>(),
            (Names{"sound1", "sound2", "window", "color", "indexlv", "lastlevel", "newplay", "lvidlist"}));
  EXPECT_EQ(memberNames<GArchiveBag>(), (Names{"baglist"}));
  EXPECT_EQ(memberNames<BagConfigData>(), (Names{"bagid", "buy", "maxcount", "opencount", "idlist"}));
  EXPECT_EQ(memberNames<Game_Tili>(), (Names{"tili", "maxtili", "time", "wxtlcount", "wxtltime", "haswx"}));
  EXPECT_EQ(memberNames<Game_AD>(), (Names{"adidlist", "lvidlist", "tiliADCount", "levelADCount", "tishiADCount",
                                           "timeADCount"}));
  EXPECT_EQ(memberNames<smap::SArchiveMapData>(), (Names{"am", "cglist", "finishcount", "allcount", "gamemap"}));
  EXPECT_EQ(memberNames<smap::SArchiveMap>(), (Names{"w", "h", "colors", "groups"}));
  EXPECT_EQ(memberNames<smap::SArchiveColor>(), (Names{"r", "g", "b", "a"}));
  EXPECT_EQ(memberNames<smap::SArchiveMapGroup>(), (Names{"id", "x", "y", "w", "h", "tiles"}));
  EXPECT_EQ(memberNames<smap::SArchiveMapTile>(), (Names{"x", "y", "color"}));
  EXPECT_EQ(memberNames<smap::SArchiveGameMap>(), (Names{"id", "x", "y", "w", "h", "tiles"}));
  EXPECT_EQ(memberNames<smap::SArchiveGameMapTile>(), (Names{"x", "y", "color", "text", "tips"}));
  // Index 2 is colors. A list member is stored under the full generic name with its element class
  // inside, so renaming the element class changes this text as well.
  EXPECT_EQ(nrbf::recordSchema<smap::SArchiveMap>().memberTypes[2].className,
            "System.Collections.Generic.List`1[[smap.SArchiveColor, hotfix, Version=0.0.0.0, Culture=neutral, "
            "PublicKeyToken=null]]");
}

// Every stored value of a record, flattened in stored order, for comparisons.
struct Flattener {
  // A reference, because describe calls come back into the same Flattener for nested records and
  // have to append to the one list.
  std::vector<std::string>& out;
  void operator()(std::string_view name, const int& v) { out.push_back(std::string(name) + "=" + std::to_string(v)); }
  void operator()(std::string_view name, const float& v) { out.push_back(std::string(name) + "=" + std::to_string(v)); }
  template <class R>
  void operator()(std::string_view name, const std::shared_ptr<R>& v) {
    // An empty pointer leaves one entry such as "amnull". A set one leaves "am{", its members,
    // then "}", so null and an empty record differ.
    out.push_back(std::string(name) + (v ? "{" : "null"));
    if (v) RecordTraits<R>::describe(*this, *v), out.push_back("}");
  }
  template <class E>
  void operator()(std::string_view name, const std::vector<E>& v) {
    // The size goes in first, so a cglist holding 1 becomes "cglist[1" and "1", and a longer list
    // can't pass for a shorter one.
    out.push_back(std::string(name) + "[" + std::to_string(v.size()));
    for (const E& e : v) {
      // Plain ints have no members to describe, so they are written directly; other elements go
      // through their traits.
      if constexpr (std::is_same_v<E, int>) {
        out.push_back(std::to_string(e));
      } else {
        RecordTraits<E>::describe(*this, e);
      }
    }
  }
};

std::vector<std::string> flatten(const smap::SArchiveMapData& data) {
  std::vector<std::string> out;
  Flattener f{out};
  RecordTraits<smap::SArchiveMapData>::describe(f, data);
  return out;
}

// A small two-colour picture: a red square and a blue bar on transparent ground.
smap::SArchiveMapData builtLevel() {
  // A fixed seed keeps the random choices in map building the same from run to run.
  smap::SRandom::seed(7);
  const int w = 12, h = 10;
  std::vector<smap::SColor> pixels(w * h);
  for (int y = 1; y < 9; ++y) {
    // Columns 1 to 5 are red and 6 to 10 blue, in rows 1 to 8, which leaves a one-pixel
    // transparent border in the 12 x 10 picture.
    for (int x = 1; x < 11; ++x) pixels[y * w + x] = x < 6 ? smap::SColor{1, 0, 0, 1} : smap::SColor{0, 0, 1, 1};
  }
  smap::SPixelPicture picture(w, h, pixels);
  smap::SArchiveMapData data =
      smap::SMapManage::CreateArchiveMapData(smap::SMapManage::CreateArchiveMap(picture, 0.03f, 0.5f, 3, 9, 9, 14, 40));
  // The ASSERT macros return without a value and can't be used in a function that returns a
  // record, hence EXPECT.
  EXPECT_FALSE(data.am->groups.empty());
  data.gamemap = smap::SMapManage::CreateArchiveGameMap(data.am->groups[0], 5, 15, 16, 3);
  return data;
}

TEST(RecordClasses, ALevelRecordRoundTrips) {
  smap::SArchiveMapData level = builtLevel();
  ASSERT_TRUE(level.gamemap);
  level.cglist.push_back(1);
  level.finishcount = static_cast<int>(level.am->groups[0].tiles.size());
  std::vector<std::uint8_t> bytes = NrbfWriter::write(level);
  NrbfResult<smap::SArchiveMapData> back = NrbfReader::read<smap::SArchiveMapData>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(flatten(*back.record), flatten(level));
  // Writing the record just read must give the same bytes, which also covers what flattening
  // leaves out, such as class names.
  EXPECT_EQ(NrbfWriter::write(*back.record), bytes);

  // No puzzle in play, no map: both are nulls on disk.
  smap::SArchiveMapData empty;
  NrbfResult<smap::SArchiveMapData> emptyBack = NrbfReader::read<smap::SArchiveMapData>(NrbfWriter::write(empty));
  ASSERT_TRUE(emptyBack) << emptyBack.error;
  EXPECT_FALSE(emptyBack.record->am);
  EXPECT_FALSE(emptyBack.record->gamemap);
}

}  // namespace
}  // namespace hotfix
