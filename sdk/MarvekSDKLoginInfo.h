#pragma once
// The login record: the latest login answer of the publisher SDK, parsed. The bridge owns one and
// sends `rawdata` back with every login request. It holds no policy of its own: what a key means
// is the bridge's business.
#include <string>
#include <string_view>

namespace sdk {

class MarvekSDKLoginInfo {
 public:
  std::string rawdata;      // the latest non-empty answer, whole
  std::string key = "2";    // "0" logged in, "1" login failed, "2" logged out
  std::string uid;          // parts two to five of a five-part answer
  std::string sign;
  std::string timestamp;
  std::string sdkFlag;
  std::string msg;          // part two of a two-part answer

  // An empty answer changes nothing; otherwise `rawdata` and `key` always change, and only the
  // fields that the answer's part count names are overwritten (the others keep earlier values).
  void formatData(std::string_view answer);
};

}  // namespace sdk
