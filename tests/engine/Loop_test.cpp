/*
 * Steps a game loop by hand and checks the order and timing of its passes. Each step runs the
 * fixed updates that are due, then one update, and carries out pending destroys at its end; posted
 * messages are delivered within the step as well. Time is read through static functions, so the
 * passes and the tests share one clock and the time scale set on it. The expected values count
 * from zero for a new driver.
 */
#include "engine/loop/Loop.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"

using namespace engine;

namespace {

// Records what each pass sees of the clock and the input.
class Probe : public ComponentOf<Probe> {
 public:
  static constexpr std::string_view TypeName = "Probe";
  std::vector<std::string> log;

 protected:
  void fixedUpdate(float dt) override {
    // During a fixed pass time() and deltaTime() give the fixed step's values, not the frame's,
    // which is why both are logged here.
    log.push_back("fixed t=" + fmt(Time::time()) + " dt=" + fmt(dt) + " td=" + fmt(Time::deltaTime()) +
                  (Input::primaryHeld() ? " held" : ""));
  }
  void update(float dt) override {
    log.push_back("update t=" + fmt(Time::time()) + " dt=" + fmt(dt) + " frame=" + std::to_string(Time::frameCount()) +
                  (Input::primaryHeld() ? " held" : ""));
  }

 private:
  static std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
  }
};

struct Answer : ComponentOf<Answer> {
  static constexpr std::string_view TypeName = "Answer";
  std::string got;
  long long frame = 0;
  void awake() override {
    onMessage("OnAnswer", [this](const std::string& t) {
      got = t;
      // The frame number is stored with the text so that the test can tell in which frame the
      // message arrived.
      frame = Time::frameCount();
    });
  }
};

}  // namespace

TEST(Loop, FixedStepsRunBeforeTheUpdateWithTheirOwnTimeAndTheFramesInput) {
  TestDriver d;
  auto* probe = d.scene().createNode("probe")->addComponent<Probe>();
  d.press({5, 5});
  d.step(0.05f);  // two fixed steps (0.02, 0.04), 0.01 carried over
  d.step(0.01f);  // reaches 0.06: one more
  d.step(0.005f); // none
  EXPECT_EQ(probe->log, (std::vector<std::string>{
                            "fixed t=0.020 dt=0.020 td=0.020 held",
                            "fixed t=0.040 dt=0.020 td=0.020 held",
                            "update t=0.050 dt=0.050 frame=1 held",
                            "fixed t=0.060 dt=0.020 td=0.020 held",
                            "update t=0.060 dt=0.010 frame=2 held",
                            "update t=0.065 dt=0.005 frame=3 held",
                        }));
}

TEST(Loop, FixedStepCountFollowsAccumulatedGameTime) {
  struct Case {
    const char* name;
    float dt;
    int frames;
    int expectedSteps;
  } cases[] = {
      {"one step per 0.02 frame", 0.02f, 50, 50},
      {"60 fps", 1.0f / 60, 60, 50},
      {"one long frame", 1.0f, 1, 50},
      {"tiny frames", 0.001f, 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh driver, as leftover time would shift the count: 19 frames of 0.001
    // leave 0.019, just short of a step.
    TestDriver d;
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
      d.step(c.dt);
      steps += d.loop().fixedStepsLastFrame();
    }
    EXPECT_EQ(steps, c.expectedSteps);
  }
}

TEST(Loop, TimeScaleSeparatesGameTimeFromRealTime) {
  TestDriver d;
  Time::setTimeScale(0.5f);
  d.steps(4, 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.4f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  Time::setTimeScale(0);
  d.step(0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.2f);
  EXPECT_EQ(d.loop().fixedStepsLastFrame(), 0);
  // The two-argument step takes game time and real time separately and ignores the scale of 0:
  // game 0.2 + 0.3 and real 0.4 + 0.1 + 0 both give 0.5.
  d.step(0.3f, 0.0f);  // both chosen by the test
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.5f);
  EXPECT_EQ(Time::frameCount(), 6);
}

TEST(Loop, DestroysAskedForDuringTheFrameHappenAtItsEnd) {
  TestDriver d;
  Node* n = d.scene().createNode("gone");
  Handle<Node> h(n);
  n->destroy();
  // destroy has only asked for the removal, so the handle still finds the node; after the step n
  // itself must not be used.
  EXPECT_TRUE(h);
  d.step();
  EXPECT_FALSE(h);
}

TEST(Loop, PostedMessagesArriveDuringTheNextFrame) {
  TestDriver d;
  auto* a = d.scene().createNode("Bridge")->addComponent<Answer>();
  d.step();
  d.scene().postMessage("Bridge", "OnAnswer", "0");
  EXPECT_EQ(a->got, "");
  d.step();
  EXPECT_EQ(a->got, "0");
  EXPECT_EQ(a->frame, 2);
}
