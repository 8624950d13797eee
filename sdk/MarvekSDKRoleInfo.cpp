/*
 * Turns a role into separated text: one helper lists the fields in order, and both public forms
 * join that list, one with a type in front.
 */
#include "sdk/MarvekSDKRoleInfo.h"

#include <vector>

#include "sdk/JoinedText.h"

namespace sdk {
namespace {

// Both joined forms take their parts from here, so a change of order alters the payment and the
// upload text alike.
std::vector<std::string> roleParts(const MarvekSDKRoleInfo& role) {
  // A level of 0 means "not set yet" and goes out as the first level.
  const int level = role.roleLevel == 0 ? 1 : role.roleLevel;
  return {role.roleId,
          role.roleName,
          std::to_string(level),
          role.roleLevelStr,
          role.zoneId,
          role.zoneName,
          std::to_string(role.balance),
          std::to_string(role.vip),
          role.partyName,
          std::to_string(role.createTime),
          std::to_string(role.levelTime)};
}

}  // namespace

std::string MarvekSDKRoleInfo::ToJoinedString(std::string_view type) const {
  auto parts = roleParts(*this);
  parts.insert(parts.begin(), std::string(type));
  return JoinedText::join(parts);
}

std::string MarvekSDKRoleInfo::ToJoinedString() const { return JoinedText::join(roleParts(*this)); }

}  // namespace sdk
