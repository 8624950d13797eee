#pragma once
// SceneChanges: one process-wide count of changes to anything a frame's picture is made of.
// The window runner draws and presents a frame only when the count has moved since the last
// frame it drew, or when input or a window event arrived; an unchanged count means the new
// frame would look exactly like the last one, so drawing it would only burn time.
//
// What counts as a change, and who signals it (the engine's own types all do already):
//   - the scene tree: a node created, instantiated or freed; a node activated or deactivated,
//     re-parented, moved among its siblings, moved or scaled; a component added or freed;
//   - every setter of a component that draws or whose state drawing reads (Graphic, Image,
//     Text, RawImage, RectTransform, Canvas, the world drawables, Tilemap, Grid, Camera), and
//     of Material and Texture;
//   - code running over time: a routine resumed, a tween or delayed call advanced, an
//     animator whose state still has time to play (a looping one always has).
//
// Rules for new code:
//   - A new component that draws, or holds state its drawing reads, keeps that state private
//     behind setters that call SceneChanges::assign (or mark() for a change that is not one
//     plain assignment: a map edited, pixels written). Never let drawing read a public field.
//   - Setters mark only when the value really changes: code that writes the same value every
//     frame (a layout pass, a canvas fitting itself) must still leave a screen at rest.
//   - Anything that animates by itself (a new kind of player, a shader clock) marks a change
//     every frame it runs, even when one frame's value happens to repeat.
// Game code that only goes through the engine's components has nothing to do.
#include <cstdint>
#include <utility>

namespace engine {

class SceneChanges {
 public:
  static void mark() { ++count_; }
  // Grows with every change; compare two readings to learn whether anything changed between.
  static std::uint64_t count() { return count_; }

  // field = value, marking a change when they differ. Returns whether it changed.
  template <class T, class V>
  static bool assign(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    mark();
    return true;
  }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
