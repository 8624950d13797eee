#pragma once
// Clock texts from a number of seconds: "mm:ss" and "hh:mm:ss", with a leading
// zero below ten of each part; the leading part is not capped (6000 s give
// "100:00"). Zero or less gives all zeros.
#include <cstdint>
#include <string>

namespace hotfix {

class TimeFormat {
 public:
  static std::string getTimeFM(std::int32_t time);
  static std::string getTimeSFM(std::int32_t time);
};

}  // namespace hotfix
