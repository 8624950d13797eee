#pragma once
// Counter arithmetic that cannot wrap: the sum is worked out in 64 bits and held
// inside the counter's range.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace hotfix {

// `value` + `delta`, kept within [low, high] (which must lie inside T's range).
template <std::integral T>
T saturatingAdd(T value, std::int32_t delta, T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max()) {
  static_assert(sizeof(T) <= 4, "the sum is worked out in 64 bits");
  std::int64_t sum = static_cast<std::int64_t>(value) + delta;
  return static_cast<T>(std::clamp<std::int64_t>(sum, low, high));
}

}  // namespace hotfix
