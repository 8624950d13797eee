#include "framework/FC.h"

#include "engine/platform/Log.h"

namespace FW {

void FC::log(std::string_view text) {
  if (showlog) {
    showlog(std::string(text));
    return;
  }
  engine::Log::info(text);
}

}  // namespace FW
