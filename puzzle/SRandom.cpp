// The built-in source and the global forwarding of SRandom.
#include "puzzle/SRandom.h"

#include <random>
#include <utility>

namespace smap {
namespace {

class BuiltInSource : public SRandomSource {
 public:
  BuiltInSource() : engine_(std::random_device{}()) {}
  void seed(unsigned int s) { engine_.seed(s); }

  // The distribution includes both ends, hence max - 1. Its bounds must not be reversed, so an
  // empty range is answered before it is built.
  int range(int min, int max) override {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  float range(float min, float max) override {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    float v = std::uniform_real_distribution<float>(min, max)(engine_);
    return v > max ? max : v;
  }

 private:
  std::mt19937 engine_;
};

BuiltInSource& builtIn() {
  // Built on first use, so draws made during static initialisation work too.
  static BuiltInSource source;
  return source;
}

std::shared_ptr<SRandomSource>& installed() {
  static std::shared_ptr<SRandomSource> source;
  return source;
}

SRandomSource& current() {
  auto& s = installed();
  return s ? *s : builtIn();
}

}  // namespace

int SRandom::range(int min, int max) { return current().range(min, max); }
float SRandom::range(float min, float max) { return current().range(min, max); }

std::shared_ptr<SRandomSource> SRandom::setSource(std::shared_ptr<SRandomSource> source) {
  return std::exchange(installed(), std::move(source));
}

// Reaches the built-in generator even while another source is installed; draws from that source
// are unaffected.
void SRandom::seed(unsigned int s) { builtIn().seed(s); }

}  // namespace smap
