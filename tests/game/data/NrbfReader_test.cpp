#include "game/data/NrbfReader.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_AD.h"
#include "game/data/Game_Tili.h"
#include "game/data/NrbfWriter.h"
#include "tests/game/data/AllocationMeter.h"
#include "tests/game/data/NrbfBuilder.h"
#include "tests/game/data/RecordBytes.h"

namespace hotfix {

// A record class that can contain itself, to show that cycles are refused
// (no game record's type allows one).
struct ChainNode {
  std::int32_t value = 0;
  std::shared_ptr<ChainNode> next;
};
template <>
struct RecordTraits<ChainNode> {
  static constexpr std::string_view className = "test.ChainNode";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("value", r.value);
    v("next", r.next);
  }
};

namespace {

using testing::fixtureBytes;
using testing::NrbfBuilder;

template <class R>
R readOrFail(const std::vector<std::uint8_t>& bytes) {
  NrbfResult<R> result = NrbfReader::read<R>(bytes);
  EXPECT_TRUE(result) << result.error;
  return result.record.value_or(R{});
}

template <class R>
std::string readError(const std::vector<std::uint8_t>& bytes) {
  NrbfResult<R> result = NrbfReader::read<R>(bytes);
  EXPECT_FALSE(result) << "a damaged file was accepted";
  return result.error;
}

TEST(NrbfReader, ReadsTheStandardWritersFiles) {
  GArchiveBag bag = readOrFail<GArchiveBag>(fixtureBytes("bagdatas.dat"));
  EXPECT_EQ(bag, testing::fixtureBag());
  EXPECT_EQ(bag.baglist.capacity(), 4);
  EXPECT_EQ(bag.baglist[0].idlist.capacity(), 4);

  GArchiveConfig config = readOrFail<GArchiveConfig>(fixtureBytes("saved_five.dat"));
  EXPECT_EQ(config, testing::fixtureConfig());
  EXPECT_EQ(config.lvidlist.capacity(), 8);
  EXPECT_EQ(config.lvidlist.version(), 5);

  EXPECT_EQ(readOrFail<Game_Tili>(fixtureBytes("gametilidata.dat")), testing::fixtureTili());
}

TEST(NrbfReader, StopsAtMessageEndAndIgnoresTrailingBytes) {
  std::vector<std::uint8_t> bytes = fixtureBytes("saved_five.dat");
  // The tail of a longer, older record, as a file rewritten in place keeps it.
  std::vector<std::uint8_t> older = fixtureBytes("bagdatas.dat");
  bytes.insert(bytes.end(), older.begin() + 40, older.end());
  EXPECT_EQ(readOrFail<GArchiveConfig>(bytes), testing::fixtureConfig());
}

template <class R>
void expectRoundTrip(const R& record) {
  std::vector<std::uint8_t> bytes = NrbfWriter::write(record);
  NrbfResult<R> back = NrbfReader::read<R>(bytes);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(*back.record, record);
  // Written again, the record gives the same bytes: capacities and counters survived.
  EXPECT_EQ(NrbfWriter::write(*back.record), bytes);
}

TEST(NrbfReader, RoundTripsEveryGameRecordClass) {
  expectRoundTrip(GArchiveConfig{});
  expectRoundTrip(testing::fixtureConfig());
  GArchiveConfig unusual;
  unusual.sound1 = 0.25f;
  unusual.sound2 = 0;
  unusual.window = false;
  unusual.color = std::string(200, 'c');  // a length prefix of two bytes
  unusual.indexlv = -7;
  unusual.lastlevel = "第一关";
  unusual.lvidlist = RecordList<std::string>::restored({"a", "a", ""}, 300, 41);  // a null run of 297
  expectRoundTrip(unusual);

  expectRoundTrip(GArchiveBag{});
  GArchiveBag bag = testing::fixtureBag();
  for (int pack = 2; pack <= 6; ++pack) {
    BagConfigData entry;
    entry.bagid = pack;
    for (int level = 1; level <= pack; ++level) entry.idlist.add(level * 3);
    entry.opencount = pack;
    bag.baglist.add(entry);
  }
  expectRoundTrip(bag);

  expectRoundTrip(Game_Tili{});
  expectRoundTrip(testing::fixtureTili());

  expectRoundTrip(Game_AD{});
  Game_AD ad;
  ad.adidlist.add("lv1_3");
  ad.lvidlist.add("lv1_2");
  ad.lvidlist.add("lv1_3");
  ad.tiliADCount = 4294967295u;
  ad.timeADCount = 9;
  expectRoundTrip(ad);
}

TEST(NrbfReader, AcceptsOtherLayoutsAStandardWriterMayChoose) {
  // Game_Tili with its own ids, its library in the middle, the day stamp before
  // the root (a reference back), the clock after it (a reference forward) with
  // its members in another order, and a second full class record for TiliTime.
  NrbfBuilder file;
  file.header(70).library(9);
  file.tiliTimeClass(40, 9).i32(2025).i32(3).i32(1).i32(0).i32(0).i32(1);
  file.gameTiliClass(70, 9).i32(1).i32(3).ref(55).i32(2).ref(40).u8(1);
  file.library(11);
  file.tiliTimeClass(55, 11, {5, 4, 3, 2, 1, 0}).i32(9).i32(8).i32(7).i32(6).i32(5).i32(2024);
  file.end();
  Game_Tili tili = readOrFail<Game_Tili>(file.bytes);
  EXPECT_EQ(tili.time, TiliTime(2024, 5, 6, 7, 8, 9));
  EXPECT_EQ(tili.wxtltime, TiliTime(2025, 3, 1, 0, 0, 1));
  EXPECT_TRUE(tili.haswx);

  // GArchiveConfig with its list written in place, strings met in one object
  // and referenced from another, a null colour, and single nulls instead of a run.
  NrbfBuilder config;
  config.header(1).library(2);
  config.configClass(1, 2).i32(0x3f000000).i32(0x3f800000).u8(0).null().i32(5).string(3, "lv2_9").u8(1);
  config.stringListClass(4).u8(17).i32(5).i32(4).ref(3).string(6, "lv2_1").null().null().i32(2).i32(2);
  config.end();
  GArchiveConfig read = readOrFail<GArchiveConfig>(config.bytes);
  EXPECT_EQ(read.sound1, 0.5f);
  EXPECT_EQ(read.color, "");
  EXPECT_EQ(read.lastlevel, "lv2_9");
  EXPECT_EQ(read.lvidlist.items(), (std::vector<std::string>{"lv2_9", "lv2_1"}));
  EXPECT_EQ(read.lvidlist.capacity(), 4);
}

// The bytes with the first occurrence of `pattern` replaced.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& pattern,
                                  const std::vector<std::uint8_t>& replacement) {
  auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  EXPECT_NE(at, bytes.end()) << "pattern not found";
  if (at != bytes.end()) {
    at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(pattern.size()));
    bytes.insert(at, replacement.begin(), replacement.end());
  }
  return bytes;
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(NrbfReader, RefusesDamagedFilesSayingWhatAndWhere) {
  std::vector<std::uint8_t> good = fixtureBytes("gametilidata.dat");
  std::vector<std::uint8_t> noEnd(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> header = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> clockReference = {0x09, 3, 0, 0, 0};
  std::vector<std::uint8_t> stampRecord = {0x01, 4, 0, 0, 0, 3, 0, 0, 0};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fragment;
  };
  std::vector<Case> cases = {
      {"empty", {}, "byte 0: the file is empty"},
      {"not a record file", {0x89, 'P', 'N', 'G'}, "byte 0: not a record file"},
      {"another version", patched(good, header, {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0, 0, 0, 0, 0}),
       "version 2.0"},
      {"unknown class", patched(good, bytesOf("hotfix.Game_Tili"), bytesOf("hotfix.Game_Tilx")),
       "byte 84: class \"hotfix.Game_Tilx\" is not one of this record's classes"},
      {"unknown member", patched(good, bytesOf("maxtili"), bytesOf("maxtilx")), "has no member \"maxtilx\""},
      {"dangling reference", patched(good, clockReference, {0x09, 99, 0, 0, 0}), "member \"time\": refers to object 99"},
      {"reference to the wrong class", patched(good, clockReference, {0x09, 1, 0, 0, 0}),
       "object 1 (hotfix.Game_Tili) at byte 84 is not a \"hotfix.TiliTime\""},
      {"class from nowhere", patched(good, stampRecord, {0x01, 4, 0, 0, 0, 9, 0, 0, 0}),
       "takes its class from object 9, which no class record before it describes"},
      {"unknown record kind", patched(good, stampRecord, {0x33}), "record kind 51 cannot stand here"},
      {"no MessageEnd", noEnd, "before its MessageEnd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error = readError<Game_Tili>(c.bytes);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(NrbfReader, RefusesEveryTruncationOfAGoodFile) {
  for (const char* name : {"bagdatas.dat", "saved_five.dat"}) {
    std::vector<std::uint8_t> bytes = fixtureBytes(name);
    for (std::size_t length = 0; length + 1 < bytes.size(); ++length) {
      std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
      bool bag = std::string(name) == "bagdatas.dat";
      bool accepted = bag ? bool(NrbfReader::read<GArchiveBag>(cut)) : bool(NrbfReader::read<GArchiveConfig>(cut));
      EXPECT_FALSE(accepted) << name << " cut to " << length << " bytes";
    }
  }
}

TEST(NrbfReader, RefusesStructuralFaultsInLists) {
  // A config whose list object is written by hand after the root.
  auto configWithList = [](auto writeList) {
    NrbfBuilder file;
    file.header(1).library(2);
    file.configClass(1, 2).i32(0).i32(0).u8(1).null().i32(0).null().u8(0).ref(3);
    writeList(file);
    file.end();
    return file.bytes;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fragment;
  };
  std::vector<Case> cases = {
      {"size beyond capacity",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(4).i32(3).i32(3).u8(17).i32(4).i32(2).u8(13).u8(2); }),
       "beyond its storage array's length 2"},
      {"negative size",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(4).i32(-1).i32(0).u8(17).i32(4).i32(0); }),
       "negative size"},
      {"null run past the end",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(4).i32(0).i32(0).u8(17).i32(4).i32(2).u8(13).u8(3); }),
       "passes the end"},
      {"int array as storage of strings",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(4).i32(1).i32(1).u8(15).i32(4).i32(1).u8(8).i32(7); }),
       "not the storage array"},
      {"object id used twice",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(1).i32(0).i32(0).u8(17).i32(1).i32(0); }),
       "used twice"},
      {"list refers to itself as storage",
       configWithList([](NrbfBuilder& f) { f.stringListClass(3).ref(3).i32(0).i32(0); }),
       "not the storage array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error = readError<GArchiveConfig>(c.bytes);
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(NrbfReader, RefusesNullRecordsInListsOfRecords) {
  GArchiveBag bag = testing::fixtureBag();
  std::vector<std::uint8_t> bytes = NrbfWriter::write(bag);
  // The storage array holds one reference and a null run of three; widen the
  // list's size to 2 so that element 1 (a null) falls inside it.
  std::vector<std::uint8_t> sizeOne = {0x09, 0x04, 0, 0, 0, 0x01, 0, 0, 0};
  auto at = std::search(bytes.begin(), bytes.end(), sizeOne.begin(), sizeOne.end());
  ASSERT_NE(at, bytes.end());
  at[5] = 2;
  std::string error = readError<GArchiveBag>(bytes);
  EXPECT_NE(error.find("element 1: is null"), std::string::npos) << error;
}

TEST(NrbfReader, RefusesCycles) {
  // Object 1's "next" is object 1 itself.
  NrbfBuilder file;
  file.header(1).library(2);
  file.u8(5).i32(1).str("test.ChainNode").i32(2).str("value").str("next").u8(0).u8(4).u8(8).str("test.ChainNode").i32(2).i32(2);
  file.i32(5).ref(1).end();
  std::string error = readError<ChainNode>(file.bytes);
  EXPECT_NE(error.find("contains itself"), std::string::npos) << error;

  // A chain of two reads back.
  ChainNode chain;
  chain.value = 1;
  chain.next = std::make_shared<ChainNode>();
  chain.next->value = 2;
  NrbfResult<ChainNode> back = NrbfReader::read<ChainNode>(NrbfWriter::write(chain));
  ASSERT_TRUE(back) << back.error;
  ASSERT_TRUE(back.record->next);
  EXPECT_EQ(back.record->next->value, 2);
  EXPECT_FALSE(back.record->next->next);
}

// A "saved" file whose level list has `count` slots, the elements of its
// storage array written by `elements`; with `text`, object 10 is that string,
// held by the colour and referred to by the last level.
template <class Elements>
std::vector<std::uint8_t> savedFile(std::int32_t count, const std::string* text, Elements elements) {
  NrbfBuilder file;
  file.header(1).library(2).configClass(1, 2).i32(0).i32(0).u8(1);
  if (text) {
    file.string(10, *text).i32(0).ref(10);
  } else {
    file.null().i32(0).null();
  }
  file.u8(0).ref(3);
  file.stringListClass(3).ref(4).i32(count).i32(count);
  file.u8(17).i32(4).i32(count);
  elements(file);
  return file.end().bytes;
}

// One string of `textBytes` bytes, referred to from each of `references` slots.
std::vector<std::uint8_t> sharedTextConfig(std::size_t textBytes, std::int32_t references) {
  std::string text(textBytes, 'x');
  return savedFile(references, &text, [&](NrbfBuilder& file) {
    for (std::int32_t i = 0; i < references; ++i) file.ref(10);
  });
}

// `count` distinct empty strings: the smallest objects a file can hold, six bytes each.
std::vector<std::uint8_t> manyEmptyStrings(std::int32_t count) {
  return savedFile(count, nullptr, [&](NrbfBuilder& file) {
    for (std::int32_t i = 0; i < count; ++i) file.string(10 + i, "");
  });
}

// `count` null strings, written as null runs.
std::vector<std::uint8_t> nullStrings(std::int32_t count) {
  return savedFile(count, nullptr, [&](NrbfBuilder& file) {
    for (std::int32_t left = count; left > 0; left -= 255) file.u8(13).u8(static_cast<std::uint8_t>(std::min(left, 255)));
  });
}

// A "bagdatas" file of `slots` pack entries that all refer to one entry, whose
// list of ints has `ints` elements.
std::vector<std::uint8_t> sharedEntryBag(std::int32_t slots, std::int32_t ints) {
  NrbfBuilder file;
  file.header(1).library(2).bagClass(1, 2).ref(3);
  file.bagListClass(3, 2).ref(4).i32(slots).i32(slots);
  file.u8(7).i32(4).u8(0).i32(1).i32(slots).u8(4).str("hotfix.BagConfigData").i32(2);
  for (std::int32_t i = 0; i < slots; ++i) file.ref(5);
  file.bagEntryClass(5, 2).i32(1).i32(2).i32(12).i32(ints).ref(6);
  file.intListClass(6).ref(7).i32(ints).i32(ints);
  file.u8(15).i32(7).i32(ints).u8(8);
  for (std::int32_t i = 0; i < ints; ++i) file.i32(i);
  return file.end().bytes;
}

TEST(NrbfReader, RefusesObjectsSharedBeyondTheFilesSize) {
  // One pack entry referenced from all 4000 slots of the pack list, each copy
  // holding the same list of 1000 ints: four million elements from 24 kB.
  auto sharedEntries = [](std::int32_t slots) { return sharedEntryBag(slots, 1000); };
  std::string error = readError<GArchiveBag>(sharedEntries(4000));
  EXPECT_NE(error.find("more than a file of this size can hold unshared"), std::string::npos) << error;

  // A little sharing, as a graph with one object in two places gives, reads.
  NrbfResult<GArchiveBag> twice = NrbfReader::read<GArchiveBag>(sharedEntries(2));
  ASSERT_TRUE(twice) << twice.error;
  EXPECT_EQ(twice.record->baglist[0], twice.record->baglist[1]);
}

TEST(NrbfReader, MemoryStaysWithinAMultipleOfTheFileSizeWhateverItShares) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool accepted;
    bool (*read)(const std::vector<std::uint8_t>&);
  };
  auto asConfig = [](const std::vector<std::uint8_t>& b) { return static_cast<bool>(NrbfReader::read<GArchiveConfig>(b)); };
  auto asBag = [](const std::vector<std::uint8_t>& b) { return static_cast<bool>(NrbfReader::read<GArchiveBag>(b)); };
  std::vector<Case> cases = {
      {"100 kB of text from 2,000 places", sharedTextConfig(100'000, 2'000), false, asConfig},
      {"1 MB of text from 200,000 places", sharedTextConfig(1'000'000, 200'000), false, asConfig},
      {"a little text from a few places", sharedTextConfig(20, 4), true, asConfig},
      {"one pack entry in 4,000 places", sharedEntryBag(4'000, 1'000), false, asBag},
      {"one pack entry in 2 places", sharedEntryBag(2, 1'000), true, asBag},
      {"100,000 empty strings", manyEmptyStrings(100'000), true, asConfig},
      {"1,000,000 null strings", nullStrings(1'000'000), false, asConfig},
      {"the standard writer's files", fixtureBytes("saved_five.dat"), true, asConfig},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::AllocationMeter meter;
    EXPECT_EQ(c.read(c.bytes), c.accepted);
    EXPECT_LE(meter.peakBytes(), NrbfReader::memoryBoundFor(c.bytes.size())) << "for a file of " << c.bytes.size() << " bytes";
  }
}

TEST(NrbfReader, RunningOutOfMemoryIsARefusalLikeAnyOther) {
  std::vector<std::uint8_t> bytes = sharedEntryBag(1, 100'000);
  ASSERT_TRUE(NrbfReader::read<GArchiveBag>(bytes)) << "the file itself is sound";
  for (std::size_t memory : {std::size_t{1024}, bytes.size() / 2, bytes.size()}) {
    SCOPED_TRACE(memory);
    testing::AllocationMeter meter;
    meter.failBeyond(memory);
    NrbfResult<GArchiveBag> result = NrbfReader::read<GArchiveBag>(bytes);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("not enough memory"), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace hotfix
