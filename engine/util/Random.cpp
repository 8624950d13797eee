/*
 * Keeps one replaceable draw source for the process, created on first use. The public range calls
 * deal with empty or reversed ranges first, so a source is only asked when max exceeds min.
 */
#include "engine/util/Random.h"

#include <random>

namespace engine {
namespace {

class TwisterSource final : public RandomSource {
 public:
  explicit TwisterSource(std::uint32_t seed) : engine_(seed) {}
  int rangeInt(int min, int max) override {
    // The standard distribution includes both ends, hence max - 1.
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  float rangeFloat(float min, float max) override {
    // uniform_real_distribution is half-open; draw on a 2^24 grid to include max.
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_);
    // A float holds every step up to 2^24 exactly, so the fraction runs from exactly 0 to exactly
    // 1.
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
  }

 private:
  std::mt19937 engine_;
};

std::unique_ptr<RandomSource>& source() {
  static std::unique_ptr<RandomSource> current =
      std::make_unique<TwisterSource>(std::random_device{}());
  return current;
}

}  // namespace

int Random::range(int min, int max) {
  if (max <= min) return min;
  return source()->rangeInt(min, max);
}

float Random::range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) return min;
  return source()->rangeFloat(min, max);
}

void Random::seed(std::uint32_t seed) { source() = std::make_unique<TwisterSource>(seed); }

std::unique_ptr<RandomSource> Random::setSource(std::unique_ptr<RandomSource> next) {
  auto previous = std::move(source());
  source() = next ? std::move(next) : std::make_unique<TwisterSource>(std::random_device{}());
  return previous;
}

}  // namespace engine
