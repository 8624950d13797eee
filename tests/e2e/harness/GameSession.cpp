/*
 * Runs the game in-process on simulated time. Waits and taps advance it through frame, which steps
 * the driver and then calls the hook, so a caller's hook sees the state after each of those steps.
 * Construction redirects the data directory before any game state is reset or built, and
 * destruction undoes this in the reverse order.
 */
#include "tests/e2e/harness/GameSession.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/platform/DataDir.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "framework/FC.h"
#include "framework/FView.h"
#include "framework/ResBase.h"
#include "game/screens/Ctrl_Home.h"
#include "tests/common/GameState.h"
#include "tests/common/UiPoint.h"

namespace e2e {

// timegm and gmtime_r both work in UTC, so no daylight saving jump can creep in, and carries reach
// the date: 31 January 23:59:30 plus 45 seconds gives 1 February 00:00:15.
engine::LocalDateTime addSeconds(const engine::LocalDateTime& time, long long seconds) {
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  const std::time_t moved = timegm(&parts) + static_cast<std::time_t>(seconds);
  std::tm out{};
  gmtime_r(&moved, &out);
  return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

std::uint32_t GameSession::seed() {
  const char* text = std::getenv("TILEPAINT_E2E_SEED");
  if (!text || !*text) return kDefaultSeed;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  // The whole text must be a number: "42" gives 42, while "42x" stops at the x and gives the
  // default seed.
  return *end == '\0' ? static_cast<std::uint32_t>(value) : kDefaultSeed;
}

// The override is given the member, not the parameter, because the parameter has already been
// moved from. This relies on dataDir_ being declared before previousDataDir_.
GameSession::GameSession(std::filesystem::path dataDir, engine::LocalDateTime clock, int width, int height)
    : dataDir_(std::move(dataDir)),
      previousDataDir_(engine::DataDir::setOverride(dataDir_)),
      clock_(clock),
      width_(width),
      height_(height),
      driver_(width, height) {
  testsupport::beginGameRun();
  // Seeding comes before the scene is built, so random numbers drawn while building it also follow
  // the fixed sequence.
  engine::Random::seed(seed());
  start_ = hotfix::buildStartScene(driver_.scene());
}

// The body runs before the members are destroyed, so the game state is reset while the driver and
// its scene still exist.
GameSession::~GameSession() {
  testsupport::endGameRun();
  engine::DataDir::setOverride(previousDataDir_);
}

void GameSession::frame(float seconds) {
  driver_.step(seconds);
  if (frameHook_) frameHook_();
}

void GameSession::wait(float seconds) {
  // Rounds up to whole frames: 0.12 seconds runs three frames of 0.05.
  for (float waited = 0; waited < seconds; waited += 0.05f) frame(0.05f);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. Conditions may keep state between calls, as the stillness count in
// BoardPlayer does.
bool GameSession::waitUntil(const std::function<bool()>& done, float seconds) {
  for (float waited = 0; waited < seconds; waited += 0.02f) {
    if (done()) return true;
    frame(0.02f);
  }
  return done();
}

bool GameSession::reachHome() {
  return waitUntil(
      [] {
        auto* home = FW::FView::getView<hotfix::Ctrl_Home>();
        return home && home->isOpen();
      },
      10.0f);
}

namespace {

// Empty names are dropped, so leading or doubled slashes change nothing.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> names;
  std::stringstream in(path);
  for (std::string name; std::getline(in, name, '/');)
    if (!name.empty()) names.push_back(name);
  return names;
}

// True when the names of the node and its ancestors, read upwards, end with `names`.
bool chainEndsWith(const engine::Node& node, const std::vector<std::string>& names) {
  const engine::Node* at = &node;
  // Compares from the last name upwards. Running out of ancestors before names is a mismatch,
  // while ancestors above the first name are not looked at.
  for (auto name = names.rbegin(); name != names.rend(); ++name, at = at->parent())
    if (!at || at->name() != *name) return false;
  return true;
}

}  // namespace

engine::Node* GameSession::find(const std::string& path) const {
  const std::vector<std::string> names = splitPath(path);
  // Without this test an empty path would match the first active node, since a chain of no names
  // fits any node.
  if (names.empty()) return nullptr;
  for (engine::Node* node : driver_.loop().scene().preOrder())
    if (node->activeInHierarchy() && chainEndsWith(*node, names)) return node;
  return nullptr;
}

std::optional<engine::Vec2> GameSession::screenPoint(const engine::Node& node, float fx, float fy) const {
  return testsupport::uiScreenPoint(node, fx, fy);
}

bool GameSession::tap(const std::string& path) {
  const engine::Node* node = find(path);
  return node && tap(*node);
}

bool GameSession::tap(const engine::Node& node, float fx, float fy) {
  const std::optional<engine::Vec2> at = screenPoint(node, fx, fy);
  // Checked before the press, so a refused tap sends no input and runs no frame.
  if (!at || !node.activeInHierarchy()) return false;
  driver_.press(*at);
  frame();
  frame();
  driver_.release();
  // These frames let the game act on the release before the caller looks at the result.
  frame();
  frame();
  return true;
}

bool GameSession::screenshot(const std::string& name) {
  // Steps the driver directly with zero times, so taking a picture does not call the frame hook.
  driver_.step(0.0f, 0.0f);
  const std::filesystem::path path = std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / (name + ".png");
  return engine::FrameRenderer::saveFrame(driver_.scene(), width_, height_, path.string());
}

}  // namespace e2e
