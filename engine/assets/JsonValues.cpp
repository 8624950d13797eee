/*
 * Converts JSON values to numbers, vectors and colours, giving nullopt for a wrong shape. The
 * array forms share numbers(), which checks the length and sends each element through toFloat(),
 * so one bad element rejects the whole array.
 */
#include "engine/assets/JsonValues.h"

#include <cmath>
#include <limits>

namespace engine::json_values {
namespace {

// The numbers of an array of `min`..`max` numbers, or nothing.
std::optional<std::vector<float>> numbers(const nlohmann::json& v, size_t min, size_t max) {
  if (!v.is_array() || v.size() < min || v.size() > max) return std::nullopt;
  std::vector<float> out;
  for (const auto& e : v) {
    auto f = toFloat(e);
    if (!f) return std::nullopt;
    out.push_back(*f);
  }
  return out;
}

}  // namespace

std::optional<float> toFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> toInt(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // 3.0 passes as 3, while 3.5 is refused. The range is compared as double before the cast, since
  // casting a double that doesn't fit an int is undefined.
  if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(d);
}

std::optional<Vec2> toVec2(const nlohmann::json& v) {
  auto n = numbers(v, 2, 2);
  if (!n) return std::nullopt;
  return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Vec3> toVec3(const nlohmann::json& v, float defaultZ) {
  auto n = numbers(v, 2, 3);
  if (!n) return std::nullopt;
  return Vec3{(*n)[0], (*n)[1], n->size() == 3 ? (*n)[2] : defaultZ};
}

std::optional<Color> hexColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha starts at 1 and keeps that value when only six digits follow the '#'.
  float c[4] = {0, 0, 0, 1};
  // i steps through the digit pairs at i+1 and i+2, and i / 2 is the channel. In "#FF8000", i = 2
  // reads "80": 8 * 16 + 0 = 128, so green becomes 128 / 255, about 0.502.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int byte = 0;
    for (size_t k = 1; k <= 2; ++k) {
      const char h = s[i + k];
      const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      byte = byte * 16 + d;
    }
    c[i / 2] = byte / 255.0f;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

std::optional<Color> toColor(const nlohmann::json& v) {
  if (v.is_string()) return hexColor(v.get<std::string>());
  auto n = numbers(v, 3, 4);
  if (!n) return std::nullopt;
  return Color{(*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f};
}

}  // namespace engine::json_values
