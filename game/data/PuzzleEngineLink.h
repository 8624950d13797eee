#pragma once
// Points the puzzle engine at the game's engine services: its random draws at
// the shared generator (engine::Random, so that seeding it fixes every cut and
// puzzle) and its log lines at the engine's debug log. Start-up calls install
// once; the puzzle engine itself cannot see the engine layer.
namespace hotfix {

class PuzzleEngineLink {
 public:
  static void install();
};

}  // namespace hotfix
