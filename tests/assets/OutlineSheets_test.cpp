// The four corner sheets drawn together: for a region, every cell takes the four
// quarter sprites its corner masks name, and the result must be a closed line on
// every side that faces outside the region and nothing on the sides between two
// cells of the region. A quarter mirrored the wrong way or filed under the wrong
// mask shows up here as a gap or a stray line.
#include <gtest/gtest.h>

#include <map>

#include "tests/assets/PackageFiles.h"
#include "tools/pixelart/PngFile.h"

using namespace assettest;
using pixelart::PixelImage;

namespace {

constexpr int kCell = 64;
constexpr int kQuarter = kCell / 2;

std::map<std::string, PixelImage> loadQuarters() {
    std::map<std::string, PixelImage> quarters;
    for (int bit : {1, 2, 4, 8}) {
        const std::string sheet = "biankuang_" + std::to_string(bit);
        std::string err;
        const PixelImage picture = pixelart::PngFile::read(sheetPath(sheet).string(), err);
        const nlohmann::json doc = readJson(packageDir() / "sheets" / (sheet + ".json"));
        if (!err.empty() || !doc.is_object()) continue;
        for (const auto& s : doc["sprites"]) {
            PixelImage q(kQuarter, kQuarter);
            for (int y = 0; y < kQuarter; ++y)
                for (int x = 0; x < kQuarter; ++x) q.set(x, y, picture.at(s.at("x").get<int>() + x, s.at("y").get<int>() + y));
            quarters[s.at("name")] = q;
        }
    }
    return quarters;
}

// A region drawn as text, top row first; '#' marks its cells.
struct Region {
    std::vector<std::string> rows;
    int w() const { return static_cast<int>(rows.front().size()); }
    int h() const { return static_cast<int>(rows.size()); }
    // Board coordinates: x to the right, y up, row 0 at the bottom.
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w() && y < h() && rows[h() - 1 - y][x] == '#'; }
};

// Each cell's four quarters, placed as the board places them, into a picture of the
// region (top-left origin, one cell = kCell pixels).
PixelImage compose(const Region& r, const std::map<std::string, PixelImage>& quarters, std::vector<std::string>& missing) {
    PixelImage out(r.w() * kCell, r.h() * kCell);
    for (int y = 0; y < r.h(); ++y)
        for (int x = 0; x < r.w(); ++x) {
            if (!r.in(x, y)) continue;
            const int v1 = 1 + 2 * r.in(x - 1, y) + 4 * r.in(x, y + 1) + 8 * r.in(x - 1, y + 1);
            const int v2 = 2 + 1 * r.in(x + 1, y) + 8 * r.in(x, y + 1) + 4 * r.in(x + 1, y + 1);
            const int v3 = 4 + 8 * r.in(x - 1, y) + 1 * r.in(x, y - 1) + 2 * r.in(x - 1, y - 1);
            const int v4 = 8 + 4 * r.in(x + 1, y) + 2 * r.in(x, y - 1) + 1 * r.in(x + 1, y - 1);
            const int left = x * kCell, top = (r.h() - 1 - y) * kCell;
            const std::pair<std::string, std::pair<int, int>> parts[] = {
                {"biankuang_1_" + std::to_string(v1), {0, 0}},
                {"biankuang_2_" + std::to_string(v2), {kQuarter, 0}},
                {"biankuang_4_" + std::to_string(v3), {0, kQuarter}},
                {"biankuang_8_" + std::to_string(v4), {kQuarter, kQuarter}}};
            for (const auto& [name, offset] : parts) {
                const auto it = quarters.find(name);
                if (it == quarters.end()) {
                    missing.push_back(name);
                    continue;
                }
                out.blit(it->second, left + offset.first, top + offset.second);
            }
        }
    return out;
}

bool opaque(const PixelImage& img, int x, int y) { return img.at(x, y).a > 0; }

}  // namespace

TEST(OutlineSheets, DrawAClosedLineOnlyWhereTheRegionEnds) {
    const auto quarters = loadQuarters();
    ASSERT_EQ(quarters.size(), 32u);
    const std::vector<Region> regions = {
        {{"#"}},
        {{"##"}},
        {{"##", "##"}},
        {{".#", "#."}},
        {{"####", "#..#", "####"}},  // a ring with a hole
        {{"..##", ".###", "###.", "#.#."}},
    };
    for (const Region& r : regions) {
        std::vector<std::string> missing;
        const PixelImage img = compose(r, quarters, missing);
        EXPECT_TRUE(missing.empty()) << missing.front();
        for (int y = 0; y < r.h(); ++y)
            for (int x = 0; x < r.w(); ++x) {
                if (!r.in(x, y)) continue;
                const int left = x * kCell, top = (r.h() - 1 - y) * kCell;
                // Probe each side 1 pixel inside the cell, once in each of its two quarters,
                // away from the corners.
                for (int along : {kQuarter / 2, kCell - kQuarter / 2}) {
                    const struct {
                        const char* side;
                        bool outside;
                        int px, py;
                    } probes[] = {{"left", !r.in(x - 1, y), left + 1, top + along},
                                  {"right", !r.in(x + 1, y), left + kCell - 2, top + along},
                                  {"top", !r.in(x, y + 1), left + along, top + 1},
                                  {"bottom", !r.in(x, y - 1), left + along, top + kCell - 2}};
                    for (const auto& p : probes)
                        EXPECT_EQ(opaque(img, p.px, p.py), p.outside) << "region " << r.rows.front() << "... cell (" << x
                                                                      << ", " << y << ") " << p.side << " side at " << along;
                }
                // The cell's middle never carries a line.
                EXPECT_FALSE(opaque(img, left + kCell / 2, top + kCell / 2));
                // An inner corner (both sides in, the diagonal out) is closed by a notch.
                if (r.in(x - 1, y) && r.in(x, y + 1)) {
                    EXPECT_EQ(opaque(img, left, top), !r.in(x - 1, y + 1)) << "top-left point of cell (" << x << ", " << y << ")";
                }
            }
    }
}
