// The committed pictures against their text sources and the rules for level
// pictures: a picture edited as text but not rebuilt, or a PNG edited by hand,
// fails here.
#include <gtest/gtest.h>

#include <set>

#include "tests/assets/PackageFiles.h"
#include "tools/pixelart/AssetBuilder.h"
#include "tools/pixelart/LevelPictureRules.h"
#include "tools/pixelart/PngFile.h"

using namespace pixelart;
using assettest::packageDir;

namespace {

// The function-local static runs its lambda on the first call only, so the whole package is built
// once and shared by the tests here. Pointers and references into the vector stay valid for the
// rest of the run. Build errors become failures of whichever test calls first, and that test
// carries on with whatever was built.
const std::vector<BuiltAsset>& builtPackage() {
    static const std::vector<BuiltAsset> assets = [] {
        std::vector<std::string> errors;
        auto built = AssetBuilder::buildAll(packageDir().string(), errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        return built;
    }();
    return assets;
}

// Returns a pointer into the shared vector, or null when no source builds that name, so callers
// assert on it before dereferencing.
const BuiltAsset* builtAsset(const std::string& name) {
    for (const auto& a : builtPackage())
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace

TEST(PackagePictures, EveryCommittedFileIsWhatItsSourceBuilds) {
    ASSERT_FALSE(builtPackage().empty());
    for (const BuiltAsset& a : builtPackage()) {
        std::string err;
        const PixelImage committed = PngFile::read((packageDir() / a.pngPath()).string(), err);
        // EXPECT rather than ASSERT lets one run list every stale file instead of stopping at the
        // first.
        EXPECT_EQ(err, "") << a.pngPath();
        EXPECT_TRUE(committed == a.image) << a.pngPath() << " differs from its source: rebuild with asset_pictures";
        if (!a.json.empty()) {
            // The comparison is byte for byte, line endings included, because readText opens in
            // binary mode. A missing file reads as empty text and fails here, since the built text
            // is not empty.
            EXPECT_EQ(assettest::readText(packageDir() / a.jsonPath()), a.json) << a.jsonPath();
        }
    }
}

TEST(PackagePictures, EveryConfiguredLevelHasAPictureFromASource) {
    const auto names = assettest::configuredLevelNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const BuiltAsset* a = builtAsset(name);
        ASSERT_NE(a, nullptr) << name << " has no source in src/pictures";
        EXPECT_EQ(a->kind, AssetKind::LevelPicture) << name;
    }
}

TEST(PackagePictures, NoTwoLevelPicturesAreAlike) {
    std::vector<const BuiltAsset*> levels;
    for (const auto& a : builtPackage())
        if (a.kind == AssetKind::LevelPicture) levels.push_back(&a);
    // Starting j at i + 1 compares each pair once and no picture with itself: three levels give
    // (0,1), (0,2) and (1,2).
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (std::size_t j = i + 1; j < levels.size(); ++j)
            EXPECT_FALSE(levels[i]->image == levels[j]->image) << levels[i]->name << " and " << levels[j]->name;
}

TEST(PackagePictures, TutorialPictureShowsExactly21By21) {
    const BuiltAsset* a = builtAsset("lv1_1");
    ASSERT_NE(a, nullptr);
    // Measures the area of visible pixels, not the canvas, so a clear margin round the 21 by 21
    // shape is allowed.
    const PixelBounds b = LevelPictureRules::visibleBounds(a->image);
    EXPECT_EQ(b.w, 21);
    EXPECT_EQ(b.h, 21);
}

TEST(PackagePictures, LevelPicturesUseOnlyOpaqueOrClearPixels) {
    for (const auto& a : builtPackage()) {
        if (a.kind != AssetKind::LevelPicture) continue;
        std::set<int> alphas;
        // Pixels take four bytes with alpha last, hence indices 3, 7, 11 and so on. The set
        // reduces them to the distinct values, so a bad alpha is reported once per picture, and
        // int makes it print as a number.
        for (std::size_t i = 3; i < a.image.bytes().size(); i += 4) alphas.insert(a.image.bytes()[i]);
        for (int alpha : alphas) EXPECT_TRUE(alpha == 0 || alpha == 255) << a.name << " alpha " << alpha;
        // A wholly clear picture yields only alpha 0 and would pass the loop above.
        EXPECT_TRUE(alphas.count(255)) << a.name << " shows nothing";
    }
}
