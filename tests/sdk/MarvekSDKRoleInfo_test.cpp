/*
 * Pins the exact text a role record is joined into, with underscores between the fields and an
 * optional type in front, since the receiver can tell fields apart only by their position.
 */
#include "sdk/MarvekSDKRoleInfo.h"

#include <gtest/gtest.h>

using sdk::MarvekSDKRoleInfo;

TEST(MarvekSDKRoleInfo, DefaultRecordJoinsWithAndWithoutType) {
  const MarvekSDKRoleInfo role;
  EXPECT_EQ(role.ToJoinedString(MarvekSDKRoleInfo::CREATE),
            "createRole_0_playername_1__0_playername_0_0__1125050420_0");
  EXPECT_EQ(role.ToJoinedString(), "0_playername_1__0_playername_0_0__1125050420_0");
  EXPECT_EQ(MarvekSDKRoleInfo::ENTER_SEVER, "enterServer");
  EXPECT_EQ(MarvekSDKRoleInfo::LEVEL_UP, "levelUp");
}

TEST(MarvekSDKRoleInfo, WritesEveryFieldInOrderAsPlainDecimal) {
  MarvekSDKRoleInfo role;
  role.roleId = "r9";
  role.roleName = "玩家";
  role.roleLevel = -3;
  role.roleLevelStr = "lv";
  role.zoneId = "z";
  role.zoneName = "区";
  role.balance = -7;
  role.vip = 2;
  role.partyName = "p";
  // Both times lie beyond the 32-bit range, so a narrower field or conversion would change the
  // digits.
  role.createTime = -9000000000LL;
  role.levelTime = 9000000000LL;
  EXPECT_EQ(role.ToJoinedString(MarvekSDKRoleInfo::LEVEL_UP),
            "levelUp_r9_玩家_-3_lv_z_区_-7_2_p_-9000000000_9000000000");
}

// Only zero is replaced by one; the test above shows that a negative level such as -3 is written
// unchanged.
TEST(MarvekSDKRoleInfo, LevelZeroIsWrittenAsOne) {
  MarvekSDKRoleInfo role;
  role.roleLevel = 0;
  EXPECT_EQ(role.ToJoinedString(), "0_playername_1__0_playername_0_0__1125050420_0");
  role.roleLevel = 12;
  EXPECT_EQ(role.ToJoinedString(), "0_playername_12__0_playername_0_0__1125050420_0");
}
