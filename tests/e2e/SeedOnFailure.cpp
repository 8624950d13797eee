// Names the seed of the game sessions whenever a test of the whole game fails, so that the
// failing run can be played again with TILEPAINT_E2E_SEED.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/e2e/harness/GameSession.h"

namespace {

class SeedOnFailure final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite&) override { told_ = false; }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || told_) return;
    told_ = true;
    std::cout << "the game sessions were seeded with " << e2e::GameSession::seed()
              << " (TILEPAINT_E2E_SEED=" << e2e::GameSession::seed() << " plays them again)\n";
  }

 private:
  bool told_ = false;
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeedOnFailure);
  return true;
}();

}  // namespace
