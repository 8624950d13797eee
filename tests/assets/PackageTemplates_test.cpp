// What the templates and the pack list show must be in the package and the font:
// every sprite a template names exists as a single sprite or as a sub-sprite of its
// sheet, and every character of the texts (template labels, pack names) is covered
// by the Chinese font the game finds through fontconfig.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/gfx/FontLocator.h"
#include "tests/assets/PackageFiles.h"

using namespace assettest;
using nlohmann::json;

namespace {

struct TemplateRefs {
    std::set<std::string> sprites;                           // single sprites
    std::set<std::pair<std::string, std::string>> sheetSprites;  // (sheet, sprite)
    std::set<std::string> texts;
};

// Walks the JSON tree depth first and adds to refs, so one TemplateRefs can gather several files.
// Every member's value is descended into after its key is tested, which finds sprites and texts at
// any depth. Strings, numbers and discarded values match neither branch and end the recursion.
void collect(const json& node, TemplateRefs& refs) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // A "sprite" key takes two forms: a plain string names a single sprite, while an
            // object with "sheet" and "name" points at one sub-sprite of a sheet.
            if (key == "sprite" && value.is_string()) refs.sprites.insert(value.get<std::string>());
            if (key == "sprite" && value.is_object() && value.contains("sheet") && value.contains("name"))
                refs.sheetSprites.insert({value["sheet"].get<std::string>(), value["name"].get<std::string>()});
            if (key == "text" && value.is_string()) refs.texts.insert(value.get<std::string>());
            collect(value, refs);
        }
    } else if (node.is_array()) {
        for (const auto& v : node) collect(v, refs);
    }
}

TemplateRefs templateRefs() {
    TemplateRefs refs;
    const auto dir = packageDir() / "templates";
    // directory_iterator throws on a directory that does not exist, so that case returns empty
    // sets first.
    if (!std::filesystem::is_directory(dir)) return refs;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") collect(readJson(e.path()), refs);
    return refs;
}

// A missing or unparsable sheet file gives an empty set, so each sub-sprite looked up in it is
// reported as absent.
std::set<std::string> sheetEntries(const std::string& sheet) {
    std::set<std::string> names;
    const json doc = readJson(packageDir() / "sheets" / (sheet + ".json"));
    if (doc.is_object() && doc.contains("sprites"))
        for (const auto& s : doc["sprites"]) names.insert(s.value("name", ""));
    return names;
}

// The characters of `text` that the font file lacks (spaces and line breaks aside).
std::vector<std::string> missingCharacters(const std::string& text, FcCharSet* charset) {
    std::vector<std::string> missing;
    const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
    int left = static_cast<int>(text.size());
    while (left > 0) {
        FcChar32 ucs = 0;
        // Returns the number of bytes the character took, which is also the step to the next one.
        // Two Chinese characters of three bytes each take left from 6 to 3 to 0.
        const int used = FcUtf8ToUcs4(bytes, &ucs, left);
        if (used <= 0) {
            missing.push_back("(bad UTF-8)");
            // Malformed input gives no length to step by, so the scan has to stop; the marker
            // entry still makes the text fail.
            break;
        }
        if (ucs != ' ' && ucs != '\n' && !FcCharSetHasChar(charset, ucs))
            missing.push_back(std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(used)));
        bytes += used;
        left -= used;
    }
    return missing;
}

}  // namespace

TEST(PackageTemplates, EverySpriteATemplateNamesExists) {
    const TemplateRefs refs = templateRefs();
    for (const auto& name : refs.sprites)
        EXPECT_TRUE(std::filesystem::exists(spritePath(name))) << "a template names the sprite \"" << name << "\"";
    for (const auto& [sheet, name] : refs.sheetSprites)
        EXPECT_TRUE(sheetEntries(sheet).count(name)) << "a template names \"" << name << "\" of sheet \"" << sheet << "\"";
}

TEST(PackageTemplates, TheFontCoversEveryTextThePackageShows) {
    std::set<std::string> texts = templateRefs().texts;
    for (const char* config : {"BagConfig", "LevelConfig"}) {
        const json doc = readJson(textPath(config));
        ASSERT_TRUE(doc.is_object()) << config;
        // Takes the value of the first member, so the same loop serves "Bags" and "levels" without
        // naming either key. nlohmann::json sorts members by key, so first means first in that
        // order, not in the file.
        for (const auto& entry : doc.begin().value()) {
            // Either key may be absent from an entry, hence the contains check before the lookup.
            for (const char* key : {"name", "tile"})
                if (entry.contains(key) && entry[key].is_string()) texts.insert(entry[key].get<std::string>());
        }
    }
    ASSERT_FALSE(texts.empty());
    const auto font = engine::FontLocator::match(engine::FontLocator::kFamily, "zh-cn");
    ASSERT_TRUE(font && font->coversChinese) << "no Chinese font found; install " << engine::FontLocator::kPackage;
    int count = 0;
    // One font file can hold several faces, so the face index picks the one that was matched. The
    // returned pattern belongs to the caller and is destroyed at the end of the test.
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(font->path.c_str()), font->faceIndex, nullptr, &count);
    ASSERT_NE(face, nullptr) << font->path;
    FcCharSet* charset = nullptr;
    // The character set is lent by the pattern, not copied: it must not be destroyed separately,
    // and the pattern has to outlive the loop below.
    ASSERT_EQ(FcPatternGetCharSet(face, FC_CHARSET, 0, &charset), FcResultMatch) << font->path;
    for (const auto& text : texts) {
        const auto missing = missingCharacters(text, charset);
        EXPECT_TRUE(missing.empty()) << "\"" << text << "\" uses " << missing.size() << " characters the font lacks, first "
                                     << (missing.empty() ? "" : missing.front());
    }
    FcPatternDestroy(face);
}
