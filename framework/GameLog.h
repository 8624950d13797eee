#pragma once
// GameLog: the optional on-screen log. When it wakes it installs itself as FC's log hook (and,
// when the SDK bridge has registered its own hook slot in bridgeShowlog, as that hook too), so
// FC.log lines then show here instead of on the debug log. It keeps at most 16 lines: the 17th
// line starts the log over with itself alone. Without a label it keeps collecting and shows
// nothing.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/FC.h"

namespace FW {

class GameLog : public engine::ComponentOf<GameLog> {
 public:
  static constexpr std::string_view TypeName = "GameLog";
  static constexpr int kMaxLines = 16;

  // The SDK bridge's log hook, when the bridge has one: GameLog installs itself there as well.
  static inline FC::LogHook* bridgeShowlog = nullptr;

  // The label that shows the log; may be unset.
  engine::Handle<engine::Text> log;

  void showlog(const std::string& message);

  const std::string& text() const { return logmsg; }
  int lineCount() const { return logcount; }

 protected:
  void awake() override;

 private:
  std::string logmsg;
  int logcount = 0;
};

}  // namespace FW
