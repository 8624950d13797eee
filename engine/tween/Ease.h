#pragma once
// Easing curves: progress t in [0, 1] to eased progress, with ease(0) = 0 and ease(1) = 1.
// The default for tweens that choose none is OutQuad (fast start, gentle stop).
namespace engine {

enum class Ease { Linear, InOutQuad, InOutCubic, OutQuad };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

constexpr float evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2 * t * t;
      float u = -2 * t + 2;
      return 1 - u * u / 2;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = -2 * t + 2;
      return 1 - u * u * u / 2;
    }
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace engine
