#pragma once
// The player's role as the publisher SDK's upload and payment calls expect it, and its joined
// text. Nothing in the game fills one in; the defaults are what the SDK receives if it ever does.
#include <cstdint>
#include <string>
#include <string_view>

namespace sdk {

class MarvekSDKRoleInfo {
 public:
  // Role-info types, sent first in the joined text of an upload.
  static constexpr std::string_view CREATE = "createRole";
  static constexpr std::string_view ENTER_SEVER = "enterServer";
  static constexpr std::string_view LEVEL_UP = "levelUp";

  std::string roleId = "0";
  std::string roleName = "playername";
  int roleLevel = 1;
  std::string roleLevelStr;
  std::string zoneId = "0";
  std::string zoneName = "playername";
  int balance = 0;
  int vip = 0;
  std::string partyName;
  std::int64_t createTime = 1125050420;
  std::int64_t levelTime = 0;

  // type, roleId, ..., levelTime: twelve parts. A level of 0 is sent as 1.
  std::string ToJoinedString(std::string_view type) const;
  // The same eleven parts without the type.
  std::string ToJoinedString() const;
};

}  // namespace sdk
