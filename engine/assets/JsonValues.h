#pragma once
// Conversions from JSON values to the engine's small value types, shared by the template
// parser and the component field reader. Each returns nullopt when the value has the wrong
// shape; the caller names the field in its log line.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/util/Math.h"

namespace engine::json_values {

// [x, y]
std::optional<Vec2> toVec2(const nlohmann::json& v);
// [x, y] or [x, y, z]; a missing z is 0.
std::optional<Vec3> toVec3(const nlohmann::json& v, float defaultZ = 0);
// [r, g, b] or [r, g, b, a] as floats 0..1, or "#RRGGBB" / "#RRGGBBAA" (bytes / 255); a
// missing alpha is 1.
std::optional<Color> toColor(const nlohmann::json& v);
std::optional<float> toFloat(const nlohmann::json& v);
// A whole number that fits an int.
std::optional<int> toInt(const nlohmann::json& v);

}  // namespace engine::json_values
