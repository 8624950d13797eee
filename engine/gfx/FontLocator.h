#pragma once
// Finds the font file the text rasteriser uses, through fontconfig: the best match for the
// family "WenQuanYi Micro Hei" with Chinese coverage. When the match cannot show Chinese (the
// font package is missing), it says so in one log line naming the package to install, and still
// returns the match so that Latin text shows.
#include <optional>
#include <string>

namespace engine {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // face inside a collection (.ttc)
  bool coversChinese = false;
};

class FontLocator {
 public:
  static constexpr const char* kFamily = "WenQuanYi Micro Hei";
  static constexpr const char* kPackage = "fonts-wqy-microhei";

  // The first call asks fontconfig and logs the outcome; later calls return the same answer.
  static std::optional<FontFile> cjkFont();

  // Uncached lookup of any family with a language tag ("zh-cn"); no log line.
  static std::optional<FontFile> match(const std::string& family, const std::string& lang);
};

}  // namespace engine
