/*
 * Joins a purchase's six fields in fixed order, keeping empty ones so positions hold.
 */
#include "sdk/MarvekSDKPayInfo.h"

#include "sdk/JoinedText.h"

namespace sdk {

std::string MarvekSDKPayInfo::ToJoinedString() const {
  return JoinedText::join({std::to_string(amount), productId, productName, std::to_string(count),
                           productDesc, extraInfo});
}

}  // namespace sdk
