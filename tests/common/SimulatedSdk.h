#pragma once
// SimulatedSdk: a stand-in for the publisher's Android SDK and the activity it lives in, for tests
// of the Android paths. It records every call the game makes through engine::AndroidInterop and
// reacts as a test scripted it: answers with texts of the SDK's protocol, or not at all, and
// pauses and resumes the app around an advert as the real one does.
//
// Timing: a reaction starts in the frame after the call that triggered it and carries out one step
// per frame (from the update pass of a small pump component it adds to the loop's scene). An answer
// is posted as a scene message to the bridge's object, so the bridge receives it at the start of
// the following frame, on the main thread, as on a device. Pause and resume take effect at once.
// Tests can also act by hand between frames: post(), pauseApp(), resumeApp().
//
// It knows the protocol only as texts: method names and answer strings. It never answers by itself.
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AndroidInterop.h"

namespace engine {
class Loop;
}

namespace testsupport {

class SimulatedSdk : public engine::AndroidInterop {
 public:
  struct Step {
    enum class Kind { Answer, Pause, Resume, Idle } kind = Kind::Idle;
    std::string method;  // answer method of the bridge (Answer only)
    std::string text;    // answer text (Answer only)
  };
  using Reaction = std::vector<Step>;

  static Step answer(std::string method, std::string text) {
    return {Step::Kind::Answer, std::move(method), std::move(text)};
  }
  static Step pause() { return {Step::Kind::Pause, {}, {}}; }
  static Step resume() { return {Step::Kind::Resume, {}, {}}; }
  // A frame in which the SDK does nothing.
  static Step idle() { return {Step::Kind::Idle, {}, {}}; }

  // One outgoing call as the bridge made it.
  struct Call {
    std::string target;  // "activity", or the class name of a static call
    std::string method;
    std::vector<std::string> arguments;
    // "initSDK()", "LoginSDK(\"\")", "com.x.App.setCustomConfig(\"id\", \"key\")"
    std::string text() const;
  };

  // Answers go to the node named `bridgeObject` in the scene of the current loop.
  explicit SimulatedSdk(std::string bridgeObject);

  // --- scripting ---
  // Appends reactions for the next calls of `method`, one per call in order. A call with no
  // reaction left gets no answer.
  void onCall(const std::string& method, std::vector<Reaction> reactions);
  // From now on there is no current activity (the bridge reads this once, at its first call).
  void removeActivity() { activity_ = false; }
  // The bridge's reference set-up raises an error with this message.
  void failSetUp(std::string message) { setUpError_ = std::move(message); }

  // --- acting by hand ---
  void post(const std::string& method, const std::string& text);
  void pauseApp();
  void resumeApp();

  // --- what happened ---
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> callTexts() const;
  // Scripted steps are still waiting to be carried out.
  bool hasPendingSteps() const { return !pending_.empty(); }

  // --- engine::AndroidInterop ---
  bool hasActivity() const override;
  void callActivity(std::string_view method) override;
  void callActivity(std::string_view method, std::string_view argument) override;
  void callStatic(std::string_view className, std::string_view method,
                  const std::vector<std::string>& arguments) override;

  // The pump's per-frame step.
  void runNextStep();

 private:
  void record(Call call);
  void ensurePump();
  engine::Loop& loop() const;

  std::string bridgeObject_;
  bool activity_ = true;
  std::optional<std::string> setUpError_;
  std::map<std::string, std::deque<Reaction>, std::less<>> scripts_;
  std::deque<Step> pending_;
  std::vector<Call> calls_;
};

}  // namespace testsupport
