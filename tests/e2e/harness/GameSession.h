#pragma once
// GameSession: one run of the real game, headless, from the desktop start-up chain over the
// real asset package, on a data directory the caller names (so that a second session on the
// same directory is the game started again) and a local clock the caller moves by hand.
//
// UI nodes are found by a path of node names ("ViewHome/Button1": a node named Button1 whose
// parent is named ViewHome), among the nodes active in the hierarchy. Taps go through the
// pointer path: a press and a release over the centre of the node's rectangle.
//
// Only one session may live at a time: the game's state is static, and a session resets it
// when it starts and when it ends.
//
// A session seeds the shared random generator, so that the regions and puzzles it plays are
// the same on every run: with kDefaultSeed, or with the number in the environment variable
// TILEPAINT_E2E_SEED (to try other cuts of the pictures).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/StartScene.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Node.h"
#include "framework/FView.h"

namespace e2e {

// The calendar moved by a number of seconds (no time zone: a plain count of calendar seconds).
engine::LocalDateTime addSeconds(const engine::LocalDateTime& time, long long seconds);

class GameSession {
 public:
  static constexpr std::uint32_t kDefaultSeed = 20261229;
  // The seed every session starts from: TILEPAINT_E2E_SEED when it holds a number, else
  // kDefaultSeed.
  static std::uint32_t seed();

  GameSession(std::filesystem::path dataDir, engine::LocalDateTime clock, int width = 540, int height = 960);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::TestDriver& driver() { return driver_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // ---- time ----
  // One frame of the given length (seconds of real time; game time follows the time scale).
  void frame(float seconds = 0.02f);
  // Called after every frame (nothing when empty).
  void onFrame(std::function<void()> hook) { frameHook_ = std::move(hook); }
  // Frames of 0.05 s for `seconds` of real time.
  void wait(float seconds);
  // Frames of 0.02 s until `done` holds, at most `seconds` of real time; true when it held.
  bool waitUntil(const std::function<bool()>& done, float seconds = 10.0f);
  // Moves the local clock on.
  void advanceClock(long long seconds) { clock_.set(addSeconds(clock_.time(), seconds)); }
  const engine::LocalDateTime& clock() const { return clock_.time(); }

  // ---- start-up ----
  // Runs the start-up chain until the home view is open; false when it never opens.
  bool reachHome();

  // ---- UI ----
  // The first node in pre-order, active in the hierarchy, whose name chain ends with `path`.
  engine::Node* find(const std::string& path) const;
  // True when such a node exists.
  bool shows(const std::string& path) const { return find(path) != nullptr; }
  // The centre of a UI node's rectangle in screen pixels; nullopt when it has no rectangle
  // or lies on no canvas.
  // `fx`, `fy` pick another point of the rectangle: 0 left or bottom, 1 right or top.
  std::optional<engine::Vec2> screenPoint(const engine::Node& node, float fx = 0.5f, float fy = 0.5f) const;
  // Press and release over the node's centre, two frames each; false when the node is not
  // shown or has no screen point.
  bool tap(const std::string& path);
  bool tap(const engine::Node& node, float fx = 0.5f, float fy = 0.5f);

  // ---- pictures ----
  // Saves the current frame as TILEPAINT_TEST_OUTPUT_DIR/<name>.png; false when it fails.
  bool screenshot(const std::string& name);

 private:
  std::filesystem::path dataDir_;
  std::optional<std::filesystem::path> previousDataDir_;
  engine::FixedLocalClock clock_;
  int width_;
  int height_;
  mutable engine::TestDriver driver_;
  hotfix::StartScene start_;
  std::function<void()> frameHook_;
};

// The registered view of type V, and whether it is open now.
template <class V>
V* view() {
  return FW::FView::getView<V>();
}
template <class V>
bool isOpen() {
  V* v = view<V>();
  return v && v->isOpen();
}

}  // namespace e2e
