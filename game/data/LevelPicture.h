#pragma once
// LevelPicture: a level's picture (the single sprite named like the level, "lv<pack>_<n>") as
// the level list, the completed-level dialog, the home showcase and the puzzle builder take it.
// The puzzle builder cuts the picture pixel by pixel and the screens scale it by whole numbers,
// so a level picture may be at most kMaxSide pixels on either side (the package's own are 16 to
// 48). A larger one is refused with one log line naming it and its size, and is then treated as
// a missing picture is: null.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace hotfix {

class LevelPicture {
 public:
  static constexpr int kMaxSide = 64;

  // The picture named `name` through FC.Res, or null when it is missing, has no texture or is
  // larger than kMaxSide a side.
  static std::shared_ptr<engine::Sprite> get(const std::string& name);
};

}  // namespace hotfix
