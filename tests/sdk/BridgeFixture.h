#pragma once
// The bridge on its node in a headless frame loop, running as the Android build with a simulated
// SDK, and every log line captured. Shared by the bridge's test files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/TestDriver.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "framework/FC.h"
#include "sdk/MarvekSDKManager.h"
#include "tests/common/AsAndroid.h"

using Bridge = sdk::MarvekSDKManager;
using testsupport::SimulatedSdk;

class BridgeFixture : public ::testing::Test {
 protected:
  engine::TestDriver driver;
  testsupport::AsAndroid android{std::string(Bridge::ObjectName)};
  engine::LogCapture log;
  Bridge* bridge = nullptr;

  void SetUp() override {
    Bridge::showlog = nullptr;
    bridge = driver.scene().createNode(std::string(Bridge::ObjectName))->addComponent<Bridge>();
  }
  void TearDown() override {
    Bridge::showlog = nullptr;
    FW::FC::showlog = nullptr;  // a GameLog made by a test installs itself there too
  }

  // Replaces the bridge by a new one, as at a fresh start (the old one is gone after one frame).
  void replaceBridge() {
    driver.scene().destroy(bridge->node());
    driver.step(0.0f, 0.0f);
    SetUp();
  }

  SimulatedSdk& sdk() { return android.sdk(); }

  // An answer as the SDK gives it: posted, and received at the start of the next frame.
  void answer(const std::string& method, const std::string& text) {
    sdk().post(method, text);
    driver.step(0.0f, 0.0f);
  }

  // The bridge's own lines (information level); diagnostics of ignored input are errors.
  std::vector<std::string> infoLines() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Info) out.push_back(line.text);
    return out;
  }
  std::vector<std::string> errorLines() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }
};

// The suite of the bridge's tests: TEST_F(MarvekSDKManager, ...).
class MarvekSDKManager : public BridgeFixture {};
