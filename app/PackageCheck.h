#pragma once
// PackageCheck: whether a started asset package holds what the game cannot go on without: the
// templates of the views and nodes every player passes through (loading, home, pack and level
// lists, the game screen, the board), a pack list "BagConfig" that reads whole and names at
// least one pack, and the board's number sheet with every number. Each asset that fails is
// named in the log (by the package or the reader, or here for a sheet that lacks a number).
// GameMain runs it once the package has started, and stops the game with the player's
// message when something is missing, as for a package that does not start at all.
#include <optional>
#include <string>

namespace engine {
class AssetPackage;
}

namespace hotfix {

class PackageCheck {
 public:
  // nullopt when the game can go on; otherwise the files that fail, in plain words.
  static std::optional<std::string> unusable(engine::AssetPackage& package);
};

}  // namespace hotfix
