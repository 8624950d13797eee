/*
 * Keeps a login answer whole and spreads its parts over fields chosen by their count.
 */
#include "sdk/MarvekSDKLoginInfo.h"

#include "sdk/JoinedText.h"

namespace sdk {

void MarvekSDKLoginInfo::formatData(std::string_view answer) {
  if (answer.empty()) return;
  rawdata = std::string(answer);
  const auto parts = JoinedText::split(answer);
  // split returns at least one part, so index 0 exists.
  key = parts[0];
  if (parts.size() == 2) {
    msg = parts[1];
  } else if (parts.size() == 5) {
    uid = parts[1];
    sign = parts[2];
    timestamp = parts[3];
    sdkFlag = parts[4];
  }
}

}  // namespace sdk
