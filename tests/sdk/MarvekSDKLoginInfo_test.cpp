#include "sdk/MarvekSDKLoginInfo.h"

#include <gtest/gtest.h>

using sdk::MarvekSDKLoginInfo;

namespace {

// A record whose every field is already filled, so a test sees which ones an answer overwrites.
MarvekSDKLoginInfo filledRecord() {
  MarvekSDKLoginInfo info;
  info.formatData("0_oldUid_oldSign_oldTime_oldFlag");
  info.formatData("1_oldMsg");
  return info;
}

}  // namespace

TEST(MarvekSDKLoginInfo, StartsLoggedOutWithEmptyFields) {
  const MarvekSDKLoginInfo info;
  EXPECT_EQ(info.key, "2");
  EXPECT_EQ(info.rawdata, "");
  EXPECT_EQ(info.uid + info.sign + info.timestamp + info.sdkFlag + info.msg, "");
}

TEST(MarvekSDKLoginInfo, PartCountDecidesWhichFieldsAnAnswerFills) {
  const struct {
    const char* answer;
    const char* key;
    const char* uid;
    const char* sign;
    const char* timestamp;
    const char* sdkFlag;
    const char* msg;
  } cases[] = {
      // five parts: the credentials
      {"0_u1_s1_t1_f1", "0", "u1", "s1", "t1", "f1", "oldMsg"},
      // two parts: the message only
      {"1_账号被封", "1", "oldUid", "oldSign", "oldTime", "oldFlag", "账号被封"},
      // one, three, four or six parts: the key only
      {"0", "0", "oldUid", "oldSign", "oldTime", "oldFlag", "oldMsg"},
      {"0_a_b", "0", "oldUid", "oldSign", "oldTime", "oldFlag", "oldMsg"},
      {"0_a_b_c", "0", "oldUid", "oldSign", "oldTime", "oldFlag", "oldMsg"},
      {"0_a_b_c_d_e", "0", "oldUid", "oldSign", "oldTime", "oldFlag", "oldMsg"},
      // empty parts are parts
      {"1_", "1", "oldUid", "oldSign", "oldTime", "oldFlag", ""},
      {"____", "", "", "", "", "", "oldMsg"},
      // no separator: the whole answer is the key
      {"garbage", "garbage", "oldUid", "oldSign", "oldTime", "oldFlag", "oldMsg"},
  };
  for (const auto& c : cases) {
    auto info = filledRecord();
    info.formatData(c.answer);
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(info.rawdata, c.answer);
    EXPECT_EQ(info.key, c.key);
    EXPECT_EQ(info.uid, c.uid);
    EXPECT_EQ(info.sign, c.sign);
    EXPECT_EQ(info.timestamp, c.timestamp);
    EXPECT_EQ(info.sdkFlag, c.sdkFlag);
    EXPECT_EQ(info.msg, c.msg);
  }
}

TEST(MarvekSDKLoginInfo, EmptyAnswerChangesNothing) {
  auto info = filledRecord();
  info.formatData("");
  EXPECT_EQ(info.rawdata, "1_oldMsg");
  EXPECT_EQ(info.key, "1");
  EXPECT_EQ(info.uid, "oldUid");
  EXPECT_EQ(info.msg, "oldMsg");
}
