// The two configuration texts: every key the game's readers require is present with
// a value of the right kind, and the pack list fits what the tutorial expects.
#include <gtest/gtest.h>

#include <set>

#include "tests/assets/PackageFiles.h"

using nlohmann::json;

namespace {

enum class Kind { Int, UInt, String };

// What the game's readers accept: a JSON string is taken as it stands, and a number
// for an int field must be a whole 32-bit value, given as a number or as decimal text.
bool fits(const json& v, Kind kind) {
    if (kind == Kind::String) return v.is_string();
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s.empty()) return false;
        std::size_t used = 0;
        try {
            const long long n = std::stoll(s, &used);
            return used == s.size() && (kind == Kind::UInt ? n >= 0 && n <= 4294967295LL : n >= INT32_MIN && n <= INT32_MAX);
        } catch (...) {
            return false;
        }
    }
    if (kind == Kind::UInt) return v.is_number_unsigned() || (v.is_number_integer() && v.get<long long>() >= 0);
    return v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
}

struct Key {
    const char* name;
    Kind kind;
};

void expectEntries(const char* text, const char* listKey, std::initializer_list<Key> keys) {
    const json doc = assettest::readJson(assettest::textPath(text));
    ASSERT_TRUE(doc.is_object()) << text << " is not a JSON object";
    ASSERT_TRUE(doc.contains(listKey) && doc[listKey].is_array()) << text << " lacks the array \"" << listKey << "\"";
    ASSERT_FALSE(doc[listKey].empty()) << text;
    for (std::size_t i = 0; i < doc[listKey].size(); ++i) {
        const json& e = doc[listKey][i];
        for (const Key& k : keys) {
            ASSERT_TRUE(e.contains(k.name)) << text << " entry " << i << " lacks \"" << k.name << "\"";
            EXPECT_TRUE(fits(e[k.name], k.kind)) << text << " entry " << i << " key \"" << k.name << "\"";
        }
    }
}

}  // namespace

TEST(PackageConfig, BagConfigEntriesHaveEveryKey) {
    expectEntries("BagConfig", "Bags",
                  {{"id", Kind::Int}, {"name", Kind::String}, {"tile", Kind::String}, {"icon", Kind::String},
                   {"count", Kind::Int}, {"type", Kind::Int}, {"appid", Kind::UInt}, {"url", Kind::String},
                   {"open", Kind::Int}});
}

TEST(PackageConfig, LevelConfigEntriesHaveEveryKey) {
    expectEntries("LevelConfig", "levels",
                  {{"id", Kind::Int}, {"name", Kind::String}, {"count", Kind::Int}, {"opencount", Kind::Int},
                   {"type", Kind::Int}, {"url", Kind::String}});
}

TEST(PackageConfig, FirstPackHoldsTheTutorialAndItsNextLevel) {
    const auto packs = assettest::configuredPacks();
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(packs.front().id, 1);  // the tutorial plays "lv1_1" and then unlocks "lv1_2"
    EXPECT_GE(packs.front().count, 2);
}

TEST(PackageConfig, PackIdsAreUniqueAndEveryLevelPictureExists) {
    std::set<int> ids;
    for (const auto& p : assettest::configuredPacks()) {
        EXPECT_TRUE(ids.insert(p.id).second) << "pack id " << p.id << " appears twice";
        EXPECT_GE(p.count, 1) << "pack " << p.id;
    }
    for (const auto& name : assettest::configuredLevelNames())
        EXPECT_TRUE(std::filesystem::exists(assettest::spritePath(name))) << name;
}

TEST(PackageConfig, LevelConfigListsTheSamePacks) {
    const json levels = assettest::readJson(assettest::textPath("LevelConfig"));
    ASSERT_TRUE(levels.is_object());
    const auto packs = assettest::configuredPacks();
    ASSERT_EQ(levels["levels"].size(), packs.size());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        EXPECT_EQ(levels["levels"][i]["id"].get<int>(), packs[i].id);
        EXPECT_EQ(levels["levels"][i]["count"].get<int>(), packs[i].count);
    }
}
