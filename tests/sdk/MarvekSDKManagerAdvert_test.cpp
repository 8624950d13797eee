// The rewarded-advert completion rule: one callback per advert, 0.5 s of real time after the
// advert counts as complete, across the app's pause and resume.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/loop/Time.h"
#include "tests/sdk/BridgeFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so event times land on frame boundaries

struct Event {
  enum class Kind { Play, Answer, Pause, Resume } kind;
  std::string text;  // Play: the caller's tag; Answer: the answer text
};
Event playAd(std::string tag = "ad") { return {Event::Kind::Play, std::move(tag)}; }
Event answerAd(std::string text) { return {Event::Kind::Answer, std::move(text)}; }
Event pauseApp() { return {Event::Kind::Pause, {}}; }
Event resumeApp() { return {Event::Kind::Resume, {}}; }

struct Timed {
  float at;  // real seconds since the test began
  Event event;
};

// One callback as the caller saw it.
struct Outcome {
  std::string tag;
  bool reward;
  float at;
  bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << o.tag << ":" << (o.reward ? "true" : "false") << "@" << o.at;
}

}  // namespace

class MarvekSDKManagerAdvert : public BridgeFixture {
 protected:
  std::vector<Outcome> outcomes;

  float start = 0;  // real time at which the current run began

  // Carries out the events between frames of kFrame real seconds (game time advancing by
  // `scaledFrame` per frame), until `until`. Answers reach the bridge by message at once.
  void run(const std::vector<Timed>& events, float until, float scaledFrame = kFrame) {
    start = engine::Time::realtimeSinceStartup();
    for (float t = 0; t <= until; t += kFrame) {
      for (const auto& e : events)
        if (e.at == t) apply(e.event);
      driver.step(scaledFrame, kFrame);
    }
  }

  void apply(const Event& e) {
    switch (e.kind) {
      case Event::Kind::Play:
        bridge->PlayAD("增加时间", [this, tag = e.text](bool reward) {
          outcomes.push_back({tag, reward, engine::Time::realtimeSinceStartup() - start});
        });
        break;
      case Event::Kind::Answer:
        driver.scene().sendMessage(Bridge::ObjectName, "OnSDKAD", e.text);
        break;
      case Event::Kind::Pause: sdk().pauseApp(); break;
      case Event::Kind::Resume: sdk().resumeApp(); break;
    }
  }
};

TEST_F(MarvekSDKManagerAdvert, OutcomeAndTimingOfOneAdvert) {
  const struct {
    const char* what;
    std::vector<Timed> events;
    std::vector<Outcome> expected;
    float scaledFrame = kFrame;
  } cases[] = {
      {"success while the app runs: 0.5 s after the answer",
       {{0, playAd()}, {0.25f, answerAd("0")}},
       {{"ad", true, 0.75f}}},
      {"success during a pause: 0.5 s after the resume",
       {{0, playAd()}, {0.125f, pauseApp()}, {0.5f, answerAd("0")}, {1.0f, resumeApp()}},
       {{"ad", true, 1.5f}}},
      {"success within 0.5 s of the resume still counts",
       {{0, playAd()}, {0.125f, pauseApp()}, {0.5f, resumeApp()}, {0.875f, answerAd("0")}},
       {{"ad", true, 1.0f}}},
      {"no success within 0.5 s of the resume: false, a later success changes nothing",
       {{0, playAd()}, {0.125f, pauseApp()}, {0.5f, resumeApp()}, {1.25f, answerAd("0")}},
       {{"ad", false, 1.0f}}},
      {"failure while running: nothing until the next pause and resume",
       {{0, playAd()}, {0.25f, answerAd("1")}, {2.0f, pauseApp()}, {2.5f, resumeApp()}},
       {{"ad", false, 3.0f}}},
      {"failure after a resume: false 0.5 s after the resume",
       {{0, playAd()}, {0.125f, pauseApp()}, {0.25f, resumeApp()}, {0.5f, answerAd("-1")}},
       {{"ad", false, 0.75f}}},
      {"a pause after the success changes nothing",
       {{0, playAd()}, {0.25f, answerAd("0")}, {0.5f, pauseApp()}, {1.5f, resumeApp()}},
       {{"ad", true, 0.75f}}},
      {"two successes give one callback",
       {{0, playAd()}, {0.25f, answerAd("0")}, {0.5f, answerAd("0")}, {1.0f, answerAd("0")}},
       {{"ad", true, 0.75f}}},
      {"malformed answers are no success",
       {{0, playAd()}, {0.125f, answerAd("")}, {0.25f, answerAd(" 0")}, {0.375f, answerAd("0_")}},
       {}},
      {"game time stopped: the wait is real time",
       {{0, playAd()}, {0.25f, answerAd("0")}},
       {{"ad", true, 0.75f}},
       0.0f},
      {"a new request during the wait: only its own outcome, once",
       {{0, playAd("first")}, {0.25f, answerAd("0")}, {0.5f, playAd("second")}, {1.0f, answerAd("0")}},
       {{"second", true, 1.5f}}},
      {"each advert after the previous callback starts afresh",
       {{0, playAd("first")}, {0.25f, answerAd("0")}, {1.0f, playAd("second")}, {1.25f, pauseApp()}, {1.5f, resumeApp()}},
       {{"first", true, 0.75f}, {"second", false, 2.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    replaceBridge();
    outcomes.clear();
    run(c.events, 4.0f, c.scaledFrame);
    EXPECT_EQ(outcomes, c.expected);
  }
}

TEST_F(MarvekSDKManagerAdvert, LogLinesOfASuccessAndAFailure) {
  run({{0, playAd()}, {0.25f, answerAd("0")}}, 1.0f);
  EXPECT_THAT(infoLines(),
              ElementsAre("Android 引用初始化成功", "SDK 广告播放返回：0", "SDK 广告播放成功", "SDK 执行ADComplete2",
                          "SDK 执行ADComplete 进入IEnumerator", "SDK 执行ADComplete 进入IEnumerator:True"));
  log.clear();
  run({{0, playAd()}, {0.125f, pauseApp()}, {0.25f, answerAd("2")}, {0.375f, resumeApp()}}, 1.0f);
  EXPECT_THAT(infoLines(), ElementsAre("SDK 广告播放返回：2", "SDK 执行ADComplete2", "SDK 执行ADComplete 进入IEnumerator",
                                       "SDK 执行ADComplete 进入IEnumerator:False"));
}

TEST_F(MarvekSDKManagerAdvert, SuccessWithoutRequestCompletesButCallsNobody) {
  run({{0, answerAd("0")}}, 0.25f);  // three frames: 0.375 s
  EXPECT_THAT(infoLines(), ElementsAre("SDK 广告播放返回：0", "SDK 广告播放成功", "SDK 执行ADComplete2"));
  log.clear();
  run({}, 0.25f);
  EXPECT_THAT(infoLines(), ElementsAre("SDK 执行ADComplete 进入IEnumerator"));
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(MarvekSDKManagerAdvert, PauseAndResumeWithoutAdvertDoNothing) {
  run({{0, pauseApp()}, {0.25f, resumeApp()}}, 1.0f);
  EXPECT_THAT(infoLines(), IsEmpty());
  EXPECT_FALSE(bridge->ADPause);
  EXPECT_FALSE(bridge->CallADSDKCallback);
}

TEST_F(MarvekSDKManagerAdvert, ScriptedAdvertWithPauseAndResume) {
  // As on a device: the advert covers the app, reports success, and the app comes back.
  sdk().onCall("PlayAD", {{SimulatedSdk::pause(), SimulatedSdk::answer("OnSDKAD", "0"), SimulatedSdk::idle(),
                           SimulatedSdk::resume()}});
  apply(playAd());
  EXPECT_THAT(sdk().callTexts(), ElementsAre("PlayAD(\"增加时间\")"));
  start = engine::Time::realtimeSinceStartup();
  driver.runFor(2.0f, kFrame);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].reward);
  // pause in frame 1, answer posted in frame 2 and received in frame 3, resume in frame 4
  EXPECT_EQ(outcomes[0].at, 4 * kFrame + 0.5f);
}

TEST_F(MarvekSDKManagerAdvert, BridgeDestroyedDuringTheWaitCallsNobody) {
  run({{0, playAd()}, {0.25f, answerAd("0")}}, 0.25f);
  driver.scene().destroy(bridge->node());
  run({}, 1.0f);
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(MarvekSDKManagerAdvert, ACallbackMayAskForTheNextAdvert) {
  // The tag is long enough to live on the heap, so a capture destroyed too early shows.
  const std::string tag(40, 'a');
  std::vector<std::string> seen;
  bridge->PlayAD("增加时间", [this, &seen, tag](bool reward) {
    bridge->PlayAD("增加时间", [&seen](bool again) { seen.push_back(again ? "next:true" : "next:false"); });
    seen.push_back(tag + (reward ? ":true" : ":false"));
  });
  run({{0.25f, answerAd("0")}, {1.0f, answerAd("0")}}, 2.0f);
  EXPECT_THAT(seen, ElementsAre(tag + ":true", "next:true"));
  EXPECT_EQ(sdk().calls().size(), 2u);
}
