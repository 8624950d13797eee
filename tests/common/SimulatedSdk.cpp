/*
 * Turns recorded calls into delayed reactions. Every call from the game ends in record, which logs
 * it and, if a reaction is scripted for that method, moves its steps to the pending queue and
 * makes sure a pump component is in the scene. The pump's update then takes one step per frame
 * from that queue and posts an answer, pauses, resumes or idles. Posting, pausing, resuming and
 * starting a reaction need a current loop; scripting and unscripted calls do not.
 */
#include "tests/common/SimulatedSdk.h"

#include <stdexcept>

#include "engine/loop/Loop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace testsupport {
namespace {

// Carries out the installed SimulatedSdk's scripted steps, one per frame. It looks the SDK up
// each frame, so it does nothing once the test has put the desktop side back.
class SimulatedSdkPump : public engine::ComponentOf<SimulatedSdkPump> {
 public:
  static constexpr std::string_view TypeName = "SimulatedSdkPump";

 protected:
  void update(float) override {
    if (auto* sdk = dynamic_cast<SimulatedSdk*>(&engine::AndroidInterop::current())) sdk->runNextStep();
  }
};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string SimulatedSdk::Call::text() const {
  // Activity calls drop the target, so an activity call of initSDK reads initSDK() while a static
  // call keeps its class name in front.
  std::string out = target == "activity" ? method : target + "." + method;
  out += "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) out += ", ";
    out += quoted(arguments[i]);
  }
  return out + ")";
}

SimulatedSdk::SimulatedSdk(std::string bridgeObject) : bridgeObject_(std::move(bridgeObject)) {}

void SimulatedSdk::onCall(const std::string& method, std::vector<Reaction> reactions) {
  auto& queue = scripts_[method];
  for (auto& reaction : reactions) queue.push_back(std::move(reaction));
}

engine::Loop& SimulatedSdk::loop() const {
  engine::Loop* current = engine::Loop::current();
  if (!current) throw std::logic_error("SimulatedSdk needs a running engine::Loop");
  return *current;
}

void SimulatedSdk::post(const std::string& method, const std::string& text) {
  loop().scene().postMessage(bridgeObject_, method, text);
}

void SimulatedSdk::pauseApp() { loop().applicationPause(true); }
void SimulatedSdk::resumeApp() { loop().applicationPause(false); }

std::vector<std::string> SimulatedSdk::callTexts() const {
  std::vector<std::string> out;
  for (const auto& call : calls_) out.push_back(call.text());
  return out;
}

bool SimulatedSdk::hasActivity() const {
  // The error from failSetUp wins over removeActivity, and it is thrown at each query, not just
  // the first.
  if (setUpError_) throw std::runtime_error(*setUpError_);
  return activity_;
}

void SimulatedSdk::callActivity(std::string_view method) { record({"activity", std::string(method), {}}); }

void SimulatedSdk::callActivity(std::string_view method, std::string_view argument) {
  record({"activity", std::string(method), {std::string(argument)}});
}

void SimulatedSdk::callStatic(std::string_view className, std::string_view method,
                              const std::vector<std::string>& arguments) {
  record({std::string(className), std::string(method), arguments});
}

// Scripts are looked up by method name alone, so an activity call and a static call of the same
// name use up the same reactions. With two reactions scripted, the third call is only logged.
void SimulatedSdk::record(Call call) {
  const auto script = scripts_.find(call.method);
  if (script != scripts_.end() && !script->second.empty()) {
    // Steps of all methods share one queue: a reaction triggered while another is still running
    // waits until that one's steps are done.
    for (auto& step : script->second.front()) pending_.push_back(std::move(step));
    script->second.pop_front();
    ensurePump();
  }
  calls_.push_back(std::move(call));
}

void SimulatedSdk::ensurePump() {
  engine::Scene& scene = loop().scene();
  // Looked up per scene, so a new scene gets its own pump and one scene never gets two from here.
  if (scene.findComponent<SimulatedSdkPump>()) return;
  scene.createNode("SimulatedAndroidSide")->addComponent<SimulatedSdkPump>();
}

void SimulatedSdk::runNextStep() {
  if (pending_.empty()) return;
  // Taken off the queue before it runs, so a call the game makes in response appends behind the
  // remaining steps.
  const Step step = std::move(pending_.front());
  pending_.pop_front();
  switch (step.kind) {
    case Step::Kind::Answer: post(step.method, step.text); break;
    case Step::Kind::Pause: pauseApp(); break;
    case Step::Kind::Resume: resumeApp(); break;
    case Step::Kind::Idle: break;
  }
}

}  // namespace testsupport
