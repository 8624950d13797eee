#include "game/data/NrbfWriter.h"

#include <gtest/gtest.h>

#include "game/data/Game_AD.h"
#include "tests/game/data/RecordBytes.h"

namespace hotfix {
namespace {

using testing::fixtureBytes;
using testing::hexDump;

template <class R>
void expectBytes(const R& record, const std::vector<std::uint8_t>& expected) {
  std::vector<std::uint8_t> written = NrbfWriter::write(record);
  EXPECT_EQ(written, expected) << "written:\n" << hexDump(written) << "\nexpected:\n" << hexDump(expected);
}

TEST(NrbfWriter, ReproducesTheStandardWritersFilesByteForByte) {
  expectBytes(testing::fixtureBag(), fixtureBytes("bagdatas.dat"));
  expectBytes(testing::fixtureConfig(), fixtureBytes("saved_five.dat"));
  expectBytes(testing::fixtureTili(), fixtureBytes("gametilidata.dat"));
}

bool contains(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& pattern) {
  return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
}

TEST(NrbfWriter, DescribesEachClassOnceAndPointsLaterObjectsAtIt) {
  GArchiveBag bag = testing::fixtureBag();
  BagConfigData second;
  second.bagid = 2;
  second.idlist.add(5);
  bag.baglist.add(second);
  std::vector<std::uint8_t> bytes = NrbfWriter::write(bag);
  // Ids: root 1, library 2, list 3, its array 4, the entries 5 and 6, their
  // int lists 7 and 8. The second entry is a ClassWithId of the first, and its
  // list of int a ClassWithId of the first list of int.
  EXPECT_TRUE(contains(bytes, {0x01, 6, 0, 0, 0, 5, 0, 0, 0})) << hexDump(bytes);
  EXPECT_TRUE(contains(bytes, {0x01, 8, 0, 0, 0, 7, 0, 0, 0})) << hexDump(bytes);
  // The pack list's array of four: two references and a null run of two.
  EXPECT_TRUE(contains(bytes, {0x09, 5, 0, 0, 0, 0x09, 6, 0, 0, 0, 0x0d, 2})) << hexDump(bytes);
}

TEST(NrbfWriter, StoresListCapacityAsTheArrayLength) {
  struct Case {
    int additions;
    std::int32_t capacity;
  };
  for (Case c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}}) {
    SCOPED_TRACE(c.additions);
    BagConfigData entry;
    for (int i = 1; i <= c.additions; ++i) entry.idlist.add(i);
    GArchiveBag bag;
    bag.baglist.add(entry);
    std::vector<std::uint8_t> bytes = NrbfWriter::write(bag);
    // The int array record: kind 15, id 7, length = capacity, Int32, the values, then zeros.
    std::vector<std::uint8_t> array = {0x0f, 7, 0, 0, 0, static_cast<std::uint8_t>(c.capacity), 0, 0, 0, 8};
    for (std::int32_t i = 1; i <= c.capacity; ++i) {
      std::uint8_t value = i <= c.additions ? static_cast<std::uint8_t>(i) : 0;
      array.insert(array.end(), {value, 0, 0, 0});
    }
    array.push_back(0x0b);
    ASSERT_GE(bytes.size(), array.size());
    EXPECT_TRUE(std::equal(array.begin(), array.end(), bytes.end() - static_cast<std::ptrdiff_t>(array.size())))
        << hexDump(bytes);
  }
}

TEST(NrbfWriter, NeverAddedListsOfOneTypeShareOneEmptyArray) {
  std::vector<std::uint8_t> bytes = NrbfWriter::write(Game_AD{});
  // After the first list (object 3, full class record): the second list as a
  // ClassWithId referencing the same array 5, then that zero-length array.
  std::vector<std::uint8_t> tail = {0x01, 4, 0, 0, 0, 3, 0, 0, 0,  // list 4, class of list 3
                                    0x09, 5, 0, 0, 0,              // _items -> 5
                                    0, 0, 0, 0, 0, 0, 0, 0,        // _size 0, _version 0
                                    0x11, 5, 0, 0, 0, 0, 0, 0, 0,  // string array 5, length 0
                                    0x0b};
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())))
      << hexDump(bytes);
  EXPECT_TRUE(contains(bytes, {0x09, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 4})) << "list 3 points at array 5";

  // Once a list is added to, it has an array of its own.
  Game_AD ad;
  ad.lvidlist.add("lv1_2");
  std::vector<std::uint8_t> own = NrbfWriter::write(ad);
  EXPECT_TRUE(contains(own, {0x11, 5, 0, 0, 0, 0, 0, 0, 0})) << hexDump(own);
  EXPECT_TRUE(contains(own, {0x11, 6, 0, 0, 0, 4, 0, 0, 0, 0x06, 7, 0, 0, 0, 5, 'l', 'v', '1', '_', '2', 0x0d, 3}))
      << hexDump(own);
}

TEST(NrbfWriter, WritesARepeatedStringOnceAndReferencesItAfter) {
  // A first completion makes lastlevel the very string it appends to lvidlist.
  GArchiveConfig config;
  config.lvidlist.add("lv3_1");
  config.lvidlist.add("lv3_2");
  config.lastlevel = "lv3_2";
  std::vector<std::uint8_t> bytes = NrbfWriter::write(config);
  // color is string 3, lastlevel string 4, the list 5 and its array 6: "lv3_1"
  // is new there (7), "lv3_2" a reference to lastlevel.
  EXPECT_TRUE(contains(bytes, {0x11, 6, 0, 0, 0, 4, 0, 0, 0, 0x06, 7, 0, 0, 0, 5, 'l', 'v', '3', '_', '1',  //
                               0x09, 4, 0, 0, 0, 0x0d, 2}))
      << hexDump(bytes);
}

// Equal texts that the game holds as two strings are two string objects on disk,
// as a standard writer stores them: each is written in place, none referenced.
TEST(NrbfWriter, WritesEqualTextsOfSeparateFieldsAsSeparateStrings) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string text;
  };
  // A level unlocked by an advert and later opened by completing the level before it.
  Game_AD ad;
  ad.adidlist.add("lv1_3");
  ad.lvidlist.add("lv1_3");
  // A background colour text that happens to equal a completed level's name.
  GArchiveConfig config;
  config.color = "lv1_1";
  config.lvidlist.add("lv1_1");
  config.lastlevel = "lv1_1";
  for (const Case& c : {Case{"level in both advert lists", NrbfWriter::write(ad), "lv1_3"},
                        Case{"colour equal to a level name", NrbfWriter::write(config), "lv1_1"}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> inPlace = {0x06};
    std::vector<std::uint8_t> text = {static_cast<std::uint8_t>(c.text.size())};
    text.insert(text.end(), c.text.begin(), c.text.end());
    std::size_t written = 0;
    for (auto at = c.bytes.begin(); (at = std::search(at, c.bytes.end(), text.begin(), text.end())) != c.bytes.end(); ++at) {
      ++written;
      ASSERT_GE(at - c.bytes.begin(), 5);
      EXPECT_EQ(*(at - 5), 0x06) << "every copy is a string record of its own\n" << hexDump(c.bytes);
    }
    EXPECT_EQ(written, 2u) << hexDump(c.bytes);
  }
  // The advert record in full after its two lists: arrays 5 and 6, strings 7 and 8.
  std::vector<std::uint8_t> tail = {0x11, 5, 0, 0, 0, 4, 0, 0, 0, 0x06, 7, 0, 0, 0, 5, 'l', 'v', '1', '_', '3', 0x0d, 3,
                                    0x11, 6, 0, 0, 0, 4, 0, 0, 0, 0x06, 8, 0, 0, 0, 5, 'l', 'v', '1', '_', '3', 0x0d, 3,
                                    0x0b};
  std::vector<std::uint8_t> adBytes = NrbfWriter::write(ad);
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), adBytes.end() - static_cast<std::ptrdiff_t>(tail.size())))
      << hexDump(adBytes);
}

}  // namespace
}  // namespace hotfix
