// tilepaint-pixelart: builds the asset package's pictures from their text sources
// and makes review pages.
//
//   tilepaint-pixelart package <package-dir>          write every PNG (and JSON) from src/
//   tilepaint-pixelart check <package-dir>            report files that differ from their sources
//   tilepaint-pixelart contact <package-dir> <out.png> [sprites]
//                                                      level pictures (or the sprites) at 4x with names
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pixelart/AssetBuilder.h"
#include "tools/pixelart/ContactSheet.h"
#include "tools/pixelart/PngFile.h"

namespace fs = std::filesystem;
using namespace pixelart;

namespace {

// Exit code 2 marks a wrong command line; the commands themselves return 0 or 1.
int usage() {
    std::cerr << "usage: tilepaint-pixelart package <package-dir>\n"
                 "       tilepaint-pixelart check <package-dir>\n"
                 "       tilepaint-pixelart contact <package-dir> <out.png> [sprites]\n";
    return 2;
}

// Returns whatever was built even when some sources had errors. Callers carry on with those assets
// and use ok for the exit code.
std::vector<BuiltAsset> buildOrReport(const std::string& dir, bool& ok) {
    std::vector<std::string> errors;
    auto assets = AssetBuilder::buildAll(dir, errors);
    for (const auto& e : errors) std::cerr << e << "\n";
    ok = errors.empty();
    return assets;
}

int package(const std::string& dir) {
    bool ok = false;
    const auto assets = buildOrReport(dir, ok);
    // One failed write does not stop the rest; it only turns the exit code into 1.
    for (const auto& a : assets)
        if (std::string err = AssetBuilder::write(dir, a); !err.empty()) {
            std::cerr << err << "\n";
            ok = false;
        }
    std::cout << "wrote " << assets.size() << " assets\n";
    return ok ? 0 : 1;
}

// A file that cannot be opened gives "", which check then reports as different, since it compares
// only non-empty JSON.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Goes through the built assets only, so a file in the package that no source produces is not
// noticed.
int check(const std::string& dir) {
    bool ok = false;
    const auto assets = buildOrReport(dir, ok);
    for (const auto& a : assets) {
        std::string err;
        const PixelImage committed = PngFile::read((fs::path(dir) / a.pngPath()).string(), err);
        // Compares decoded size and pixels, not file bytes, so a PNG compressed in another way
        // still matches. A missing or unreadable PNG sets err and counts as different.
        if (!err.empty() || !(committed == a.image)) {
            std::cerr << a.pngPath() << ": differs from its source (run package)\n";
            ok = false;
        }
        if (!a.json.empty() && fileText(fs::path(dir) / a.jsonPath()) != a.json) {
            std::cerr << a.jsonPath() << ": differs from its source (run package)\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

// "lv2_10" sorts after "lv2_9": compare the pack and level numbers, not the text.
bool levelOrder(const NamedPicture& a, const NamedPicture& b) {
    // "lv2_9" gives {2, 9} and "lv2_10" gives {2, 10}, so 9 comes first. A name that does not fit
    // gets pack 1 << 30 and sorts behind ordinary pack numbers. Equal keys fall back to the name,
    // which keeps the order strict as std::sort needs.
    auto key = [](const std::string& n) {
        int pack = 0, level = 0;
        if (std::sscanf(n.c_str(), "lv%d_%d", &pack, &level) != 2) return std::pair<int, int>{1 << 30, 0};
        return std::pair<int, int>{pack, level};
    };
    const auto ka = key(a.name), kb = key(b.name);
    return ka != kb ? ka < kb : a.name < b.name;
}

int contact(const std::string& dir, const std::string& out, bool sprites) {
    bool ok = false;
    const auto assets = buildOrReport(dir, ok);
    std::vector<NamedPicture> pictures;
    // Without sprites only level pictures pass; with sprites everything else does, except sheets,
    // which are left out both ways.
    for (const auto& a : assets)
        if ((a.kind == AssetKind::LevelPicture) != sprites && a.kind != AssetKind::Sheet)
            pictures.push_back({a.name, a.image});
    if (sprites)
        std::sort(pictures.begin(), pictures.end(), [](auto& a, auto& b) { return a.name < b.name; });
    else
        std::sort(pictures.begin(), pictures.end(), levelOrder);
    const PixelImage page = ContactSheet::compose(pictures, sprites ? 1 : 4, sprites ? 8 : 6);
    // Checked here because PngFile::write would refuse an empty page with a less helpful message.
    if (page.empty()) {
        std::cerr << "nothing to show\n";
        return 1;
    }
    if (std::string err = PngFile::write(out, page); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    std::cout << out << ": " << pictures.size() << " pictures\n";
    // The page is saved even if some sources failed to build, but the exit code still reports
    // them.
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "package") return package(args[1]);
    if (args.size() == 2 && args[0] == "check") return check(args[1]);
    // A fourth argument is accepted only if it is "sprites", so the call below can tell the mode
    // from the count alone.
    if ((args.size() == 3 || (args.size() == 4 && args[3] == "sprites")) && args[0] == "contact")
        return contact(args[1], args[2], args.size() == 4);
    return usage();
}
