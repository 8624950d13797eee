#pragma once
// The one shared random generator. The game never seeds it; tests may, or may
// install a scripted source to fix every draw.
//   int draws:   [min, max), and min itself when max <= min (an empty or reversed range);
//   float draws: [min, max], both ends included.
#include <cstdint>
#include <memory>

namespace engine {

// Where draws come from; the default is a Mersenne twister seeded from the system.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int rangeInt(int min, int max) = 0;        // [min, max), max > min
  virtual float rangeFloat(float min, float max) = 0;  // [min, max]
};

class Random {
 public:
  static int range(int min, int max);
  static float range(float min, float max);

  static void seed(std::uint32_t seed);
  // Installs a source (nullptr: back to the default generator). Returns the previous one.
  static std::unique_ptr<RandomSource> setSource(std::unique_ptr<RandomSource> source);
};

}  // namespace engine
