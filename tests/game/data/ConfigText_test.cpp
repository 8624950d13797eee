/*
 * Feeds JSON text to the configuration reader and checks both the values it fills in and how it
 * fails. ConfigText::read picks the reading by the type of the object passed in, and each field
 * goes through the ConfigValue readers, which throw ConfigError on a bad value. read turns such a
 * fault into one log line with the asset and the key's path and returns false. Entries read before
 * the fault stay in the object, so after a failure it may be partly filled.
 */
#include "game/data/ConfigText.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/data/BagConfigVO.h"
#include "game/data/LevelConfigVO.h"
#include "game/data/SectionVO.h"

namespace hotfix {
namespace {

// The count is pasted in as raw JSON, so a caller can pass a bare number, a quoted one or
// something invalid. The other fields stay valid, which leaves the count as the one possible
// fault.
std::string bag(const std::string& count) {
  return R"({"id":1,"name":"动物","tile":"t","icon":"icon1","count":)" + count +
         R"(,"type":1,"appid":4294967295,"url":"u","open":"0"})";
}

TEST(ConfigText, ReadsThePackList) {
  BagConfigVO config;
  // The second pack gives its count as a string, and the extra key beside the list must be passed
  // over without a fault.
  std::string text = R"({"Bags":[)" + bag("12") + "," + bag("\"36\"") + R"(],"other":[1,2]})";
  ASSERT_TRUE(ConfigText::read("BagConfig", text, config));
  ASSERT_EQ(config.bags.size(), 2u);
  const BagConfigNodeVO& first = config.bags[0];
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.name, "动物");
  EXPECT_EQ(first.icon, "icon1");
  EXPECT_EQ(first.count, 12);
  // This is the largest unsigned 32-bit value; a signed field could not hold it.
  EXPECT_EQ(first.appid, 4294967295u);
  EXPECT_EQ(first.open, 0);
  EXPECT_EQ(config.bags[1].count, 36) << "a number given as a string reads alike";

  // An empty list is a success, unlike a missing one, which is a fault.
  BagConfigVO empty;
  EXPECT_TRUE(ConfigText::read("BagConfig", R"({"Bags":[]})", empty));
  EXPECT_TRUE(empty.bags.empty());
}

TEST(ConfigText, ScalarsAreParsedFromTheirText) {
  struct Case {
    const char* value;
    bool asInt;
    bool asFloat;
  };
  // The text decides, not the value: 1e2 is a whole number but not written as an integer, so just
  // the float reader takes it. 2147483648 is one past the largest int, and 1e99 is too large for a
  // float. A leading plus sign is allowed, a leading space is not, and neither are inf, nan or
  // hexadecimal.
  Case cases[] = {
      {"12", true, true},       {"\"12\"", true, true},   {"-2147483648", true, true}, {"2147483648", false, true},
      {"12.5", false, true},    {"\"12.5\"", false, true}, {"1e2", false, true},        {"\"+7\"", true, true},
      {"\" 7\"", false, false}, {"\"\"", false, false},  {"true", false, false},      {"\"inf\"", false, false},
      {"\"nan\"", false, false}, {"\"0x10\"", false, false}, {"\"--1\"", false, false}, {"1e99", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The case's text is set in unquoted, so the quotes inside some of the cases make those values
    // JSON strings.
    std::optional<engine::JsonText> json = engine::JsonText::parse(std::string(R"({"v":)") + c.value + "}");
    ASSERT_TRUE(json);
    bool intOk = true, floatOk = true;
    try {
      ConfigValue::readInt(*json, "v");
    } catch (const ConfigError&) {
      intOk = false;
    }
    try {
      ConfigValue::readFloat(*json, "v");
    } catch (const ConfigError&) {
      floatOk = false;
    }
    EXPECT_EQ(intOk, c.asInt);
    EXPECT_EQ(floatOk, c.asFloat);
  }
  std::optional<engine::JsonText> json = engine::JsonText::parse(R"({"n":-0.25,"s":12.50,"u":"-1"})");
  EXPECT_EQ(ConfigValue::readFloat(*json, "n"), -0.25f);
  EXPECT_EQ(ConfigValue::readString(*json, "s"), "12.50") << "a string field takes a number's text as written";
  // A minus sign is refused for an unsigned field instead of wrapping round to a large number.
  EXPECT_THROW(ConfigValue::readUInt(*json, "u"), ConfigError);
}

TEST(ConfigText, AFaultIsLoggedWithTheAssetAndTheKeyAndStopsTheReading) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
    std::size_t packsRead;
  };
  // The last field tells how many packs remain after the fault. In the first case pack 0 is kept,
  // pack 1 fails on 12.5, and pack 2 is never read although it is valid.
  std::vector<Case> cases = {
      {"a fraction for an int", R"({"Bags":[)" + bag("12") + "," + bag("12.5") + "," + bag("3") + "]}",
       R"(configuration text "BagConfig": key "Bags[1].count": "12.5" is not a 32-bit integer)", 1},
      {"the key is matched exactly", R"({"bags":[]})", R"(key "Bags": is missing)", 0},
      {"a null", R"({"Bags":[{"id":null}]})", R"(key "Bags[0].id": is null, not a value)", 0},
      {"an object for a value", R"({"Bags":[{"id":{}}]})", R"(key "Bags[0].id": is an object, not a value)", 0},
      {"a pack that is no object", R"({"Bags":[7]})", R"(key "Bags[0]": is a number, not an object)", 0},
      {"an object for the list", R"({"Bags":{}})", R"(key "Bags": is an object, not an array)", 0},
      {"not JSON", R"({"Bags":[)", "is not JSON (byte", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    BagConfigVO config;
    EXPECT_FALSE(ConfigText::read("BagConfig", c.text, config));
    // Exactly one line is expected: reading stops at the first fault and does not collect further
    // ones.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(config.bags.size(), c.packsRead);
  }
}

TEST(ConfigText, ReadsTheLevelList) {
  LevelConfigVO config;
  ASSERT_TRUE(ConfigText::read(
      "LevelConfig", R"({"levels":[{"id":1,"name":"a","count":12,"opencount":"3","type":0,"url":""}]})", config));
  ASSERT_EQ(config.levels.size(), 1u);
  EXPECT_EQ(config.levels[0].opencount, 3);
  // An entry with nothing but an id fails, so the remaining fields are not filled with defaults.
  LevelConfigVO missing;
  EXPECT_FALSE(ConfigText::read("LevelConfig", R"({"levels":[{"id":1}]})", missing));
}

// The cut text brings its own leading comma, so an empty string leaves valid JSON without that
// key. The green value is quoted on purpose, to cover a number given as a string inside a nested
// colour.
std::string level(int type, const std::string& cut) {
  return R"({"id":2,"x":1,"y":2,"w":3,"h":4,"page":0,"type":)" + std::to_string(type) +
         R"(,"resname":"lv1_2","tilecount":6,"maxtext":16,"mintextcount":5,"maxtextcount":15,"backname":"b",)"
         R"("backcolor":{"r":0.5,"g":"0.25","b":1},"linecolor":{"r":0,"g":0,"b":0})" +
         cut + "}";
}

TEST(ConfigText, ReadsSectionsWithTheirLevelsAndCuts) {
  const std::string cut =
      R"(,"cut":{"tolerance":0.03,"alpha":0.5,"mincell":3,"maxcell":9,"maxw":12,"maxh":14,"mincount":40})";
  SectionVO section;
  // Both levels carry the same cut and differ just in their type, so the type alone decides
  // whether it is read.
  std::string text = R"({"id":1,"name":"s","backcolor":{"r":1,"g":1,"b":1},"nodes":[)" + level(1, cut) + "," +
                     level(0, cut) + "]}";
  ASSERT_TRUE(ConfigText::read("level_1.json", text, section));
  ASSERT_EQ(section.levelVOs.size(), 2u);
  const LevelVO& own = section.levelVOs[0];
  EXPECT_EQ(own.resname, "lv1_2");
  EXPECT_EQ(own.backcolor->g, 0.25f);
  ASSERT_TRUE(own.cut);
  EXPECT_EQ(own.cut->tolerance, 0.03f);
  EXPECT_EQ(own.cut->maxw, 12);
  EXPECT_FALSE(section.levelVOs[1].cut) << "type 0 leaves the cut unread";

  struct Case {
    const char* name;
    std::string level;
    const char* logged;
  };
  // The paths in the log grow with the nesting, down to nodes[0].cut.tolerance. For the bad
  // colour, the 10 characters of the quoted green value are replaced by an empty array; the search
  // finds the one in backcolor, since linecolor writes its green as a bare 0.
  std::vector<Case> faults = {
      {"type 1 without a cut", level(1, ""), R"(key "nodes[0].cut": is missing)"},
      {"a bad cut value", level(1, R"(,"cut":{"tolerance":"x"})"), R"(key "nodes[0].cut.tolerance": "x" is not)"},
      {"a bad colour", level(0, "").replace(level(0, "").find(R"("g":"0.25")"), 10, R"("g":[])"),
       R"(key "nodes[0].backcolor.g": is an array)"},
  };
  for (const Case& c : faults) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    SectionVO broken;
    EXPECT_FALSE(ConfigText::read("level_1.json", R"({"id":1,"name":"s","backcolor":{"r":1,"g":1,"b":1},"nodes":[)" +
                                                      c.level + "]}",
                                  broken));
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0].text);
    // The faulty level itself is not added, and as it is the first one, the list stays empty.
    EXPECT_TRUE(broken.levelVOs.empty());
  }
}

}  // namespace
}  // namespace hotfix
