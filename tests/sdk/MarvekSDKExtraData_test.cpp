/*
 * Checks that key and value pairs come out as one underscore-joined text, each key keeping its
 * first position.
 */
#include "sdk/MarvekSDKExtraData.h"

#include <gtest/gtest.h>

using sdk::MarvekSDKExtraData;

TEST(MarvekSDKExtraData, JoinsPairsInFirstAddedOrder) {
  MarvekSDKExtraData data;
  EXPECT_EQ(data.ToJoinedString(), "");
  data.addKV("level", "3");
  EXPECT_EQ(data.ToJoinedString(), "level_3");
  data.addKV("mode", "play");
  data.addKV("", "");
  // The empty pair still adds two separators, one before its key and one before its value.
  EXPECT_EQ(data.ToJoinedString(), "level_3_mode_play__");
}

TEST(MarvekSDKExtraData, RepeatedKeyReplacesTheValueInPlace) {
  MarvekSDKExtraData data;
  data.addKV("a", "1");
  data.addKV("b", "2");
  data.addKV("a", "3");
  data.addKV("A", "4");  // keys are case-sensitive
  EXPECT_EQ(data.ToJoinedString(), "a_3_b_2_A_4");
}
