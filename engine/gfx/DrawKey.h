#pragma once
// Everything one drawing depends on, written down as a row of words: two drawings with equal
// keys draw the same pixels. Drawables write their look into it (WorldDrawable::writeLookKey), a
// cached layer compares the key of its members with the one it last composed.
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/util/Math.h"

namespace engine {

class DrawKey {
 public:
  void add(std::uint64_t word) { words_.push_back(word); }
  void add(float v) { words_.push_back(std::bit_cast<std::uint32_t>(v)); }
  void add(const void* p) { words_.push_back(reinterpret_cast<std::uintptr_t>(p)); }
  void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(Vec2 v) { add(v.x), add(v.y); }
  void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  void add(const Affine& a) { add(a.scale), add(a.offset); }
  void add(const DrawOptions& o) {
    add(o.tint), add(o.grayscale);
    add(static_cast<std::uint64_t>(o.blend));
  }
  void clear() { words_.clear(); }
  bool operator==(const DrawKey&) const = default;

 private:
  std::vector<std::uint64_t> words_;
};

}  // namespace engine
