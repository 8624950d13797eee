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
//
// Exit status: 0 done; 1 the layout, the package or a file could not be used or written (one
// line says which), also when standard output could not be written; 2 the command line is
// wrong (one line says what, then the usage). --help (or -h) anywhere prints the usage.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "tools/section/AuthoringError.h"
#include "tools/section/SectionLayout.h"

namespace fs = std::filesystem;
using namespace hotfix;

namespace {

const char* kName = "tilepaint-section";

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
    "  --assets DIR  the asset package the layout's sprites come from (default: the game's)\n"
    "  --help  print this usage\n";

struct Arguments {
  std::string command;
  fs::path layout;
  std::optional<fs::path> out;
  std::optional<fs::path> assets;
};

struct HelpAsked {};
// What is wrong with the command line, in a few words.
struct UsageError {
  std::string what;
};

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

std::variant<Arguments, HelpAsked, UsageError> parse(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (isHelp(arg)) return HelpAsked{};
  }
  if (args.empty()) return UsageError{"no command given"};
  if (args[0] == "help") return HelpAsked{};
  Arguments a{args[0], {}, {}, {}};
  if (a.command != "update" && a.command != "export" && a.command != "pcount") {
    return UsageError{"unknown command \"" + a.command + "\""};
  }
  bool optionsEnded = false;
  std::optional<fs::path> layout;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "--out" || arg == "--assets")) {
      if (arg == "--out" && a.command != "export") return UsageError{"--out is only for export"};
      if (i + 1 >= args.size()) return UsageError{arg + " needs a folder"};
      (arg == "--out" ? a.out : a.assets) = args[++i];
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return UsageError{"unknown option \"" + arg + "\""};
    } else if (layout) {
      return UsageError{"one layout file only; \"" + arg + "\" is one too many"};
    } else {
      layout = arg;
    }
  }
  if (!layout) return UsageError{"no layout file given"};
  a.layout = *layout;
  return a;
}

int run(const Arguments& a) {
  // The folder given, as it is: a missing one is reported, not replaced by the game's.
  engine::AssetPackage package(engine::AssetPackage::kDefaultName, a.assets.value_or(fs::path()));
  std::shared_ptr<engine::AssetOperation> started;
  {
    engine::LogCapture quiet;  // the package's own log line would say it a second time
    started = package.startOffline();
  }
  if (!started->succeeded()) throw AuthoringError("the asset package cannot be used: " + started->error());
  std::string error;
  std::unique_ptr<SectionLayout> layout = SectionLayout::load(a.layout, package, &error);
  if (!layout) throw AuthoringError(error);
  EditLevel& section = layout->section();
  if (a.command == "update") {
    section.updateallnodedata();
    if (!layout->save(&error)) throw AuthoringError(error);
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

// Whatever the command did, its answer is lost when standard output cannot take it (a full
// device, say): that is a failure too.
int withOutputChecked(int status) {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << kName << ": standard output could not be written\n";
    return 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parse(std::vector<std::string>(argv + 1, argv + argc));
  if (std::holds_alternative<HelpAsked>(parsed)) {
    std::cout << kUsage;
    return withOutputChecked(0);
  }
  if (const auto* wrong = std::get_if<UsageError>(&parsed)) {
    std::cerr << kName << ": " << wrong->what << "\n" << kUsage;
    return 2;
  }
  // Information lines (the saved message, the pixel counts) go to standard output.
  engine::Log::setSink([](const engine::LogLine& line) {
    (line.level == engine::LogLevel::Info ? std::cout : std::cerr) << line.text << "\n";
  });
  int status = 0;
  try {
    status = run(std::get<Arguments>(parsed));
  } catch (const AuthoringError& e) {
    std::cerr << kName << ": " << e.what() << "\n";
    status = 1;
  }
  return withOutputChecked(status);
}
