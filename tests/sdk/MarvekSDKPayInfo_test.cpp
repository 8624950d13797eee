#include "sdk/MarvekSDKPayInfo.h"

#include <gtest/gtest.h>

using sdk::MarvekSDKPayInfo;

TEST(MarvekSDKPayInfo, JoinsItsSixFields) {
  MarvekSDKPayInfo pay;
  EXPECT_EQ(pay.ToJoinedString(), "100__diamond_1__");
  pay.amount = -1;
  pay.productId = "p1";
  pay.count = 0;
  pay.productDesc = "d";
  pay.extraInfo = "x_y";  // not escaped: a reader sees one part more
  EXPECT_EQ(pay.ToJoinedString(), "-1_p1_diamond_0_d_x_y");
}
