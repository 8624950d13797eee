// tilepaint-section: the level section layout tool.
//
//   tilepaint-section update <layout.json> [--assets DIR]
//       numbers the level nodes (ids <section> * 100 + 1, 2, ... in child order, page = the
//       section) and fills their picture and backdrop names and colours from their images,
//       and the section's colour from its background image; writes them into the layout file
//   tilepaint-section export <layout.json> [--out DIR] [--assets DIR]
//       writes the section file DIR/AssetPackage/level/section<n>/level_<n>.json (DIR: the
//       player's data directory unless given; the folder must exist)
//   tilepaint-section pcount <layout.json> [--assets DIR]
//       prints "<picture>:<pixels with alpha above 0.1>" for every level node
//
// A layout is a node tree in the engine's template format (see engine/assets/README.md):
// a node with the EditLevel component ("group", "lvname", "backcolor"), its image node
// "Imageback" and its node "levels", whose children carry EditLevelNode (the level's
// parameters under their own names, except the level kind, "leveltype", since "type" names
// the component) with the image nodes "ImageFrame", "ImageBack" and "ImageIcon"; sprites are
// names from the asset package (--assets, by default the game's package).
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDirectory.h"
#include "engine/assets/AssetPackage.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/SectionLayout.h"

namespace fs = std::filesystem;
using namespace hotfix;

namespace {

const char* kUsage =
    "usage: tilepaint-section update <layout.json> [--assets DIR]\n"
    "       tilepaint-section export <layout.json> [--out DIR] [--assets DIR]\n"
    "       tilepaint-section pcount <layout.json> [--assets DIR]\n"
    "\n"
    "  update  number the level nodes and fill their names and colours from their images,\n"
    "          written back into the layout file\n"
    "  export  write the section file <DIR>/AssetPackage/level/section<n>/level_<n>.json\n"
    "          (DIR: --out, else the player's data directory; the folder must exist)\n"
    "  pcount  print each level picture's count of pixels with alpha above 0.1\n"
    "  --assets DIR  the asset package the layout's sprites come from (default: the game's)\n";

struct Arguments {
  std::string command;
  fs::path layout;
  std::optional<fs::path> out;
  std::optional<fs::path> assets;
};

std::optional<Arguments> parse(const std::vector<std::string>& args) {
  if (args.size() < 2) return std::nullopt;
  Arguments a{args[0], args[1], {}, {}};
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return std::nullopt;
    if (args[i] == "--out" && a.command == "export") {
      a.out = args[i + 1];
    } else if (args[i] == "--assets") {
      a.assets = args[i + 1];
    } else {
      return std::nullopt;
    }
  }
  if (a.command != "update" && a.command != "export" && a.command != "pcount") return std::nullopt;
  return a;
}

int run(const Arguments& a) {
  if (a.assets) engine::AssetDirectory::setPackageDir(*a.assets);
  engine::AssetPackage package;
  package.startOffline();
  std::string error;
  std::unique_ptr<SectionLayout> layout = SectionLayout::load(a.layout, package, &error);
  if (!layout) {
    std::cerr << error << "\n";
    return 1;
  }
  EditLevel& section = layout->section();
  if (a.command == "update") {
    section.updateallnodedata();
    if (!layout->save(&error)) {
      std::cerr << "layout not written (the old one is kept): " << error << "\n";
      return 1;
    }
    std::cout << a.layout.string() << ": section " << section.group << ", " << section.getallnode().size()
              << " level nodes updated\n";
  } else if (a.command == "export") {
    fs::path written = section.exportdata(a.out ? *a.out : engine::DataDir::path());
    std::cout << written.string() << "\n";
  } else {
    for (EditLevelNode* level : section.getallnode()) level->pcount();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    std::cout << kUsage;
    return 0;
  }
  std::optional<Arguments> arguments = parse(args);
  if (!arguments) {
    std::cerr << kUsage;
    return 2;
  }
  // Information lines (the saved message, the pixel counts) go to standard output.
  engine::Log::setSink([](const engine::LogLine& line) {
    (line.level == engine::LogLevel::Info ? std::cout : std::cerr) << line.text << "\n";
  });
  try {
    return run(*arguments);
  } catch (const AuthoringError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
