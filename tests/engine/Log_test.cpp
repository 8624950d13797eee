/*
 * Nests two log captures to show that the inner one takes the lines while it lives.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

TEST(LogCapture, CollectsLinesAndRestoresThePreviousSink) {
  engine::LogCapture outer;
  {
    engine::LogCapture inner;
    engine::Log::info("合并数量：3");
    engine::Log::error("broken");
    ASSERT_EQ(inner.lines().size(), 2u);
    EXPECT_EQ(inner.lines()[1].level, engine::LogLevel::Error);
    EXPECT_TRUE(inner.contains("合并数量"));
  }
  engine::Log::info("after");
  // An exact match: nothing logged during the inner capture reached outer.
  EXPECT_EQ(outer.texts(), std::vector<std::string>{"after"});
}
