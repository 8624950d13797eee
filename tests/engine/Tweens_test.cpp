/*
 * Moves time forward by hand with a TestDriver and checks where tweens have put their nodes and
 * values at chosen moments. Tweens are made through d.tweens() and configured by chained calls,
 * and they take effect from the next step on. A sequence plays its parts in order and passes
 * unused time from one to the next. TweenHandle is what the tests use to kill a tween and to ask
 * whether it is still active after it may have ended.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {
constexpr float kTol = 1e-5f;

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, kTol);
  EXPECT_NEAR(got.y, want.y, kTol);
  EXPECT_NEAR(got.z, want.z, kTol);
}
}  // namespace

TEST(Ease, CurvesAtChosenProgress) {
  // The expected values follow from the curves: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
  // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutQuad at 0.5 is 1 - 0.5^2 = 0.75.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 0.25f, 0.4375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, kTol);
    // Both ends are compared exactly, so that a finished tween lands on its target without a
    // rounding error.
    EXPECT_EQ(evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(evaluate(c.ease, 1), 1.0f);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tweens, ScaleTweenCapturesItsStartAfterTheDelay) {
  TestDriver d;
  Node* n = d.scene().createNode("tile");
  // A false start: had the tween captured this 0 when it was made, the halfway point would read
  // 0.5 instead of 0.75.
  n->setLocalScale({0, 0, 0});
  d.tweens().scale(*n, Vec3::one(), 0.5f).setEase(Ease::InOutCubic).setDelay(0.2f);
  d.step(0.1f);
  n->setLocalScale({0.5f, 0.5f, 0.5f});  // changed during the delay: this is the start
  // Elapsed game time after each step -> expected scale.
  struct Point {
    float dt, expected;
  } points[] = {
      {0.1f, 0.5f},                              // 0.2: delay just over, nothing played yet
      {0.125f, 0.5f + 0.5f * 0.0625f},           // a quarter in
      {0.125f, 0.75f},                           // half
      {0.25f, 1.0f},                             // end, exact
      {0.1f, 1.0f},                              // stays
  };
  for (const Point& p : points) {
    d.step(p.dt);
    SCOPED_TRACE(testing::Message() << "at " << Time::time());
    expectNear(n->localScale(), Vec3(p.expected, p.expected, p.expected));
  }
  EXPECT_EQ(d.tweens().count(), 0);
}

TEST(Tweens, LeftoverTimeCarriesIntoTheNextPartOfASequence) {
  TestDriver d;
  Node* n = d.scene().createNode("tile");
  Sequence& pulse = d.tweens().sequence();
  pulse.append(d.tweens().scale(*n, {1.2f, 1.2f, 1}, 0.3f)).append(d.tweens().scale(*n, {1, 1, 1}, 0.2f));
  bool done = false;
  pulse.onComplete([&] { done = true; });
  d.step(0.4f);  // finishes the swell and plays 0.1 of the return (default ease)
  // The swell uses 0.3 of the 0.4 step. The other 0.1 is half of the 0.2 return, where OutQuad
  // gives 0.75, so the scale is 1.2 - 0.2 * 0.75 = 1.05.
  const float p = evaluate(kDefaultEase, 0.5f);
  expectNear(n->localScale(), Vec3(lerp(1.2f, 1.0f, p), lerp(1.2f, 1.0f, p), 1));
  EXPECT_FALSE(done);
  d.step(0.1f);
  expectNear(n->localScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(done);
}

TEST(Tweens, EndlessLoopRestartsFromTheBeginning) {
  TestDriver d;
  Node* hand = d.scene().createNode("hand");
  const Vec3 p1{0, 0, 0}, p2{100, 50, 0};
  hand->setLocalPosition(p1);
  Sequence& s = d.tweens().sequence();
  // One round lasts 1 + 1 + 0.5 = 2.5. Time 2.75 is therefore 0.25 into the second round, still
  // waiting at p1, and time 4.0 is 1.5 into it, halfway through the move.
  s.appendInterval(1).append(d.tweens().localMove(*hand, p2, 1).setEase(Ease::InOutQuad)).appendInterval(0.5f);
  s.setLoops(-1);
  TweenHandle h(s);
  struct Point {
    float at;
    Vec3 expected;
  } points[] = {
      {0.5f, p1}, {1.5f, {50, 25, 0}}, {2.25f, p2}, {2.75f, p1} /* restarted, waiting */,
      {4.0f, {50, 25, 0}}, {5.1f, p1},
  };
  float now = 0;
  for (const Point& p : points) {
    // The table holds absolute times, so the step is the difference from the previous entry.
    d.step(p.at - now);
    now = p.at;
    SCOPED_TRACE(testing::Message() << "at " << p.at);
    expectNear(hand->localPosition(), p.expected);
  }
  EXPECT_TRUE(h.isActive());
  h.kill();
  const Vec3 held = hand->localPosition();
  d.step(0.7f);
  EXPECT_EQ(hand->localPosition(), held);
  EXPECT_FALSE(h.isActive());
}

TEST(Tweens, KillAndALostTargetEndQuietly) {
  TestDriver d;
  Node* a = d.scene().createNode("a");
  Node* b = d.scene().createNode("b");
  int completed = 0;
  Tween& ta = d.tweens().localMove(*a, {10, 0, 0}, 1).onComplete([&] { ++completed; });
  d.tweens().localMove(*b, {10, 0, 0}, 1).onComplete([&] { ++completed; });
  Sequence& s = d.tweens().sequence();
  s.append(d.tweens().scale(*b, {2, 2, 2}, 1)).appendCallback([&] { ++completed; });
  d.step(0.5f);
  // Killing at the halfway point must not count as completing: the callback stays unrun and `a`
  // keeps the position it had reached.
  TweenHandle(ta).kill();
  b->destroy();  // gone at the end of the next frame, before b's tweens could end
  d.step(0.1f);
  // Another 1.5 seconds is well past the end of each tween, so a completion that was going to
  // happen would have happened by now.
  d.steps(3, 0.5f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(d.tweens().count(), 0);
  EXPECT_LT(a->localPosition().x, 10);
}

TEST(Tweens, TheTweenMadeLastWritesLast) {
  TestDriver d;
  Node* n = d.scene().createNode("n");
  d.tweens().scale(*n, {3, 3, 3}, 1).setEase(Ease::Linear);
  d.tweens().scale(*n, {0, 0, 0}, 0.5f).setEase(Ease::Linear);
  d.step(0.25f);
  // The first starts from 1 and writes 1.5; the second starts from that 1.5 and writes 0.75.
  expectNear(n->localScale(), Vec3(0.75f, 0.75f, 0.75f));
  // At 0.5 the first tween writes 2 and the second then writes 0 over it.
  d.step(0.25f);
  expectNear(n->localScale(), Vec3(0, 0, 0));
  // The second tween has ended, so nothing overwrites the first one's final 3.
  d.step(0.5f);
  expectNear(n->localScale(), Vec3(3, 3, 3));  // the long one still runs to its end
}

TEST(Tweens, DelayedCallsInGameTimeAndRealTime) {
  TestDriver d;
  std::vector<std::string> fired;
  d.tweens().delayedCall(0.5f, [&] { fired.push_back("game@" + std::to_string(Time::frameCount())); });
  // The last argument makes the call count real time, which goes on while the time scale is 0.
  d.tweens().delayedCall(0.5f, [&] { fired.push_back("real@" + std::to_string(Time::frameCount())); }, true);
  Time::setTimeScale(0);
  d.steps(3, 0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"real@3"}));
  Time::setTimeScale(1);
  // Game time stood still for three frames, so its 0.5 is first passed at 3 * 0.2 = 0.6, in frame
  // 6.
  d.steps(3, 0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"real@3", "game@6"}));
}

TEST(Tweens, WorkMadeDuringAFrameStartsInTheNextFrame) {
  TestDriver d;
  std::vector<long long> fired;
  // The inner call has no delay either, yet it waits for frame 2. Were it run in the same frame, a
  // call that keeps scheduling itself would never let the frame end.
  d.tweens().delayedCall(0, [&] {
    fired.push_back(Time::frameCount());
    d.tweens().delayedCall(0, [&] { fired.push_back(Time::frameCount()); });
  });
  d.steps(3);
  EXPECT_EQ(fired, (std::vector<long long>{1, 2}));
}

TEST(Tweens, ZeroDurations) {
  TestDriver d;
  Node* n = d.scene().createNode("n");
  bool done = false;
  d.tweens().scale(*n, {2, 2, 2}, 0).onComplete([&] { done = true; });
  EXPECT_EQ(n->localScale(), Vec3::one()) << "nothing happens before the first step";
  d.step();
  EXPECT_EQ(n->localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(done);

  // A zero or negative duration in a sequence costs no time and hands on exactly what it got.
  for (float instant : {0.0f, -1.0f}) {
    SCOPED_TRACE(testing::Message() << "duration " << instant);
    Node* m = d.scene().createNode("m");
    Sequence& jump = d.tweens().sequence();
    // The first part takes no time and leaves 3, so the second runs from 3 to 1 and is at 2 after
    // half a second.
    jump.append(d.tweens().scale(*m, {3, 3, 3}, instant))
        .append(d.tweens().scale(*m, {1, 1, 1}, 1).setEase(Ease::Linear));
    TweenHandle handle(jump);
    d.step(0.5f);
    expectNear(m->localScale(), Vec3(2, 2, 2));
    d.step(0.5f);
    EXPECT_FALSE(handle.isActive());
  }

  LogCapture log;
  int calls = 0;
  Sequence& s = d.tweens().sequence();
  // One round of this sequence takes no time, so looping endlessly would never use up a step. It
  // is ended after one round with a log message.
  s.appendCallback([&] { ++calls; }).setLoops(-1);
  d.steps(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.contains("endless loop that takes no time"));
  EXPECT_EQ(d.tweens().count(), 0);
}

TEST(Tweens, FiniteLoopsAndGenericValues) {
  TestDriver d;
  Node* owner = d.scene().createNode("owner");
  // The animated value is a local variable reached through the getter and setter; the node is only
  // the tween's owner.
  Vec2 anchored{0, 0};
  int completed = 0;
  d.tweens()
      .to<Vec2>(*owner, [&] { return anchored; }, [&](const Vec2& v) { anchored = v; }, Vec2{10, 20}, 1)
      .setEase(Ease::Linear)
      .setLoops(2)
      .onComplete([&] { ++completed; });
  d.step(1.5f);  // one loop done, the second restarted from the start and half played
  // The second loop starts again from the captured (0, 0), not from the (10, 20) just reached, so
  // halfway is (5, 10).
  EXPECT_NEAR(anchored.x, 5, kTol);
  EXPECT_NEAR(anchored.y, 10, kTol);
  d.step(0.5f);
  EXPECT_EQ(anchored, (Vec2{10, 20}));
  // Completion is reported once, after the last loop, and not per loop.
  EXPECT_EQ(completed, 1);
}
