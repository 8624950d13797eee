#pragma once
// One purchase as the publisher SDK's payment call expects it, and its joined text. The game
// sells nothing; the record exists because the bridge's payment call takes it.
#include <string>

namespace sdk {

class MarvekSDKPayInfo {
 public:
  int amount = 100;
  std::string productId;
  std::string productName = "diamond";
  int count = 1;
  std::string productDesc;
  std::string extraInfo;

  // amount_productId_productName_count_productDesc_extraInfo
  std::string ToJoinedString() const;
};

}  // namespace sdk
