#pragma once
// StaminaGate: the stamina check before a level starts. With unlimited stamina nothing is spent;
// otherwise one point is spent, and with none left the stamina dialog opens instead, told why it
// was opened (GData.playtiliADType).
#include <cstdint>

namespace hotfix {

class StaminaGate {
 public:
  // True when the level may start (a point was spent or stamina is unlimited); false when the
  // stamina dialog was opened for `adType` and nothing was spent.
  static bool spendOrOpenDialog(std::int32_t adType);
};

}  // namespace hotfix
