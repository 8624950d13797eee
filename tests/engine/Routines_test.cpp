/*
 * Runs coroutines on a test driver that steps frames by hand, and checks in which frame each one
 * resumes. Most routines append a tag and the frame number to a shared list, so one comparison
 * covers both order and timing. A routine runs up to its first wait inside startRoutine, and later
 * steps resume it until it finishes, is stopped, throws or loses its host.
 */
#include "engine/loop/Routines.h"

#include <gtest/gtest.h>

#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

class Host : public ComponentOf<Host> {
 public:
  static constexpr std::string_view TypeName = "Host";
};

// Appends "<tag>@<frame>" at each resumption.
Routine marks(std::vector<std::string>& out, std::string tag, std::function<detail::WaitAwaiter()> wait, int times) {
  // The tag and the wait function are parameters by value and live in the coroutine, but the list
  // is a reference and must outlive it. This first entry is written before any wait.
  out.push_back(tag + "@" + std::to_string(Time::frameCount()));
  for (int i = 0; i < times; ++i) {
    // Calling wait() on each round makes a new wait, so its time counts from the current frame.
    co_await wait();
    out.push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
}

struct Fixture {
  TestDriver d;
  // The initializer uses the driver, so the driver has to be declared first.
  Host* host = d.scene().createNode("host")->addComponent<Host>();
  std::vector<std::string> out;
};

}  // namespace

TEST(Routines, WaitsEndInALaterFrameByTheirOwnClock) {
  // With frames of 0.1 s, a wait of 0.25 s ends in the third frame, at 0.3 s. At half speed each
  // frame counts 0.05 s, so it takes five.
  struct Case {
    const char* name;
    float timeScale;
    std::function<detail::WaitAwaiter()> wait;
    std::vector<std::string> expected;  // frames of 0.1 s real time
  } cases[] = {
      {"next frame", 1, [] { return nextFrame(); }, {"r@0", "r@1", "r@2"}},
      {"zero seconds is the next frame", 1, [] { return waitSeconds(0); }, {"r@0", "r@1", "r@2"}},
      {"scaled seconds", 1, [] { return waitSeconds(0.25f); }, {"r@0", "r@3", "r@6"}},
      {"scaled seconds at half speed", 0.5f, [] { return waitSeconds(0.25f); }, {"r@0", "r@5", "r@10"}},
      {"scaled seconds frozen", 0, [] { return waitSeconds(0.25f); }, {"r@0"}},
      {"real seconds ignore the time scale", 0, [] { return waitRealSeconds(0.25f); }, {"r@0", "r@3", "r@6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Time::setTimeScale(c.timeScale);
    startRoutine(*f.host, marks(f.out, "r", c.wait, 2));
    f.d.steps(10, 0.1f);
    EXPECT_EQ(f.out, c.expected);
  }
}

TEST(Routines, WaitUntilChecksFromTheNextFrame) {
  Fixture f;
  bool ready = true;
  startRoutine(*f.host, marks(f.out, "u", [&] { return waitUntil([&] { return ready; }); }, 2));
  f.d.step();
  // The second wait began in frame 1, so frames 2 to 4 see false and frame 5 ends it.
  ready = false;
  f.d.steps(3);
  ready = true;
  f.d.step();
  EXPECT_EQ(f.out, (std::vector<std::string>{"u@0", "u@1", "u@5"}));
}

TEST(Routines, EndWithTheirHostOrWhenStopped) {
  Fixture f;
  Node* other = f.d.scene().createNode("other");
  Host* second = other->addComponent<Host>();
  // A thousand waits outlast the few steps taken here, so none of these routines ends by itself.
  auto forever = [&](std::string tag) { return marks(f.out, tag, [] { return nextFrame(); }, 1000); };
  RoutineHandle a = startRoutine(*f.host, forever("a"));
  RoutineHandle b = startRoutine(*second, forever("b"));
  RoutineHandle c = startRoutine(*f.host, forever("c"));
  f.d.step();
  stopRoutine(a);
  other->setActive(false);  // a deactivated host ends its routines
  f.d.step();
  EXPECT_FALSE(f.d.loop().routines().isRunning(a));
  EXPECT_FALSE(f.d.loop().routines().isRunning(b));
  EXPECT_TRUE(f.d.loop().routines().isRunning(c));
  f.host->node()->destroy();
  f.d.step();  // still resumed in the frame of the destroy; ended with the object
  f.d.step();
  EXPECT_EQ(f.d.loop().routines().count(), 0);
  EXPECT_EQ(f.out, (std::vector<std::string>{"a@0", "b@0", "c@0", "a@1", "b@1", "c@1", "c@2"}));
}

TEST(Routines, StartRunsToTheFirstWaitAndRoutinesStartedInAPassWaitForTheNext) {
  Fixture f;
  RoutineHandle inner;
  // The coroutine reads its captures through this lambda object, which therefore has to stay alive
  // as long as the routine runs.
  auto spawner = [&]() -> Routine {
    co_await nextFrame();
    f.out.push_back("spawn@" + std::to_string(Time::frameCount()));
    inner = startRoutine(*f.host, marks(f.out, "inner", [] { return nextFrame(); }, 1));
  };
  startRoutine(*f.host, spawner());
  EXPECT_TRUE(f.out.empty());
  f.d.steps(3);
  EXPECT_EQ(f.out, (std::vector<std::string>{"spawn@1", "inner@1", "inner@2"}));
}

TEST(Routines, RefusesAnInactiveHostAndLogsAFailingRoutine) {
  Fixture f;
  LogCapture log;
  f.host->node()->setActive(false);
  EXPECT_FALSE(startRoutine(*f.host, marks(f.out, "x", [] { return nextFrame(); }, 1)));
  // The first entry in marks comes before any wait, so an empty list shows that the refused
  // routine never began.
  EXPECT_TRUE(f.out.empty());
  EXPECT_TRUE(log.contains("cannot host a routine"));
  f.host->node()->setActive(true);
  auto failing = []() -> Routine {
    co_await nextFrame();
    throw std::runtime_error("no package");
  };
  startRoutine(*f.host, failing());
  auto badWait = []() -> Routine {
    // Here the condition throws while it is being checked, not the routine's own body; both kinds
    // of failure must end only the routine concerned.
    std::function<bool()> packageReady = []() -> bool { throw std::runtime_error("no operation"); };
    co_await waitUntil(packageReady);
  };
  startRoutine(*f.host, badWait());
  f.d.step();
  EXPECT_TRUE(log.contains("routine of Host failed: no package"));
  EXPECT_TRUE(log.contains("routine of Host failed: no operation"));
  EXPECT_EQ(f.d.loop().routines().count(), 0);
  f.d.step();  // the frames go on
}

TEST(Routines, ARoutineMayStopItself) {
  Fixture f;
  RoutineHandle self;
  int runs = 0;
  auto body = [&]() -> Routine {
    for (;;) {
      ++runs;
      // The first run happens inside startRoutine, before self is assigned, so the stop has to
      // wait for the second. The body then goes on to its next wait and is not resumed from there.
      if (runs == 2) stopRoutine(self);
      co_await nextFrame();
    }
  };
  self = startRoutine(*f.host, body());
  f.d.steps(4);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(f.d.loop().routines().isRunning(self));
}
