#pragma once
// Every random draw of the puzzle engine goes through SRandom, in a fixed order, so that a
// scripted or seeded source fixes every cut and every puzzle. The game installs a source
// that forwards to its shared generator; until then a built-in generator answers.
//   int draws:   [min, max); the built-in source answers min for an empty or reversed range
//   float draws: [min, max], both ends included
// The engine accepts any int a source returns, also outside the range asked for.
#include <memory>

namespace smap {

class SRandomSource {
 public:
  virtual ~SRandomSource() = default;
  virtual int range(int min, int max) = 0;
  virtual float range(float min, float max) = 0;
};

class SRandom {
 public:
  static int range(int min, int max);
  static float range(float min, float max);

  // Installs the source every draw goes to (nullptr: the built-in generator). Returns the
  // previous one, so a caller can put it back.
  static std::shared_ptr<SRandomSource> setSource(std::shared_ptr<SRandomSource> source);
  // Reseeds the built-in generator (it starts from the system's entropy).
  static void seed(unsigned int seed);
};

}  // namespace smap
