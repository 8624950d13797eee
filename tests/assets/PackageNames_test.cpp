// Every asset the game loads by a fixed name is in the package, in the folder of
// its kind: the single sprites, the sheets with each sub-sprite the board asks
// for, the level pictures and pack icons the pack list names, and the texts.
#include <gtest/gtest.h>

#include <set>

#include "tests/assets/PackageFiles.h"
#include "tools/pixelart/PngFile.h"

using namespace assettest;

namespace {

// The sub-sprite names of one sheet, in order; empty when the sheet or its JSON is missing.
std::vector<std::string> sheetSprites(const std::string& sheet, std::string& problem) {
    std::vector<std::string> names;
    const nlohmann::json doc = readJson(packageDir() / "sheets" / (sheet + ".json"));
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        problem = sheet + ".json is missing or has no \"sprites\" list";
        return names;
    }
    std::string err;
    const pixelart::PixelImage picture = pixelart::PngFile::read(sheetPath(sheet).string(), err);
    if (!err.empty()) {
        problem = err;
        return names;
    }
    for (const auto& s : doc["sprites"]) {
        const int x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > picture.width() || y + h > picture.height())
            problem = sheet + ": sprite " + s.at("name").get<std::string>() + " lies outside the picture";
        names.push_back(s.at("name"));
    }
    return names;
}

}  // namespace

TEST(PackageNames, SingleSpritesTheGameLoadsExist) {
    std::vector<std::string> names = {"background2", "tileicon", "newui27", "newui28", "appicon"};
    for (const auto& level : configuredLevelNames()) names.push_back(level);
    for (const auto& pack : configuredPacks()) names.push_back(pack.icon);
    for (const auto& name : names) {
        std::string err;
        const pixelart::PixelImage img = pixelart::PngFile::read(spritePath(name).string(), err);
        EXPECT_EQ(err, "") << "sprite \"" << name << "\"";
        EXPECT_FALSE(img.empty()) << "sprite \"" << name << "\"";
    }
}

TEST(PackageNames, SheetsHoldEverySpriteTheBoardAsksFor) {
    struct Sheet {
        std::string name;
        std::vector<std::string> sprites;
    };
    std::vector<Sheet> sheets = {{"textgroup", {}}};
    for (int k = 0; k < 16; ++k) sheets[0].sprites.push_back("textgroup_" + std::to_string(k));
    // Each corner sheet is asked for the masks that contain its own bit.
    for (int bit : {1, 2, 4, 8}) {
        Sheet s{"biankuang_" + std::to_string(bit), {}};
        for (int mask = 1; mask < 16; ++mask)
            if (mask & bit) s.sprites.push_back(s.name + "_" + std::to_string(mask));
        sheets.push_back(s);
    }
    for (const Sheet& sheet : sheets) {
        std::string problem;
        const auto present = sheetSprites(sheet.name, problem);
        EXPECT_EQ(problem, "") << sheet.name;
        const std::set<std::string> unique(present.begin(), present.end());
        EXPECT_EQ(unique.size(), present.size()) << sheet.name << " names a sprite twice";
        for (const auto& wanted : sheet.sprites)
            EXPECT_TRUE(unique.count(wanted)) << sheet.name << " lacks \"" << wanted << "\"";
    }
}

TEST(PackageNames, ConfigurationTextsExistAsJson) {
    for (const char* name : {"BagConfig", "LevelConfig"}) {
        const nlohmann::json doc = readJson(textPath(name));
        EXPECT_TRUE(doc.is_object()) << "text \"" << name << "\" is missing or not a JSON object";
    }
}
